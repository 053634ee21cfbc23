#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, 64 bits: a short fingerprint of bytes, the same on every machine and build.
namespace Fnv1a {

constexpr std::uint64_t start = 0xcbf29ce484222325ULL;

constexpr std::uint64_t add(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

} // namespace Fnv1a
