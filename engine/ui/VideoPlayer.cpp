#include "engine/ui/VideoPlayer.h"

#include "engine/scene/ContentDrawing.h"

namespace engine {
namespace {

constexpr const char* standInKey = "videoStandIn";

float& standInLength() {
    static float seconds = 0;
    return seconds;
}

} // namespace

void VideoPlayer::setStandInSeconds(float seconds) {
    standInLength() = seconds;
}

float VideoPlayer::standInSeconds() {
    return standInLength();
}

void VideoPlayer::play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    scheduleOnce(standInKey, standInLength(), [this](float) {
        playing_ = false;
        report(Event::Completed);
    });
    report(Event::Playing);
}

void VideoPlayer::stop() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    unschedule(standInKey);
    report(Event::Stopped);
}

void VideoPlayer::report(Event event) {
    if (callback_) {
        const EventCallback callback = callback_; // the handler may replace it or remove the player
        callback(*this, event);
    }
}

void VideoPlayer::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (playing_) {
        drawContentBox(list, *this, world, "", BlendMode::Alpha,
                       {0, 0, 0, drawColor(*this, displayedOpacity).a});
    }
}

} // namespace engine
