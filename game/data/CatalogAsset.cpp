#include "game/data/CatalogAsset.h"

#include "engine/base/AssetFiles.h"

CatalogAsset::CatalogAsset(const std::string& file)
    : catalog_(file, engine::AssetFiles::shared().readText(file)) {
    root(); // refuses a root that is not an object now, not at first use
}
