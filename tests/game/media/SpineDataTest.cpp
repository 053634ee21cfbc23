/*
 * Checks the cache that reads skeleton and atlas files and hands out animation nodes sharing the
 * data, keyed by path. Some tests compare what the cache holds after repeated, failed and batched
 * reads; another walks the skeletons and animations the game names and looks each up in the game's
 * real assets. The cache is a singleton, so it is emptied before and after each test.
 */
#include "game/media/SpineData.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/Log.h"
#include "engine/scene/DrawList.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <json/json.h>

namespace {

const std::string rocket = "Interface/Weapons/Rocket/skeleton";

// Points the asset root at the game's own assets, then empties the cache, so that entry counts and
// first scales in a test come from that test's reads alone.
class SpineDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        cache.cleanupCache();
    }
    void TearDown() override { cache.cleanupCache(); }

    SpineData& cache = *SpineData::getInstance();
};

// Every skeleton path and animation name the game asks for: the hero and enemy classes' own name
// tables, and the list the cast generator builds from (what the battle scenes play on heroes,
// projectiles and effects).
std::map<std::string, std::vector<std::string>> namesTheGameAsksFor() {
    // The keys are folders: "Interface/Enemies/boss-3", without the "/skeleton" that the test adds
    // before reading.
    std::map<std::string, std::vector<std::string>> wanted;
    for (int n = 1; n <= 4; ++n) {
        const std::string hero = "character-" + std::to_string(n);
        wanted["Interface/Characters/" + hero] = CharacterFactory::getAnimationNames(hero);
    }
    for (const std::string& kind : EnemiesFactory::getKindNames()) {
        wanted["Interface/Enemies/" + kind] = EnemiesFactory::getAnimationNames(kind);
    }
    std::ifstream file(OSTREVAN_CAST_LIST);
    Json::Value list;
    file >> list;
    for (const std::string& path : list.getMemberNames()) {
        for (const Json::Value& name : list[path]) {
            // Names are appended, so a path already filled from the class tables keeps those names
            // too. A name given twice is merely looked up twice.
            wanted[path].push_back(name.asString());
        }
    }
    return wanted;
}

} // namespace

TEST_F(SpineDataTest, NodesOfOnePathShareDataReadOnceAtTheFirstScale) {
    const auto first = cache.createSkeletonAnimation(rocket, 0.9f);
    const auto second = cache.createSkeletonAnimation(rocket, 0.23f);
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->data(), &second->data());
    // The second node asked for 0.23 but gets the data read at 0.9: a scale counts only on the
    // first read of a path.
    EXPECT_EQ(second->data().scale(), 0.9f);
    EXPECT_EQ(cache.skeletons.size(), 1u);
    EXPECT_EQ(cache.atlases.size(), 1u);
    EXPECT_TRUE(first->setAnimation(0, "idle", true));
}

TEST_F(SpineDataTest, ReadingACachedPathAgainKeepsTheFirstData) {
    engine::SkeletonData* kept = cache.createSkeletonData(rocket, 1);
    // A direct read builds new data at its own scale even when the path is cached, but does not
    // replace the entry. So the node below, asking for 3, still gets the data read at 1.
    engine::SkeletonData* again = cache.createSkeletonData(rocket, 2);
    ASSERT_TRUE(kept && again);
    EXPECT_NE(kept, again);
    EXPECT_EQ(again->scale(), 2);
    EXPECT_EQ(cache.skeletons.at(rocket).get(), kept);
    EXPECT_EQ(&cache.createSkeletonAnimation(rocket, 3)->data(), kept);
}

TEST_F(SpineDataTest, CleanupEmptiesTheCacheAndTheNextNodeReadsTheFilesAgain) {
    // The returned node is dropped at once, so no node of this test still uses the data when the
    // cache is emptied.
    cache.createSkeletonAnimation(rocket, 0.9f);
    cache.cleanupCache();
    EXPECT_TRUE(cache.skeletons.empty());
    EXPECT_TRUE(cache.atlases.empty());
    const auto node = cache.createSkeletonAnimation(rocket, 0.5f);
    EXPECT_EQ(node->data().scale(), 0.5f);
    EXPECT_EQ(cache.skeletons.size(), 1u);
    EXPECT_EQ(cache.atlases.size(), 1u);
}

