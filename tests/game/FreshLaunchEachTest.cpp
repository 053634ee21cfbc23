#include "engine/base/AssetFiles.h"
#include "engine/base/Random.h"
#include "tests/game/FreshTimers.h"

#include <gtest/gtest.h>

// Linked into the binaries whose tests use the timer registry, the shared generators and the shared
// assets without a fixture of their own: each test starts as in a process of its own, whatever the
// tests before it left running, drew or pointed the assets at.
namespace {

class FreshLaunchEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        fresh_game::clearTimers();
        engine::Random::shared().seed(5489u);      // the twister's own default
        engine::Rand48::shared().seed(0x1234ABCD); // the C library's state before any seeding
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunchEachTest);
    return true;
}();

} // namespace
