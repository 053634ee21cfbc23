#include "tests/game/FreshTimers.h"

#include <gtest/gtest.h>

// Linked into the binaries whose tests drive the timer registry without a fixture: each test starts
// with the registry of a launch, whatever the tests before it left running.
namespace {

class FreshTimersEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { fresh_game::clearTimers(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTimersEachTest);
    return true;
}();

} // namespace
