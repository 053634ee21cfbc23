// Plays every ordinary level of the shipped campaign through the real battle model, with a stand-in
// for the battle scene that ends every animation at once and lands every enemy shot, and a player who
// keeps shooting the enemy nearest the wall (revived whenever every hero has fallen). No level may
// wait for ever: a wave that never comes or a boss that never returns after a retreat fails here.
#include "engine/base/AssetFiles.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TemporarySettingsStore.h"
#include "engine/base/WallClock.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/data/MapLevels.h"
#include "game/data/Store.h"
#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/ContentReport.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Size field{1920, 900};
constexpr int framesPerSecond = 100; // battle-clock steps of 0.01 s
constexpr int framesBetweenVolleys = 10;
constexpr int secondsAllowed = 900;

// The names of the ordinary levels, or of the bonus galleries.
std::vector<std::string> campaignLevels(bool galleries) {
    ContentReport report;
    const engine::AssetFiles assets(OSTREVAN_ASSET_DIR);
    const ContentCatalogs catalogs(assets, report);
    std::vector<std::string> names;
    catalogs.forEachLevel([&](const std::string&, const Json::Value& level) {
        if (level["isBonus"].asBool() == galleries) {
            names.push_back(level["name"].asString());
        }
    });
    return names;
}

levelInfoStuct findLevel(const std::string& name) {
    for (const auto& group : MapLevels().groups) {
        const auto found = group.find(name);
        if (found != group.end()) {
            return found->second;
        }
    }
    throw std::runtime_error("no level " + name);
}

} // namespace

class CampaignPlaythrough : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        engine::WallClock::install(clock);
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        engine::Random::shared().seed(11);
        engine::Rand48::shared().seed(11);
        manager = GameCore::getInstance()->levelManager;
        manager->battlefieldSize = field;
        standInForTheScene();
    }

    void TearDown() override { engine::WallClock::install(nullptr); }

    // What the battle scene gives back to the model: animations that end, shots that land, a revive.
    void standInForTheScene() {
        manager->onPlayAnimationEnemyCallback = [this](long, int, const std::string&, bool,
                                                       std::function<void()> done) { later.push_back(done); };
        manager->onPlayAnimationCharacterCallback = [this](const std::string&, int, const std::string&, bool,
                                                           std::function<void()> done) {
            later.push_back(done);
        };
        manager->onInitShotsEnemy = [this](long id, const std::vector<engine::Vec2>& points,
                                           const std::string&, const std::string&) {
            later.push_back([this, id] { manager->endAttackEnemy(id); });
            for (std::size_t i = 0; i < points.size(); ++i) {
                later.push_back(
                    [this, id] { manager->hitByCharacter(id, manager->level->getRandomCharacter()); });
            }
        };
        manager->onDetonationBombEnemy = [this](long id, engine::Vec2, const std::string&,
                                                const std::string&) {
            later.push_back(
                [this, id] { manager->hitByCharacter(id, manager->level->getRandomCharacter()); });
        };
        manager->onAllCharactersDestroyed = [this] {
            ++revives;
            later.push_back([this] { manager->rebornCharacter(); });
        };
        manager->onLevelComplete = [this] { won = true; };
    }

    void frame() {
        engine::Scheduler::main().update(0.01f);
        GameCore::getInstance()->update(0);
        auto due = std::move(later);
        later.clear();
        for (const auto& callback : due) {
            callback();
        }
    }

    // The player's volley hits the enemy nearest the wall among those that have entered the field.
    void shootNearestEnemy() {
        const Enemy* nearest = nullptr;
        for (const auto& entry : manager->level->enemies) {
            const Enemy& enemy = *entry.second;
            if (enemy.isBoxInRespawnRest() &&
                (nearest == nullptr || enemy.position.x < nearest->position.x)) {
                nearest = &enemy;
            }
        }
        if (nearest != nullptr) {
            manager->hitByEnemy(nearest->id);
        }
    }

    engine::TemporarySettingsStore settings;
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1'700'000'000);
    std::shared_ptr<LevelManager> manager;
    std::vector<std::function<void()>> later;
    bool won = false;
    int revives = 0;
};

