/*
 * Checks the shared GameCore: its starting values, its first-run answer and its frame update,
 * which also carries out pending timer removals.
 */
#include "game/core/GameCore.h"

#include "game/core/TimerManager.h"

#include <gtest/gtest.h>

TEST(GameCore, OneInstanceWithLayoutValuesAtZeroUntilTheMenuSetsThem) {
    GameCore* core = GameCore::getInstance();
    EXPECT_EQ(core, GameCore::getInstance());
    EXPECT_EQ(core->layoutScale, 0.0f);
    EXPECT_EQ(core->verticalInset, 0.0f);
    EXPECT_EQ(core->screenCentre, engine::Vec2(0, 0));
    EXPECT_TRUE(core->gamePaused);
}

TEST(GameCore, FirstRunAnswersTrueExactlyOnce) {
    GameCore* core = GameCore::getInstance();
    // The first call uses up the answer, so nothing may ask earlier in the test.
    EXPECT_TRUE(core->isFirstRun());
    EXPECT_FALSE(core->isFirstRun());
    EXPECT_FALSE(core->isFirstRun());
}

TEST(GameCore, UpdateAppliesTheTimerRegistrysRemovals) {
    auto* timers = TimerManager::getInstance();
    const int id = timers->addBasicTimer(5.0f, nullptr, nullptr);
    // This just marks the timer; the core's update below has to drop it.
    timers->removeTimer(id);
    GameCore::getInstance()->update(1.0f / 60);
    EXPECT_FALSE(timers->getTimer(id));
}
