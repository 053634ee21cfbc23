/*
 * Each test starts a lesson by its level number, lets game time run with play, and then acts as
 * the player through the manager. The hooks set in the fixture turn arrows and popups into lines
 * of text in one list, so the order of the hints can be compared as a whole. In the first three
 * lessons and the mine lesson, enemies walk in and are held paused until the player does what is
 * being taught. A respawnTimerId of -1 marks that the ordinary waves have not begun.
 */
#include "BattleTest.h"
#include "game/battle/model/TrainingLevel1.h"
#include "game/battle/model/TrainingLevel2.h"
#include "game/battle/model/TrainingLevel3.h"
#include "game/battle/model/TrainingLevelMine.h"
#include "game/data/LevelProgress.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

namespace {

// What the lessons show the player: arrows, popups and the super-attack counters.
class TrainingLevelTest : public BattleTest {
protected:
    // The hooks are in place before any test body runs, so hints given while a lesson is starting
    // are recorded too.
    void SetUp() override {
        BattleTest::SetUp();
        manager->onArrowByEnemy = [this](long id) {
            shown.push_back("arrow at enemy " + std::to_string(id));
        };
        manager->onClearArrowByEnemy = [this](long id) {
            shown.push_back("clear enemy " + std::to_string(id));
        };
        manager->onArrowBySa = [this](const std::string& hero) { shown.push_back("arrow at sa " + hero); };
        manager->onArrowByCharacter = [this] { shown.push_back("arrow at heroes"); };
        manager->onClearArrowByCharacter = [this] { shown.push_back("clear heroes"); };
        manager->onArrowByMine = [this] { shown.push_back("arrow at mine"); };
        manager->onClearArrowByMine = [this] { shown.push_back("clear mine"); };
        manager->onShowPopupInfoCharacter = [this](const std::string& item) {
            shown.push_back("popup " + item);
        };
        // Only the number of calls matters here; the mine lesson uses it to tell whether a touch
        // led to a shot.
        manager->onInitShotsCharacter = [this](const std::string&, const std::vector<engine::Vec2>&,
                                               const std::string&, const std::string&) { ++volleys; };
    }

    // Call this only while exactly one enemy is on the manager's current level; it reads that
    // level afresh each time.
    std::shared_ptr<Enemy> onlyEnemy() const {
        EXPECT_EQ(manager->level->enemies.size(), 1u);
        return manager->level->enemies.begin()->second;
    }

    static std::string id(const std::shared_ptr<Enemy>& enemy) { return std::to_string(enemy->id); }

    std::vector<std::string> shown;
    int volleys = 0;
};

} // namespace

TEST_F(TrainingLevelTest, LessonOneHoldsTheSoldierUntilTheFirstHitEvenThroughAPause) {
    std::vector<int> items;
    manager->onUpdateProgressSuperAttack = [&](const std::string&, int count) { items.push_back(count); };
    std::vector<std::string> drops;
    manager->onDropBonus = [&](engine::Vec2, const std::string& hero) { drops.push_back(hero); };
    // The cast succeeds only if level number 1 produced a TrainingLevel1, so it checks the choice
    // of class as well as giving access to the lesson.
    const auto lesson =
        std::dynamic_pointer_cast<TrainingLevel1>(start(description("level_1", 1, {{1}}, {1, 2})));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->characters.size(), 1u); // only the first hero takes part
    EXPECT_EQ(items, (std::vector<int>{-1}));
    // Seven seconds let the soldier walk in and reach the point, at least 250 inside the right
    // edge, where the lesson holds it.
    play(7);
    const auto soldier = onlyEnemy();
    EXPECT_TRUE(soldier->paused);
    EXPECT_LE(soldier->position.x, fieldSize.width - 250);
    EXPECT_EQ(shown, (std::vector<std::string>{"popup character-1", "arrow at enemy " + id(soldier)}));

    // Resuming the game must not release an enemy that the lesson itself is holding, nor start the
    // waves.
    manager->pauseGame();
    manager->resumeGame();
    EXPECT_TRUE(soldier->paused);
    EXPECT_EQ(lesson->respawnTimerId, -1);

    // Read before the first hit, so that the later comparison covers everything the soldier brings
    // in.
    const int gold = GameCore::getInstance()->stash->gold;
    manager->hitByEnemy(soldier->id);
    EXPECT_FALSE(soldier->paused);
    EXPECT_EQ(shown.back(), "clear enemy " + id(soldier));
    EXPECT_NE(lesson->respawnTimerId, -1); // the ordinary waves have started
    play(0.5f);
    EXPECT_FALSE(soldier->paused); // never held again
    // These are the second and third hits; by then the soldier has paid its loot once and dropped
    // a single bonus for the only hero taking part.
    manager->hitByEnemy(soldier->id);
    manager->hitByEnemy(soldier->id);
    EXPECT_EQ(GameCore::getInstance()->stash->gold, gold + soldier->loot);
    EXPECT_EQ(drops, (std::vector<std::string>{"character-1"}));
}

