/*
 * Checks the limit on rewarded videos, three per window of 14440 seconds, and how reports from the
 * video service reach AdHelper. A video is on offer only while one is ready and the count kept in
 * settings is above zero. AdHelper is one shared instance, while the settings store and the fake
 * clock are new for each test. Sandbox reports wait in the main thread queue, so nothing arrives
 * until a test drains it.
 */
#include "game/services/AdHelper.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"
#include "engine/platform/SandboxRewardedVideo.h"

#include <gtest/gtest.h>

class AdHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::install(clock);
        // The shared instance keeps this flag from one test to the next, and several tests leave
        // it false.
        ads->videoAvailable = true;
    }
    void TearDown() override { engine::WallClock::install(nullptr); }

    engine::TemporarySettingsStore settings;
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1'000'000);
    AdHelper* ads = AdHelper::getInstance();
};

TEST_F(AdHelperTest, FreshInstallOffersAVideoAndKeepsTheCounterFull) {
    EXPECT_TRUE(ads->isAvailableAdsEnergy());
    // The fallback of -1 tells a missing key from a stored count, which could be 0.
    EXPECT_EQ(settings.store().getInt("count_ads_x2_score", -1), -1); // nothing written yet
    ads->videoAvailable = false;
    EXPECT_FALSE(ads->isAvailableAdsEnergy());
}

TEST_F(AdHelperTest, ThreeVideosPerWindowAndTheRefillAtExactlyTheWindowLength) {
    // Videos are used at 1,000,000, 1,000,010 and 1,000,020, taking the count from 3 to 0 while
    // the stored start stays at the first.
    for (int watched = 0; watched < 3; ++watched) {
        ASSERT_TRUE(ads->isAvailableAdsEnergy()) << watched;
        ads->useOneAdsForX2Score();
        clock->advance(10);
    }
    EXPECT_EQ(settings.store().getInt("count_ads_x2_score", -1), 0);
    // The window opened at the first video only.
    EXPECT_EQ(settings.store().getInt("time_first_show_ads_x2_score", -1), 1'000'000);
    EXPECT_FALSE(ads->isAvailableAdsEnergy());

    // One second short of the window is still refused. The time runs from the first video; counted
    // from the last, the refill would come at 1,014,460.
    clock->set(1'000'000 + 14439);
    EXPECT_FALSE(ads->isAvailableAdsEnergy());
    clock->set(1'000'000 + 14440);
    EXPECT_TRUE(ads->isAvailableAdsEnergy());
    // The availability query itself wrote the refill; no other call was made since the count was
    // 0.
    EXPECT_EQ(settings.store().getInt("count_ads_x2_score", -1), 3);
}

TEST_F(AdHelperTest, RefillIsWrittenEvenWithNoVideoReadyAndAfterTheClockMovesBack) {
    ads->useOneAdsForX2Score();
    ads->useOneAdsForX2Score();
    ads->videoAvailable = false;
    // The clock now stands 14440 seconds before the window's start, and that distance refills the
    // count from 1 to 3 just as moving forward does.
    clock->set(1'000'000 - 14440);
    // False only because no video is ready, so the refill must not depend on that flag.
    EXPECT_FALSE(ads->isAvailableAdsEnergy());
    EXPECT_EQ(settings.store().getInt("count_ads_x2_score", -1), 3);
}

TEST_F(AdHelperTest, OnlyTheVideoZoneChangesAvailability) {
    ads->onAdColonyChange({"other"}, false);
    EXPECT_TRUE(ads->videoAvailable);
    ads->onAdColonyChange({"video"}, false);
    EXPECT_FALSE(ads->videoAvailable);
}

TEST_F(AdHelperTest, SandboxVideoBecomesAvailableAfterStartUpAndFinishesIntoTheHandler) {
    engine::RewardedVideoService::install(
        std::make_unique<engine::SandboxRewardedVideo>(engine::SandboxAnswer::Approve));
    ads->videoAvailable = false;
    ads->initAd();
    EXPECT_FALSE(ads->videoAvailable); // reported on the main thread, next frame
    engine::MainThreadQueue::shared().drain();
    EXPECT_TRUE(ads->videoAvailable);

    int finished = 0;
    ads->onVideoFinished = [&] { ++finished; };
    ads->show();
    engine::MainThreadQueue::shared().drain();
    EXPECT_EQ(finished, 1);
}

TEST_F(AdHelperTest, RefusedOrFailingSandboxVideoNeverFinishes) {
    // Ask belongs with the refusals because this test installs no overlay that could put the
    // question.
    for (auto answer :
         {engine::SandboxAnswer::Refuse, engine::SandboxAnswer::Fail, engine::SandboxAnswer::Ask}) {
        engine::RewardedVideoService::install(std::make_unique<engine::SandboxRewardedVideo>(answer));
        // Each pass installs a new service, so AdHelper has to be initialised with it again before
        // show.
        ads->initAd();
        int finished = 0;
        ads->onVideoFinished = [&] { ++finished; };
        ads->show();
        engine::MainThreadQueue::shared().drain();
        EXPECT_EQ(finished, 0);
    }
}
