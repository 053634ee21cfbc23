#pragma once

class ContentCatalogs;
class ContentReport;

// The layouts (".csb") under the asset root: a non-empty button title is a localization key that the
// screen replaces by its text, so every such key needs a text in every language.
class LayoutTitleCheck {
public:
    void run(const ContentCatalogs& catalogs, ContentReport& report) const;
};
