/*
 * Keeps one process-wide preloader pointer and, while it is null, hands out a fallback that
 * reports every picture as not found.
 */
#include "engine/scene/PicturePreloader.h"

namespace engine {
namespace {

class NoPreloader : public PicturePreloader {
public:
    void loadAsync(const std::string&, Loaded done) override {
        if (done) {
            // Called before loadAsync() returns, so callers must be ready for an immediate answer.
            done(false);
        }
    }
};

PicturePreloader*& installed() {
    static PicturePreloader* preloader = nullptr;
    return preloader;
}

} // namespace

PicturePreloader& PicturePreloader::shared() {
    static NoPreloader none;
    return installed() ? *installed() : none;
}

void PicturePreloader::install(PicturePreloader* preloader) {
    installed() = preloader;
}

} // namespace engine
