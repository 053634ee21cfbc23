#pragma once

class ContentCatalogs;
class ContentReport;

// "hint_list.json": enough loading-screen hints in every language of the game.
class HintCheck {
public:
    static constexpr unsigned minimumPerLanguage = 10;

    void run(const ContentCatalogs& catalogs, ContentReport& report) const;
};