TEST_P(CampaignPlaythrough, IsWonByAPlayerWhoKeepsShootingTheNearestEnemy) {
    // Won once before and the mine lesson done, so the level plays as an ordinary battle rather than
    // as a training lesson.
    LevelManager::saveCompleteLevel(GetParam());
    settings.store().setBool(LevelManager::mineTrainingKey, true);
    manager->initLevel(findLevel(GetParam()), false);
    manager->startGame();
    int frames = 0;
    for (; !won && frames < secondsAllowed * framesPerSecond; ++frames) {
        if (frames % framesBetweenVolleys == 0) {
            shootNearestEnemy();
        }
        frame();
    }
    EXPECT_TRUE(won) << GetParam() << " still runs after " << secondsAllowed << " s, wave "
                     << manager->level->waveIndex << " of " << manager->info.waves.size() << ", "
                     << manager->level->enemies.size() << " enemies on the field";
    RecordProperty("battleSeconds", frames / framesPerSecond);
    RecordProperty("revives", revives);
}

INSTANTIATE_TEST_SUITE_P(ShippedCampaign, CampaignPlaythrough, testing::ValuesIn(campaignLevels(false)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

using LessonPlaythrough = CampaignPlaythrough;

// A training lesson on a level not won yet, played by a player who also does what the lessons point
// at: the first hero's super attack and the second hero's selection.
TEST_P(LessonPlaythrough, IsWonByAPlayerWhoFollowsTheArrows) {
    const levelInfoStuct info = findLevel(GetParam());
    manager->initLevel(info, false);
    ASSERT_EQ(manager->level->getLvlType(), "training");
    manager->startGame();
    for (int frames = 0; !won && frames < secondsAllowed * framesPerSecond; ++frames) {
        if (frames % (5 * framesPerSecond) == 3 * framesPerSecond) {
            manager->useSuperAttack("character-1");
            if (manager->level->characters.count("character-2") != 0) {
                manager->selectCharacter("character-2");
            }
        }
        if (frames % framesBetweenVolleys == 0) {
            shootNearestEnemy();
        }
        frame();
    }
    EXPECT_TRUE(won) << GetParam() << " still runs, wave " << manager->level->waveIndex << " of "
                     << info.waves.size() << ", " << manager->level->enemies.size()
                     << " enemies on the field";
}

INSTANTIATE_TEST_SUITE_P(ShippedCampaign, LessonPlaythrough,
                         testing::Values("level_1", "level_3", "level_6", "level_10", "level_14"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

using MineLesson = CampaignPlaythrough;

// Winning the level that unlocks the mine makes the next ordinary level the mine lesson; a player who
// sets the mine off when its clones stand still wins it, and the lesson is not offered again.
TEST_F(MineLesson, FollowsTheLevelThatUnlocksTheMineAndIsWonByUsingIt) {
    const std::string mineLevel = GameCore::getInstance()->store->getInfoItem("mine").lvlOpening;
    LevelManager::saveCompleteLevel(mineLevel);
    GameCore::getInstance()->store->foreachInCategory("helpers", [](int, const shopItemStruct&) {});
    // The level right after it is a lesson of its own (level 6), so the mine lesson comes one later.
    const levelInfoStuct next = MapLevels().getNextLevel(findLevel(mineLevel).number + 1);
    manager->initLevel(next, false);
    ASSERT_EQ(manager->level->getLvlType(), "training_mine") << next.name;
    manager->startGame();
    for (int frames = 0; !won && frames < secondsAllowed * framesPerSecond; ++frames) {
        if (frames == 5 * framesPerSecond) {
            manager->level->onActivateMine();
            std::vector<long> ids;
            for (const auto& entry : manager->level->enemies) {
                ids.push_back(entry.first);
            }
            for (const long id : ids) {
                manager->enemyIntersectBlockage(id, "mine", true);
            }
        }
        if (frames % framesBetweenVolleys == 0) {
            shootNearestEnemy();
        }
        frame();
    }
    EXPECT_TRUE(won) << next.name;
    EXPECT_FALSE(manager->isTrainingMineAvailable());
}

using GalleryPlaythrough = CampaignPlaythrough;

// A gallery ends when the bombs that get through have felled its hero, and is then recorded as won
// under its own name, found by its number, so that the map shows it won.
TEST_P(GalleryPlaythrough, EndsAndIsRecordedUnderItsOwnName) {
    manager->initBonusLevel(findLevel(GetParam()).number, 1, "character-1");
    manager->startGame();
    for (int frames = 0; !won && frames < secondsAllowed * framesPerSecond; ++frames) {
        frame();
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(LevelManager::checkCompleteLevel(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ShippedCampaign, GalleryPlaythrough, testing::ValuesIn(campaignLevels(true)),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