TEST_F(TrainingLevelTest, LessonTwoPointsAtTheSuperAttackAndItsUseStartsTheWaves) {
    auto stash = GameCore::getInstance()->stash;
    const auto lesson =
        std::dynamic_pointer_cast<TrainingLevel2>(start(description("level_3", 3, {{1}}, {1, 2})));
    ASSERT_TRUE(lesson);
    // The lesson stocks the hero itself, so there is something to use when the arrow points at it.
    EXPECT_EQ(stash->getSuperattackItem("character-1"), 4);
    EXPECT_EQ(lesson->enemies.size(), 2u);
    play(7);
    EXPECT_EQ(shown, (std::vector<std::string>{"arrow at sa character-1"}));
    EXPECT_TRUE(lesson->lessonStarted);
    EXPECT_EQ(lesson->respawnTimerId, -1);

    // Using the attack takes one of the four items and is also what sets the waves going.
    manager->useSuperAttack("character-1");
    EXPECT_TRUE(lesson->superAttackUsed);
    EXPECT_EQ(stash->getSuperattackItem("character-1"), 3);
    EXPECT_NE(lesson->respawnTimerId, -1);

    // Choosing the other hero removes the arrow at the heroes. The loop below covers all enemies
    // present, since the waves are already running.
    manager->selectCharacter("character-2");
    EXPECT_EQ(shown.back(), "clear heroes");
    for (const auto& [enemyId, enemy] : lesson->enemies) {
        EXPECT_FALSE(enemy->paused);
    }
    EXPECT_EQ(lesson->getSelectCharacterName(), "character-2");
}

TEST_F(TrainingLevelTest, LessonThreeIgnoresHitsUntilTheSecondHeroIsChosen) {
    const auto lesson =
        std::dynamic_pointer_cast<TrainingLevel3>(start(description("level_6", 6, {{1}, {1}}, {1, 2})));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(GameCore::getInstance()->stash->getSuperattackItem("character-2"), 4);
    play(5);
    const auto soldier = onlyEnemy();
    EXPECT_TRUE(soldier->paused);
    EXPECT_EQ(shown, (std::vector<std::string>{"arrow at heroes"}));
    // While the lesson waits for the second hero, a hit takes nothing off: currentHp stays at the
    // full hp.
    manager->hitByEnemy(soldier->id);
    EXPECT_EQ(soldier->currentHp, soldier->hp);

    // This one choice frees the soldier, swaps the arrow at the heroes for the one at the super
    // attack, and brings the first wave.
    manager->selectCharacter("character-2");
    EXPECT_FALSE(soldier->paused);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"arrow at heroes", "clear heroes", "arrow at sa character-2"}));
    EXPECT_EQ(lesson->enemies.size(), 2u); // the first wave comes beside the one soldier
    // The same call that did nothing before now costs the soldier 10.
    manager->hitByEnemy(soldier->id);
    EXPECT_EQ(soldier->currentHp, soldier->hp - 10);

    // The last hint is still the arrow at character-2's super attack; the check does not depend on
    // whether another line was added.
    manager->onSaAvtivated();
    EXPECT_EQ(shown.back(), "arrow at sa character-2");
}

