/*
 * Draws numbers from two independent generators, a Mersenne twister and a 48-bit linear
 * congruential one that advances its state once before each draw.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::uint64_t multiplier = 0x5DEECE66DULL;
constexpr std::uint64_t increment = 0xB;
constexpr std::uint64_t mask = (1ULL << 48) - 1;

} // namespace

Random& Random::shared() {
    static Random instance;
    return instance;
}

int Random::range(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float Random::range(float min, float max) {
    const float value = std::uniform_real_distribution<float>(min, max)(engine_);
    return value < max ? value : std::nextafter(max, min); // float rounding can reach max itself
}

Rand48& Rand48::shared() {
    static Rand48 instance;
    return instance;
}

void Rand48::seed(long value) {
    // The cast keeps the low 32 bits of `value`, so seed 1 gives the state 0x1330E.
    state_ = ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)) << 16) | 0x330EULL) & mask;
}

void Rand48::step() {
    state_ = (state_ * multiplier + increment) & mask;
}

double Rand48::nextDouble() {
    step();
    return static_cast<double>(state_) / static_cast<double>(1ULL << 48);
}

long Rand48::nextLong() {
    step();
    // Dropping 17 of the 48 bits leaves the top 31, so the result is not negative.
    return static_cast<long>(state_ >> 17);
}

} // namespace engine
