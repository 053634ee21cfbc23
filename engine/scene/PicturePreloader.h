#pragma once

#include <functional>
#include <string>

namespace engine {

// Loads pictures before they are first drawn, in the background (a loading screen warming up the
// next scene's backgrounds). No SDL here, so screens can ask for it. The shell installs the
// renderer's texture cache; until then a request is answered at once as not loaded.
class PicturePreloader {
public:
    using Loaded = std::function<void(bool found)>;

    virtual ~PicturePreloader() = default;

    // `done`, which may be empty, is called on the main thread once the picture is ready.
    virtual void loadAsync(const std::string& path, Loaded done) = 0;

    static PicturePreloader& shared();
    // `preloader` is not owned and must outlive its installation; nullptr uninstalls it.
    static void install(PicturePreloader* preloader);
};

} // namespace engine
