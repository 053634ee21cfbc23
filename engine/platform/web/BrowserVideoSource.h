#pragma once

#include "engine/ui/VideoSource.h"

#include <filesystem>
#include <string>

namespace engine {

class AssetFiles;

// A video played by the browser's own video element (it decodes H.264 itself, and plays the sound
// too: the source has no soundtrack of its own), for the video widget.
// The element keeps its own clock: each frame the widget asks for is the picture showing at that
// moment, timed one game frame ahead of the time since the video was opened, so the widget shows it
// on its next update. Before the first picture arrives the frames are black; the video's end ends the
// frames, and a file that is missing or does not decode fails.
class BrowserVideoSource : public VideoSource {
public:
    // An empty path is a missing file: the source fails at its first frame.
    BrowserVideoSource(const std::filesystem::path& file, std::string name);
    ~BrowserVideoSource() override;
    BrowserVideoSource(const BrowserVideoSource&) = delete;
    BrowserVideoSource& operator=(const BrowserVideoSource&) = delete;

    std::optional<VideoFrame> nextFrame() override;
    bool failed() const override { return failed_; }

    // Opens asset paths inside `assets` (which must outlive the opener).
    static VideoSource::Opener opener(const AssetFiles& assets);

private:
    const std::string name_; // for the log
    int video_ = 0;          // the page's handle; 0 when the file could not be opened
    double openedAt_;        // milliseconds, the browser's clock
    bool failed_ = false;
};

} // namespace engine
