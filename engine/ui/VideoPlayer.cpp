/*
 * Runs one playback at a time from `play` to `finish`. Each update tries to start the sound, shows
 * the frames due at `clock_`, and only then adds the frame's time. `finish` releases the source,
 * sound and listeners before it reports, so a handler can call `play` again.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/BackButton.h"
#include "engine/scene/ContentDrawing.h"

#include <algorithm>

namespace engine {

VideoPlayer::VideoPlayer() {
    setClickCallback([this] { stop(); });
    // Setting the click callback has just enabled touch; an idle player must not claim taps.
    setTouchEnabled(false);
}

VideoPlayer::~VideoPlayer() {
    // The back button's listener captures `this`, so it must go before the player does. No event
    // is reported here.
    BackButton::removeListener(this);
    stopSound();
}

void VideoPlayer::play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    clock_ = 0;
    lastFrameEnd_ = 0;
    soundStarted_ = false;
    next_.reset();
    // Opening and decoding run behind the source; the first update waits for the first frame.
    source_ = VideoSource::open(file_);
    setTouchEnabled(true);
    BackButton::addListener(this, [this] { stop(); });
    scheduleUpdate();
    // Comes last, because the handler may stop or remove the player.
    report(Event::Playing);
}

void VideoPlayer::stop() {
    if (playing_) {
        finish(Event::Stopped);
    }
}

void VideoPlayer::update(float dt) {
    if (!playing_) {
        return;
    }
    startSound();
    if (!showDueFrames()) {
        if (source_->failed()) {
            finish(Event::Failed);
            return;
        }
        // The last picture keeps its full time: one shown at 4 s for 0.5 s completes once the
        // clock reaches 4.5.
        if (clock_ >= lastFrameEnd_) {
            finish(Event::Completed);
            // The handler may have removed the player, so no member is touched after `finish`.
            return;
        }
    }
    clock_ += dt;
}

bool VideoPlayer::showDueFrames() {
    for (;;) {
        if (!next_) {
            next_ = source_->nextFrame();
            if (!next_) {
                return false;
            }
        }
        // Late frames are passed over: with the clock at 0.1 and frames at 0, 0.04, 0.08 and 0.12,
        // the one at 0.08 stays on screen and 0.12 waits in `next_`.
        if (next_->time > clock_) {
            return true;
        }
        lastFrameEnd_ = next_->time + next_->duration;
        picture_.show(next_->width, next_->height, std::move(next_->rgba));
        next_.reset();
    }
}

void VideoPlayer::startSound() {
    if (soundStarted_) {
        return;
    }
    const std::shared_ptr<const SampledSound> sound = source_->soundtrack();
    if (!sound) {
        return;
    }
    // Set before the music check, so music playing at this moment leaves the whole playback
    // silent.
    soundStarted_ = true;
    AudioEngine& audio = AudioEngine::shared();
    // The sound joins at the clock's position, unless it is shorter than what has already played.
    if (!audio.isMusicPlaying() && clock_ < sound->seconds()) {
        soundVoice_ = audio.playSamples(sound, clock_, 1.0f);
    }
}

void VideoPlayer::stopSound() {
    if (soundVoice_ != 0) {
        AudioEngine::shared().stopEffect(soundVoice_);
        soundVoice_ = 0;
    }
}

void VideoPlayer::finish(Event event) {
    playing_ = false;
    stopSound();
    source_.reset(); // stops the decoding
    next_.reset();
    unscheduleUpdate();
    setTouchEnabled(false);
    BackButton::removeListener(this);
    report(event);
}

void VideoPlayer::report(Event event) {
    if (callback_) {
        const EventCallback callback = callback_; // the handler may replace it or remove the player
        callback(*this, event);
    }
}

void VideoPlayer::draw(DrawList& list, const AffineTransform& world, float displayedOpacity) const {
    if (!playing_) {
        return;
    }
    const Color4B color = drawColor(*this, displayedOpacity);
    drawContentBox(list, *this, world, "", BlendMode::Alpha, {0, 0, 0, color.a});
    if (!picture_.hasPixels()) {
        return;
    }
    // The whole frame, as large as fits, centred.
    const Size box = contentSize();
    // The smaller ratio wins: 1920×1080 in a 960×640 box scales by 0.5 to 960×540, leaving 50
    // above and below.
    const float scale = std::min(box.width / static_cast<float>(picture_.width()),
                                 box.height / static_cast<float>(picture_.height()));
    const float width = static_cast<float>(picture_.width()) * scale;
    const float height = static_cast<float>(picture_.height()) * scale;
    list.addQuad(picture_.name(), BlendMode::Alpha, world,
                 Rect((box.width - width) / 2, (box.height - height) / 2, width, height), Rect(0, 0, 1, 1),
                 color);
}

} // namespace engine
