// The atlas and skeleton readers on any bytes: an atlas, a NUL, then the skeleton that cuts its
// pictures from it (no NUL: the skeleton alone). Both may refuse, never crash, leak or hang.
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::string error;
    std::unique_ptr<engine::Atlas> atlas;
    if (split != std::string::npos) {
        atlas = engine::Atlas::parse(input.substr(0, split), "Fuzz/skeleton.atlas", error);
    }
    engine::SkeletonJson reader(atlas.get());
    reader.read(split == std::string::npos ? input : input.substr(split + 1), "Fuzz/skeleton.json");
    return 0;
}
