#include "engine/scene/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float pi = 3.14159265358979f;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

using Curve = float (*)(float);

float sineIn(float t) {
    return 1 - std::cos(t * pi / 2);
}
float quadIn(float t) {
    return t * t;
}
float cubicIn(float t) {
    return t * t * t;
}
float expoIn(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float backIn(float t) {
    return t * t * ((backOvershoot + 1) * t - backOvershoot);
}

float bounceOut(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float elasticIn(float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float s = elasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * pi / elasticPeriod);
}

// Every family is written once as its "in" curve; "out" and "in-out" follow from it.
float outOf(Curve in, float t) {
    return 1 - in(1 - t);
}
float inOutOf(Curve in, float t) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float apply(Curve in, int variant, float t) {
    switch (variant) {
    case 0:
        return in(t);
    case 1:
        return outOf(in, t);
    default:
        return inOutOf(in, t);
    }
}

} // namespace

float applyEase(Ease ease, float t) {
    if (ease == Ease::Linear) {
        return t;
    }
    // The enum lists each family as In, Out, InOut right after Linear.
    static constexpr Curve families[] = {sineIn, quadIn, cubicIn, expoIn, backIn, bounceIn, elasticIn};
    const int index = static_cast<int>(ease) - 1;
    const float eased = apply(families[index / 3], index % 3, t);
    // Exact end points, whatever the rounding of the curve.
    return t >= 1 ? 1.0f : (t <= 0 ? 0.0f : eased);
}

} // namespace engine
