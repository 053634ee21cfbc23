#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture whose pixels change while it is shown (a video's current frame). It draws like any
// picture: a DrawList batch names it by `name()`, and the renderer keeps one streaming texture per
// name, updated when `serial()` moves on. Pixels are RGBA, 8 bits each, rows top first, tightly packed.
// Main thread only; the picture is findable by name while it lives.
class StreamedPicture {
public:
    StreamedPicture();
    ~StreamedPicture();
    StreamedPicture(const StreamedPicture&) = delete;
    StreamedPicture& operator=(const StreamedPicture&) = delete;

    // Takes the pixels of a new frame; `rgba` holds width × height × 4 bytes.
    void show(int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    bool hasPixels() const { return !rgba_.empty(); }
    // Changes with every `show`; never 0 once something was shown.
    std::uint64_t serial() const { return serial_; }

    // The living picture of that name, or nullptr.
    static const StreamedPicture* find(const std::string& name);
    // Names of streamed pictures never clash with asset paths.
    static bool isStreamedName(const std::string& name);

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_ = 0;
};

} // namespace engine
