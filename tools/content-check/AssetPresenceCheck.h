#pragma once

namespace engine {
class AssetFiles;
}
class ContentCatalogs;
class ContentReport;

// Every skeleton, sound and picture that the catalogs make the game load exists under the asset root.
// Each kind is checked once its folder exists; until then the report notes it as not checked.
class AssetPresenceCheck {
public:
    static bool skeletonsLanded(const engine::AssetFiles& assets);
    static bool soundsLanded(const engine::AssetFiles& assets);
    static bool picturesLanded(const engine::AssetFiles& assets);

    void run(const ContentCatalogs& catalogs, ContentReport& report) const;
    void checkSkeletons(const ContentCatalogs& catalogs, ContentReport& report) const;
    void checkSounds(const ContentCatalogs& catalogs, ContentReport& report) const;
    void checkPictures(const ContentCatalogs& catalogs, ContentReport& report) const;
};
