/*
 * Feeds the assets to the game's own loaders and reports what they refuse. The shared asset root
 * is redirected for the length of the run and put back afterwards. Each loader runs behind its own
 * exception guard, so one refused file does not keep the others from being tried, and the objects
 * built are thrown away.
 */
#include "tools/content-check/LoaderCheck.h"

#include "engine/base/AssetFiles.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/core/JsonCatalog.h"
#include "game/data/HintFactory.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"

#include <functional>

namespace {

// Runs one loader; what it throws is reported against its file.
void load(const char* file, ContentReport& report, const std::function<void()>& loader) {
    try {
        loader();
    } catch (const std::exception& error) {
        report.add(file, std::string("refused by the game's loader: ") + error.what());
    }
}

// The loaders read through the game's shared asset access; it points at the checked root meanwhile.
class SharedAssetRoot {
public:
    // The old root has to be saved before the new one is set, and the initializer list runs before
    // the body.
    explicit SharedAssetRoot(const std::filesystem::path& root)
        : previous_(engine::AssetFiles::shared().root()) {
        engine::AssetFiles::setSharedRoot(root);
    }
    ~SharedAssetRoot() { engine::AssetFiles::setSharedRoot(previous_); }
    // A copy would put the old root back a second time, possibly while the other object is still
    // in use.
    SharedAssetRoot(const SharedAssetRoot&) = delete;
    SharedAssetRoot& operator=(const SharedAssetRoot&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace

void LoaderCheck::run(const std::filesystem::path& assetRoot, ContentReport& report) const {
    // Declared before everything that reads assets, so it is destroyed last, also when an
    // exception leaves the function.
    const SharedAssetRoot root(assetRoot);
    Stash stash;
    load(ContentCatalogs::shop, report, [&] { Store store(stash); });
    load(ContentCatalogs::enemies, report, [&] {
        const EnemiesFactory enemies;
        enemies.foreachInEnemiesData([&](int, const enemyInfoStruct& record) {
            // A record can load and still have no class behind it; each such name is reported and
            // the loop goes on.
            if (!enemies.createEnemyWithName(record.name)) {
                report.add(ContentCatalogs::enemies, "no enemy class plays \"" + record.name + "\"");
            }
        });
    });
    load(ContentCatalogs::characters, report, [] { CharacterFactory characters; });
    load(ContentCatalogs::levelMap, report, [] { MapLevels map; });
    load(ContentCatalogs::hints, report, [] { HintFactory hints; });
    // The texts live in a process-wide singleton; its own reader checks the file here.
    load(ContentCatalogs::localization, report, [&] {
        JsonCatalog(ContentCatalogs::localization,
                    engine::AssetFiles::shared().readText(ContentCatalogs::localization));
    });
}
