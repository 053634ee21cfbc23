/*
 * Builds a whole PNG in memory and writes it to disk in one go. writePng packs the surface's rows
 * into one buffer, deflates it with zlib and passes the pieces to appendChunk, which frames each
 * one. The file is opened only after compression has succeeded, so an earlier failure leaves an
 * existing file untouched.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>
#include <zlib.h>

namespace engine {
namespace {

constexpr int compressionLevel = 4;

// Most significant byte first, whatever the machine's own order: 1280 (0x500) becomes 0, 0, 5, 0.
void appendBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// Length, type, data, and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& png, const char* type, const unsigned char* data,
                 std::size_t size) {
    appendBigEndian(png, static_cast<std::uint32_t>(size));
    // Taken after the length is appended, so the CRC starts at the type; the length counts the
    // data alone.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + size);
    appendBigEndian(png,
                    static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(size + 4))));
}

} // namespace

bool writePng(const SDL_Surface& rgba, const std::filesystem::path& file, std::string& error) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, so rows can be copied
    // unconverted.
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "the pixels are not RGBA";
        return false;
    }
    const auto width = static_cast<std::size_t>(rgba.w);
    const auto height = static_cast<std::size_t>(rgba.h);
    const std::size_t rowBytes = width * 4;
    // Each row behind its filter byte, 0: no filter.
    std::vector<unsigned char> rows((rowBytes + 1) * height, 0);
    for (std::size_t y = 0; y < height; ++y) {
        // Row by row, because the surface's pitch may exceed rowBytes. At width 1280, row 1 starts
        // at 5121 and its pixels at 5122.
        std::memcpy(&rows[y * (rowBytes + 1) + 1],
                    static_cast<const unsigned char*>(rgba.pixels) + y * rgba.pitch, rowBytes);
    }
    // The worst-case size going in; compress2 replaces it with the real length, which IDAT must
    // use since the vector stays larger.
    uLongf deflatedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> deflated(deflatedSize);
    if (compress2(deflated.data(), &deflatedSize, rows.data(), static_cast<uLong>(rows.size()),
                  compressionLevel) != Z_OK) {
        error = "cannot compress the pixels";
        return false;
    }
    std::vector<unsigned char> header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, colour with alpha, deflate, adaptive filtering (of which rows use none), no
    // interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(png, "IHDR", header.data(), header.size());
    appendChunk(png, "IDAT", deflated.data(), deflatedSize);
    appendChunk(png, "IEND", nullptr, 0);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Checked after closing, so a failed open, write or final flush all end up here.
    if (!out) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

} // namespace engine