TEST_F(SpineDataTest, ASkeletonThatCannotBeReadGivesANodeThatDrawsNothing) {
    std::vector<std::string> errors;
    // The sink writes to a local vector through a reference, so the previous one must be put back
    // before the test returns. The ASSERT that could leave early comes after that.
    const engine::Log::Sink previous = engine::Log::setSink(
        [&](engine::LogLevel, const std::string& message) { errors.push_back(message); });
    EXPECT_FALSE(cache.createSkeletonData("Interface/Nobody/skeleton", 1));
    // The direct read gives null, but this call still gives a node, so a caller can play, update
    // and draw it without a check.
    const auto node = cache.createSkeletonAnimation("Interface/Nobody/skeleton", 1);
    EXPECT_FALSE(node->setAnimation(0, "walk", true));
    node->update(1 / 60.0f);
    engine::DrawList list;
    node->visit(list, {}, 1);
    EXPECT_TRUE(list.batches().empty());
    // A failed read leaves no entry behind.
    EXPECT_TRUE(cache.skeletons.empty());
    engine::Log::setSink(previous);
    ASSERT_FALSE(errors.empty());
    // The first message names the atlas and not the skeleton file.
    EXPECT_NE(errors[0].find("Interface/Nobody/skeleton.atlas"), std::string::npos) << errors[0];
}

TEST_F(SpineDataTest, EverySkeletonPathAndAnimationTheGameAsksForIsShipped) {
    const auto wanted = namesTheGameAsksFor();
    // These two lookups guard the loop below, which would pass without checking anything if the
    // map were empty.
    EXPECT_EQ(wanted.count("Interface/Enemies/boss-3"), 1u);
    EXPECT_EQ(wanted.count("Interface/Characters/character-4"), 1u);
    for (const auto& [path, names] : wanted) {
        const engine::SkeletonData* data = cache.createSkeletonData(path + "/skeleton", 1);
        // Without data there is nothing to search, so this stops the test, while a missing
        // animation only adds a failure and the loop goes on to report the rest.
        ASSERT_TRUE(data) << path;
        EXPECT_GT(data->width(), 0) << path;
        EXPECT_GT(data->height(), 0) << path;
        for (const std::string& name : names) {
            // Bosses have no pause animation; the model asks with an empty name, which plays nothing.
            if (!name.empty()) {
                EXPECT_TRUE(data->findAnimation(name)) << path << " has no animation '" << name << "'";
            }
        }
    }
}

TEST_F(SpineDataTest, ReadingAListTogetherLeavesTheCacheAsReadingItInTurn) {
    // A repeated path keeps its first scale; a skeleton that cannot be read is logged and left out.
    const std::vector<std::pair<std::string, float>> list = {{"Interface/Enemies/enemy-1/skeleton", 0.5f},
                                                             {rocket, 0.9f},
                                                             {"Interface/Nobody/skeleton", 1},
                                                             {"Interface/Enemies/boss-1/skeleton", 0.7f},
                                                             {rocket, 0.3f},
                                                             {"Interface/Shooting/Hit/skeleton", 0.23f}};
    std::vector<std::string> errors;
    const engine::Log::Sink previous = engine::Log::setSink(
        [&](engine::LogLevel, const std::string& message) { errors.push_back(message); });
    for (const auto& [path, scale] : list) {
        cache.createSkeletonData(path, scale);
    }
    // Scale and bone count are copied out because the cleanup below empties the cache before the
    // second pass. Pointers could not be compared, as that pass reads new data.
    std::map<std::string, std::pair<float, std::size_t>> inTurn;
    for (const auto& [path, data] : cache.skeletons) {
        inTurn[path] = {data->scale(), data->bones().size()};
    }
    const std::size_t atlasesInTurn = cache.atlases.size();
    cache.cleanupCache();

    // The overload that takes the whole list must end as the loop did: of six entries one repeats
    // and one fails, so four paths are cached.
    cache.createSkeletonData(list);
    engine::Log::setSink(previous);
    std::map<std::string, std::pair<float, std::size_t>> together;
    for (const auto& [path, data] : cache.skeletons) {
        together[path] = {data->scale(), data->bones().size()};
    }
    EXPECT_EQ(together, inTurn);
    // The rocket is listed at 0.9 and later at 0.3; the earlier entry in the list must win in both
    // passes.
    EXPECT_EQ(inTurn.at(rocket).first, 0.9f);
    EXPECT_EQ(cache.atlases.size(), atlasesInTurn);
    ASSERT_EQ(errors.size(), 2u) << "the missing skeleton, once each way";
    EXPECT_EQ(errors[0], errors[1]);
}