TEST_F(TrainingLevelTest, LessonsFourAndFiveStockTheNewHeroPlaceTheHelpersAndStartTheWavesAtOnce) {
    LevelProgress::saveComplete("level_4"); // unlocks the mine with its first step: 2 mines
    // The callback is empty, so the call matters only for what the walk through the category does;
    // it comes before the lessons that place helpers.
    GameCore::getInstance()->store->foreachInCategory("helpers", [](int, const shopItemStruct&) {});
    const std::pair<int, std::string> lessons[] = {{10, "character-3"}, {14, "character-4"}};
    for (const auto& [number, hero] : lessons) {
        std::vector<std::string> helpers;
        // The hook is set again on each pass because it captures that pass's own helpers list by
        // reference.
        manager->onInitBlockage = [&](engine::Vec2, const std::string& helper, int ordinal) {
            helpers.push_back(helper + " " + std::to_string(ordinal));
        };
        const auto level = start(description("level_" + std::to_string(number), number, {{1}}, {1, 2, 3, 4}));
        EXPECT_EQ(level->getLvlType(), "training");
        // Two mines give two calls, each with ordinal 1, rather than one call with 2.
        EXPECT_EQ(helpers, (std::vector<std::string>{"mine 1", "mine 1"}));
        EXPECT_EQ(GameCore::getInstance()->stash->getSuperattackItem(hero), 4);
        // No time has been played yet, so the first wave was started by the lesson's own start.
        EXPECT_EQ(level->waveIndex, 1);
        // The running level is stopped and a frame is stepped before the next pass starts another
        // one.
        manager->stopGame();
        frame();
    }
}

TEST_F(TrainingLevelTest, TheMineLessonLocksInputUntilTheMineIsUsedAndSparesFlyers) {
    LevelProgress::saveComplete("level_4"); // unlocks the mine
    GameCore::getInstance()->store->foreachInCategory("helpers", [](int, const shopItemStruct&) {});
    std::vector<std::string> blockages;
    manager->onInitBlockage = [&](engine::Vec2 at, const std::string& helper, int count) {
        blockages.push_back(helper + " " + std::to_string(count) + " at " +
                            std::to_string(static_cast<int>(at.x)) + "," +
                            std::to_string(static_cast<int>(at.y)));
    };
    const auto lesson = std::dynamic_pointer_cast<TrainingLevelMine>(start(description("level_8", 8, {{1}})));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(blockages, (std::vector<std::string>{"mine 1 at 1770,450"}));
    EXPECT_EQ(lesson->enemies.size(), 3u);
    // The count is remembered rather than fixed, because the check is only that the locked attempt
    // spends nothing.
    const int items = GameCore::getInstance()->stash->getSuperattackItem("character-1");

    play(6);
    // A touch, a super attack and a release are all ignored while input is locked: no volley, no
    // spent item, and no hint beyond the arrow at the mine.
    manager->beginTouchEvent({900, 400});
    manager->useSuperAttack("character-1");
    manager->endTouchEvent();
    EXPECT_EQ(volleys, 0);
    EXPECT_EQ(GameCore::getInstance()->stash->getSuperattackItem("character-1"), items);
    EXPECT_EQ(shown, (std::vector<std::string>{"arrow at mine"}));
    for (const auto& [enemyId, clone] : lesson->enemies) {
        EXPECT_TRUE(clone->paused);
        EXPECT_LE(clone->position.x, fieldSize.width - 200);
    }

    // Taken before the flyer is placed, so the first entry is certain to be one of the lesson's
    // three clones.
    const auto clone = lesson->enemies.begin()->second;
    // The flyer stands exactly on the mine's point, so distance cannot be why it is spared.
    const auto flyer = place(*lesson, "enemy-6", {1770, 450});
    EXPECT_FALSE(manager->enemyIntersectBlockage(flyer->id, "mine", true));
    EXPECT_EQ(flyer->currentHp, flyer->hp);
    // The result tells whether the contact counted: true for the walking clone, which loses 160,
    // and false for the flyer above.
    EXPECT_TRUE(manager->enemyIntersectBlockage(clone->id, "mine", true));
    EXPECT_EQ(clone->currentHp, clone->hp - 160);

    // Once the mine is used, the clones move again and the touch that was ignored earlier fires
    // one volley.
    lesson->onActivateMine();
    EXPECT_EQ(shown.back(), "clear mine");
    EXPECT_FALSE(clone->paused);
    manager->beginTouchEvent({900, 400});
    manager->endTouchEvent();
    EXPECT_EQ(volleys, 1);
}
