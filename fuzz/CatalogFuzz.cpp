// One catalog reader of the game (OSTREVAN_FUZZ_CATALOG names its file) on any bytes, read as that
// file beside the other shipped catalogs: it may refuse them (CatalogError), never crash, leak or hang.
#include "engine/base/AssetFiles.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/core/CatalogError.h"
#include "game/core/Localization.h"
#include "game/data/HintFactory.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string catalog = OSTREVAN_FUZZ_CATALOG;

// A folder of the shipped catalogs, made the asset root once per process.
std::filesystem::path assetFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("ostrevan-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(OSTREVAN_ASSET_DIR)) {
        if (entry.path().extension() == ".json") {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    engine::AssetFiles::setSharedRoot(folder);
    return folder;
}

void readCatalog() {
    if (catalog == "characters.json") {
        CharacterFactory characters;
    } else if (catalog == "enemies.json") {
        EnemiesFactory enemies;
    } else if (catalog == "hint_list.json") {
        HintFactory hints;
    } else if (catalog == "level_map.json") {
        MapLevels map;
    } else if (catalog == "shopItems.json") {
        static Stash stash;
        Store store(stash);
    } else {
        Localization::readTexts(engine::AssetFiles::shared().readText(catalog));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = assetFolder();
    std::ofstream(folder / catalog, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        readCatalog();
    } catch (const CatalogError&) {
    }
    return 0;
}
