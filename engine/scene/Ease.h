#pragma once

namespace engine {

// Timing curves: each maps progress in [0, 1] to eased progress, with ease(0) == 0 and ease(1) == 1.
// Back curves overshoot below 0 or above 1 on the way; elastic ones oscillate.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

float applyEase(Ease ease, float progress);

} // namespace engine
