// The layout reader on any bytes: it may refuse them (LayoutError), never crash, leak or hang.
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::LayoutReader::parse(std::string(reinterpret_cast<const char*>(data), size), "Fuzz/Input.csb");
    } catch (const engine::LayoutError&) {
    }
    return 0;
}
