#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {

// A video on screen. Until real playback exists, playing is a stand-in: a black box that reports
// Playing at once and Completed after `standInSeconds()` (0: in the next frame).
class VideoPlayer : public Widget {
public:
    enum class Event { Playing, Paused, Stopped, Completed };
    using EventCallback = std::function<void(VideoPlayer&, Event)>;

    VideoPlayer() = default;

    void setFileName(std::string file) { file_ = std::move(file); }
    const std::string& fileName() const { return file_; }
    void setFullScreenEnabled(bool enabled) { fullScreen_ = enabled; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    // How long the stand-in plays, for every player (tests choose).
    static void setStandInSeconds(float seconds);
    static float standInSeconds();

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    void report(Event event);

    std::string file_;
    bool fullScreen_ = false;
    bool playing_ = false;
    EventCallback callback_;
};

} // namespace engine
