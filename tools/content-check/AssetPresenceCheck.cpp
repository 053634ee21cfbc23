/*
 * Works out from the catalogs which asset files are needed and reports those that do not exist.
 * The run looks at three marker folders and, for each, either performs the matching check or notes
 * it as skipped. The checks walk the catalogs, get paths from AssetNames and pass them to two
 * helpers that test existence and file a finding under the name of the catalog that needs the
 * file. Records without the expected shape are passed over silently here.
 */
#include "tools/content-check/AssetPresenceCheck.h"

#include "tools/content-check/AssetNames.h"
#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"

#include <filesystem>

namespace {

bool hasFolder(const engine::AssetFiles& assets, const char* folder) {
    // The overload with an error code does not throw; a missing folder or a failed query gives
    // false.
    std::error_code error;
    return std::filesystem::is_directory(assets.root() / folder, error);
}

// Calls `visit` with every hero name and the names of its weapons.
template <typename Visit> void forEachWeapon(const ContentCatalogs& catalogs, Visit visit) {
    for (const auto& hero : catalogs.document(ContentCatalogs::characters)["characters"]) {
        if (!hero.isObject() || !hero["name"].isString()) {
            continue;
        }
        for (const auto& weapon : hero["weapons"]) {
            if (weapon.isObject() && weapon["name"].isString()) {
                visit(hero["name"].asString(), weapon["name"].asString());
            }
        }
    }
}

void requireFile(const ContentCatalogs& catalogs, const std::string& path, const std::string& neededBy,
                 ContentReport& report) {
    if (!catalogs.assets().exists(path)) {
        report.add(neededBy, "needs \"" + path + "\", which is missing");
    }
}

// Tells pictures from skeletons by the ending, as AssetNames returns both in one list. A skeleton
// needs both its files, so one path can lead to two findings.
void requireDrawing(const ContentCatalogs& catalogs, const std::string& path, const std::string& neededBy,
                    ContentReport& report) {
    // The length test keeps size() - 4 from wrapping around on short paths.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) {
        requireFile(catalogs, path, neededBy, report);
        return;
    }
    for (const auto& file : AssetNames::skeletonFiles(path)) {
        requireFile(catalogs, file, neededBy, report);
    }
}

} // namespace

bool AssetPresenceCheck::skeletonsLanded(const engine::AssetFiles& assets) {
    return hasFolder(assets, "Interface/Characters");
}

bool AssetPresenceCheck::soundsLanded(const engine::AssetFiles& assets) {
    return hasFolder(assets, "Sounds");
}

bool AssetPresenceCheck::picturesLanded(const engine::AssetFiles& assets) {
    return hasFolder(assets, "Interface/Popups");
}

// The three kinds are independent: a skipped one does not stop the others. One folder stands for
// its whole kind, so once "Interface/Characters" exists, the enemy and weapon skeletons are
// required as well, though they lie in other folders.
void AssetPresenceCheck::run(const ContentCatalogs& catalogs, ContentReport& report) const {
    const auto& assets = catalogs.assets();
    if (skeletonsLanded(assets)) {
        checkSkeletons(catalogs, report);
    } else {
        report.skip("skeletons", "there is no \"Interface/Characters\" folder yet");
    }
    if (soundsLanded(assets)) {
        checkSounds(catalogs, report);
    } else {
        report.skip("sounds", "there is no \"Sounds\" folder yet");
    }
    if (picturesLanded(assets)) {
        checkPictures(catalogs, report);
    } else {
        report.skip("pictures", "there is no \"Interface/Popups\" folder yet");
    }
}

// Goes through heroes, then their weapons' drawings, then enemies and bosses. Skeletons shared by
// several weapons are looked up once for each weapon that uses them.
void AssetPresenceCheck::checkSkeletons(const ContentCatalogs& catalogs, ContentReport& report) const {
    for (const auto& hero : catalogs.heroNames()) {
        requireDrawing(catalogs, AssetNames::heroSkeleton(hero), ContentCatalogs::characters, report);
    }
    forEachWeapon(catalogs, [&](const std::string& hero, const std::string& weapon) {
        for (const auto& drawing : AssetNames::weaponDrawings(hero, weapon)) {
            requireDrawing(catalogs, drawing, ContentCatalogs::characters, report);
        }
    });
    const Json::Value& enemies = catalogs.document(ContentCatalogs::enemies);
    // Bosses are a separate list in the same catalog, but their skeletons follow the same path
    // rule as those of the enemies.
    for (const char* list : {"enemies", "bosses"}) {
        for (const auto& enemy : enemies[list]) {
            if (enemy.isObject() && enemy["name"].isString()) {
                requireDrawing(catalogs, AssetNames::enemySkeleton(enemy["name"].asString()),
                               ContentCatalogs::enemies, report);
            }
        }
    }
}

// Each hero needs two sounds of its own, such as "Sounds/character-1_death.mp3", and one shot
// sound for each of its weapons.
void AssetPresenceCheck::checkSounds(const ContentCatalogs& catalogs, ContentReport& report) const {
    for (const auto& hero : catalogs.heroNames()) {
        for (const char* event : {"sa", "death"}) {
            requireFile(catalogs, AssetNames::heroSound(hero, event), ContentCatalogs::characters, report);
        }
    }
    forEachWeapon(catalogs, [&](const std::string& hero, const std::string& weapon) {
        requireFile(catalogs, AssetNames::heroShotSound(hero, weapon), ContentCatalogs::characters, report);
    });
}

// Shop images are named in full by the catalog and used as they stand, whereas the hero pictures
// are derived from a number.
void AssetPresenceCheck::checkPictures(const ContentCatalogs& catalogs, ContentReport& report) const {
    const Json::Value& shop = catalogs.document(ContentCatalogs::shop);
    for (const auto& category : shop.getMemberNames()) {
        for (const auto& item : shop[category]) {
            if (item.isObject() && item["image"].isString()) {
                requireFile(catalogs, item["image"].asString(), ContentCatalogs::shop, report);
            }
        }
    }
    const auto heroes = catalogs.heroNames();
    // Counts from 1, since the number goes into the file name: three heroes need pictures for
    // character-1 to character-3, two each.
    for (int index = 1; index <= static_cast<int>(heroes.size()); ++index) {
        for (const auto& picture : AssetNames::heroInfoPictures(index)) {
            requireFile(catalogs, picture, ContentCatalogs::characters, report);
        }
    }
}
