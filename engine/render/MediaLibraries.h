#pragma once

namespace engine {

// Starts SDL's video, the picture and the font libraries for as long as it lives. Headless, the
// dummy video driver is used, so no display is needed.
class MediaLibraries {
public:
    explicit MediaLibraries(bool headless);
    ~MediaLibraries();
    MediaLibraries(const MediaLibraries&) = delete;
    MediaLibraries& operator=(const MediaLibraries&) = delete;
};

} // namespace engine
