#pragma once

#include "game/core/JsonCatalog.h"
#include "game/data/CatalogValue.h"

#include <string>

// A catalog read whole from the assets by name and parsed; a missing file reads as empty text, which
// does not parse. Raises a CatalogError naming the file when it does not parse or its root is not an
// object.
class CatalogAsset {
public:
    explicit CatalogAsset(const std::string& file);

    CatalogValue root() const { return CatalogValue::rootOf(catalog_); }

private:
    JsonCatalog catalog_;
};
