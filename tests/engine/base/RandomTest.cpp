/*
 * Compares the engine's generators with a reference: Rand48 draw by draw with the C library's
 * 48-bit functions, and Random with a second instance given the same seed.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(Rand48, FollowsTheCLibrarySequenceAfterTheSameSeed) {
    for (long seed : {0L, 1L, 42L, 123456789L}) {
        engine::Rand48 ours;
        ours.seed(seed);
        srand48(seed);
        for (int i = 0; i < 50; ++i) {
            // drand48 and lrand48 advance one common state, so alternating them also proves that
            // both of ours do.
            ASSERT_EQ(ours.nextDouble(), drand48()) << "seed " << seed << " draw " << i;
            ASSERT_EQ(ours.nextLong(), lrand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    engine::Random a;
    engine::Random b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 1000; ++i) {
        // Whole-number ranges include both ends, while float ranges leave out the upper one.
        const int n = a.range(-3, 3);
        EXPECT_EQ(n, b.range(-3, 3));
        EXPECT_GE(n, -3);
        EXPECT_LE(n, 3);
        const float f = a.range(1.0f, 2.0f);
        EXPECT_EQ(f, b.range(1.0f, 2.0f));
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 2.0f);
    }
}
