#pragma once

#include "engine/scene/StreamedPicture.h"
#include "engine/ui/VideoSource.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A video on screen: the file's frames shown at their times on the game's frame clock (the frames the
// widget's updates add up, so a headless run with fixed frames shows the same picture at the same
// frame every time), fitted into the content box on black. A play reports Playing, then exactly one
// of Completed (the last frame has had its time), Stopped (`stop`, a tap anywhere on the widget, or
// the back button) or Failed (a file that is missing or does not decode: at the first frame, so a bad
// file never freezes the screen). While it plays the widget takes every touch that lands on it. A
// video with sound plays it from the moment its sound is decoded, unless music is playing.
class VideoPlayer : public Widget {
public:
    enum class Event { Playing, Stopped, Completed, Failed };
    using EventCallback = std::function<void(VideoPlayer&, Event)>;

    VideoPlayer();
    ~VideoPlayer() override;

    void setFileName(std::string file) { file_ = std::move(file); }
    const std::string& fileName() const { return file_; }
    void setFullScreenEnabled(bool enabled) { fullScreen_ = enabled; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    void update(float dt) override;

protected:
    void draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const override;

private:
    // Shows the last frame due at the clock; false once the source has no more frames.
    bool showDueFrames();
    // Starts the sound once it is decoded, where the pictures are.
    void startSound();
    void stopSound();
    void finish(Event event);
    void report(Event event);

    std::string file_;
    bool fullScreen_ = false;
    bool playing_ = false;
    EventCallback callback_;
    std::unique_ptr<VideoSource> source_;
    std::optional<VideoFrame> next_; // decoded, not yet due
    double clock_ = 0;               // seconds of video played, on the frame clock
    double lastFrameEnd_ = 0;
    bool soundStarted_ = false;
    int soundVoice_ = 0; // the audio player's voice, 0 while none plays
    StreamedPicture picture_;
};

} // namespace engine
