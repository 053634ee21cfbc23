/*
 * Exercises a picture cache through its direct path, where get() loads on the spot, and its
 * background path, where loadAsync() queues a decode and finishAsyncLoads() later runs the
 * callbacks on the calling thread. The tests stand in for the frame loop: they call
 * waitForAsyncLoads() first, so the decodes are done when finishAsyncLoads() collects them. The
 * fixture supplies one 30×20 picture and captures log messages, which lets a test count warnings
 * or require that there were none.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/engine/render/TestAssets.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : libraries_(true), target_(64, 64), cache_(target_.renderer(), assets_.files()) {
        // Width and height differ, so a size reported the wrong way round would fail. Both halves
        // have alpha 255, which the opacity test relies on.
        assets_.writeSplitPicture("Pictures/a.png", 30, 20, {255, 0, 0, 255}, {0, 255, 0, 255});
        previousSink_ =
            Log::setSink([this](LogLevel, const std::string& message) { log_.push_back(message); });
    }
    // The sink's lambda holds this and writes to log_. The destructor body runs before any member
    // is destroyed, so the old sink is back before log_ goes, even if a later member teardown logs
    // something.
    ~TextureCacheTest() override { Log::setSink(previousSink_); }

    MediaLibraries libraries_;
    TestAssets assets_;
    OffscreenTarget target_;
    TextureCache cache_;
    std::vector<std::string> log_;
    Log::Sink previousSink_;
};

TEST_F(TextureCacheTest, LoadsOnceAndKnowsThePictureSize) {
    SDL_Texture* first = cache_.get("Pictures/a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache_.get("Pictures/a.png"), first);
    ASSERT_TRUE(cache_.size("Pictures/a.png"));
    EXPECT_EQ(*cache_.size("Pictures/a.png"), Size(30, 20));
}

TEST_F(TextureCacheTest, MissingAndOutsideTheRootAreMissingAndLoggedOnce) {
    // A name no other test asks for: the warning is given once per process.
    const std::string missing = "Pictures/missing-and-logged-once.png";
    EXPECT_EQ(cache_.get(missing), nullptr);
    EXPECT_EQ(cache_.get(missing), nullptr);
    EXPECT_EQ(cache_.get("../../etc/passwd"), nullptr);
    EXPECT_FALSE(cache_.size(missing));
    // Two messages for four failing calls: one for the missing name, one for the path outside the
    // root. The repeated get() and the size() query add nothing.
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(TextureCacheTest, AsyncLoadsAnswerOnTheMainThreadWhenFinished) {
    std::vector<std::string> answers;
    const auto record = [&](const std::string& name) {
        // The name is captured by value because the parameter is gone once record returns, while
        // the callback runs later. answers outlives the callbacks and is shared by reference.
        return [&answers, name](bool found) { answers.push_back(name + (found ? " found" : " missing")); };
    };
    cache_.loadAsync("Pictures/a.png", record("a"));
    cache_.loadAsync("Pictures/a.png", record("a again"));
    cache_.loadAsync("Pictures/none.png", record("none"));
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the frame loop asks";

    cache_.waitForAsyncLoads();
    cache_.finishAsyncLoads();
    // Pictures finish in any order (several decode at once); one picture's callbacks keep theirs.
    EXPECT_THAT(answers, ::testing::UnorderedElementsAre("a found", "a again found", "none missing"));
    // Compares positions rather than fixed indexes, since "none missing" may land before, between
    // or after the two answers for a.
    EXPECT_LT(std::find(answers.begin(), answers.end(), "a found"),
              std::find(answers.begin(), answers.end(), "a again found"));
    EXPECT_TRUE(cache_.isLoaded("Pictures/a.png"));

    cache_.loadAsync("Pictures/a.png", record("known"));
    EXPECT_EQ(answers.back(), "known found") << "an already loaded picture answers at once";
}

TEST_F(TextureCacheTest, APictureDrawnWhileItDecodesInTheBackgroundWaitsForThatDecode) {
    assets_.writeSplitPicture("Pictures/b.png", 12, 8, {0, 0, 255, 255}, {0, 0, 255, 255});
    std::vector<std::string> answers;
    cache_.loadAsync("Pictures/a.png",
                     [&](bool found) { answers.push_back(found ? "a found" : "a missing"); });
    cache_.loadAsync("Pictures/b.png",
                     [&](bool found) { answers.push_back(found ? "b found" : "b missing"); });

    // get() is called while the decode of b may still be running. It has to hand back a usable
    // texture without running b's callback, which stays queued until finishAsyncLoads().
    ASSERT_NE(cache_.get("Pictures/b.png"), nullptr) << "drawn before the frame loop took it";
    EXPECT_EQ(*cache_.size("Pictures/b.png"), Size(12, 8));
    EXPECT_TRUE(answers.empty()) << "callbacks still wait for the frame loop";
    cache_.waitForAsyncLoads();
    cache_.finishAsyncLoads();
    EXPECT_THAT(answers, ::testing::UnorderedElementsAre("b found", "a found")) << "each answered once";
    EXPECT_TRUE(log_.empty());
}

TEST_F(TextureCacheTest, WithoutLoadingAheadOnlyLoadsSomeoneWaitsForAreMade) {
    cache_.setLoadingAhead(false);
    bool answered = false;
    // An empty callback means nobody waits for the result, so with loading ahead switched off the
    // request leaves the picture unloaded. The same request with a callback further down does go
    // through.
    cache_.loadAsync("Pictures/a.png", {});
    cache_.waitForAsyncLoads();
    cache_.finishAsyncLoads();
    EXPECT_FALSE(cache_.isLoaded("Pictures/a.png"));
    cache_.loadAsync("Pictures/a.png", [&](bool found) { answered = found; });
    cache_.waitForAsyncLoads();
    cache_.finishAsyncLoads();
    EXPECT_TRUE(answered);
}

TEST_F(TextureCacheTest, OpaquePicturesAreKnownAsOpaque) {
    // The halves differ only in alpha, 255 against 254, so a single step below full in part of the
    // picture is enough to make it not opaque. Checking just the first pixel would miss it.
    assets_.writeSplitPicture("Pictures/glass.png", 8, 8, {0, 0, 255, 255}, {0, 0, 255, 254});
    EXPECT_TRUE(cache_.picture("Pictures/a.png").opaque);
    EXPECT_FALSE(cache_.picture("Pictures/glass.png").opaque);
    EXPECT_FALSE(cache_.picture("Pictures/none.png").opaque);
}

TEST_F(TextureCacheTest, CallbackMayRequestAnotherLoad) {
    assets_.writeSplitPicture("Pictures/b.png", 4, 4, {0, 0, 0, 255}, {0, 0, 0, 255});
    bool secondDone = false;
    // The inner request is made while finishAsyncLoads() is running callbacks, so the cache must
    // accept new entries in the middle of that pass.
    cache_.loadAsync("Pictures/a.png", [&](bool) {
        cache_.loadAsync("Pictures/b.png", [&](bool found) { secondDone = found; });
    });
    // The first round answers a and queues b, and the second can answer b. The limit of three
    // leaves one round spare and keeps a lost callback from looping forever.
    for (int frame = 0; frame < 3 && !secondDone; ++frame) {
        cache_.waitForAsyncLoads();
        cache_.finishAsyncLoads();
    }
    EXPECT_TRUE(secondDone);
}

} // namespace

namespace {

TEST_F(TextureCacheTest, PicturesDecodedBeforeTheCacheArriveInItWithoutBeingAskedAgain) {
    auto early = std::make_unique<AsyncImageLoader>(SDL_PIXELFORMAT_ABGR8888);
    // resolve() can be dereferenced here because the fixture has already written the picture. The
    // loader is given the same name that is listed to takeOver(), so the finished decode can be
    // matched to its cache entry.
    early->request("Pictures/a.png", *assets_.files().resolve("Pictures/a.png"));
    // Ownership of the loader moves into the cache, so early is null from here on.
    cache_.takeOver(std::move(early), {"Pictures/a.png"});
    bool answered = false;
    cache_.loadAsync("Pictures/a.png", [&](bool found) { answered = found; });
    cache_.waitForAsyncLoads();
    cache_.finishAsyncLoads();
    EXPECT_TRUE(answered);
    ASSERT_TRUE(cache_.isLoaded("Pictures/a.png"))
        << "stored as it arrived, though only the early loader asked";
    EXPECT_EQ(*cache_.size("Pictures/a.png"), Size(30, 20));
    EXPECT_TRUE(log_.empty());
}

} // namespace
