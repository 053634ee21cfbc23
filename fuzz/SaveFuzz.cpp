// The save import's reader on any bytes, against the shipped catalogs: it may refuse the document
// (SaveDocument::Error), never crash, leak or hang.
#include "engine/base/AssetFiles.h"
#include "game/data/SaveDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const SaveCatalog& shippedCatalog() {
    engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    static const SaveCatalog known = SaveCatalog::fromAssets();
    return known;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SaveCatalog& known = shippedCatalog();
    try {
        SaveDocument::parse(std::string(reinterpret_cast<const char*>(data), size), known);
    } catch (const SaveDocument::Error&) {
    }
    return 0;
}
