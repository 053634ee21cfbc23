#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's shared 32-bit generator (a Mersenne twister), seedable for tests.
class Random {
public:
    static Random& shared();

    void seed(std::uint32_t value) { engine_.seed(value); }
    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }
    // A whole number in [min, max], both included.
    int range(int min, int max);
    // A float in [min, max).
    float range(float min, float max);
    // A float in [0, 1).
    float unit() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_{5489u};
};

// The C library's 48-bit linear congruential generator (same sequence as drand48/lrand48 after
// srand48), as our own object so the game's draws are reproducible everywhere.
class Rand48 {
public:
    static Rand48& shared();

    // As srand48: the high 32 bits of the state are `value`, the low 16 bits 0x330E.
    void seed(long value);
    // As drand48: a double in [0, 1).
    double nextDouble();
    // As lrand48: a whole number in [0, 2^31).
    long nextLong();

private:
    void step();

    std::uint64_t state_ = 0x1234ABCD330EULL; // the C library's state before any seeding
};

} // namespace engine
