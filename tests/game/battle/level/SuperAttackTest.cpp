/*
 * These tests run super attacks on a standalone level without any scene: beginSA opens an attack,
 * castingSA delivers one wave, and endSA closes it. The fixture records the id of each struck
 * enemy, so a test can check both who was hit and in which order, and then compare health, stun
 * and timer state. The last test goes through the manager instead and follows the item counts kept
 * in the stash.
 */
#include "BattleTest.h"
#include "game/data/Stash.h"

#include <algorithm>

namespace {

class SuperAttackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        level = standalone(description("level_30", 30, {{1}}, {1, 2, 3, 4}));
        // The hook only notes the id; the level still takes the health off, as the currentHp
        // checks show.
        level->onHitByEnemy = [this](const std::string&, long id) { struck.push_back(id); };
    }

    // Enemies inside the field at these x, in id order.
    std::vector<long> enemiesAt(std::vector<float> xs) {
        // Ids follow the order of xs, not the order on screen, so ids[i] belongs to xs[i].
        std::vector<long> ids;
        for (const float x : xs) {
            ids.push_back(place(*level, "enemy-1", {x, 300})->id);
        }
        return ids;
    }

    std::shared_ptr<Level> level;
    std::vector<long> struck;
};

} // namespace

TEST_F(SuperAttackTest, ThreeEnemiesAreStruckLeftToRightThenANewRoundStarts) {
    const auto ids = enemiesAt({700, 300, 500});
    level->beginSA("character-1");
    for (int wave = 0; wave < 5; ++wave) {
        level->castingSA("character-1");
    }
    // ids[1] stands at 300, ids[2] at 500 and ids[0] at 700, so three waves go left to right;
    // waves four and five begin the next round at 300 again.
    EXPECT_EQ(struck, (std::vector<long>{ids[1], ids[2], ids[0], ids[1], ids[2]}));
    EXPECT_EQ(level->enemies.at(ids[1])->currentHp, 30 - 2 * 10);
}

TEST_F(SuperAttackTest, SixEnemiesGiveFiveDifferentTargetsAndOffScreenEnemiesAreNeverChosen) {
    const auto ids = enemiesAt({100, 200, 300, 400, 500, 600});
    const long outside = place(*level, "enemy-1", {fieldSize.width + 10, 300})->id;
    level->beginSA("character-3");
    for (int wave = 0; wave < 5; ++wave) {
        level->castingSA("character-3");
    }
    EXPECT_EQ(struck, (std::vector<long>{ids[0], ids[1], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(std::count(struck.begin(), struck.end(), outside), 0);

    // Five enemies, all struck: a round restarts only below five, so nothing more is struck.
    level->enemies.erase(outside);
    // With this one and the outside enemy gone, exactly the five struck enemies remain, which is
    // the boundary the next cast tests.
    level->enemies.erase(ids[5]);
    level->castingSA("character-3");
    EXPECT_EQ(struck.size(), 5u);

    // Character-3 stuns at once and strikes 0.3 s later.
    EXPECT_TRUE(level->enemies.at(ids[0])->stunned);
    EXPECT_EQ(level->enemies.at(ids[0])->currentHp, 30);
    play(0.3f);
    EXPECT_EQ(level->enemies.at(ids[0])->currentHp, 20);
    level->endSA("character-3");
    EXPECT_FALSE(level->enemies.at(ids[0])->stunned);
}

TEST_F(SuperAttackTest, TheQuakeStunsAndStrikesWalkersButNotFlyersAndHoldsTheWaves) {
    level->battlefieldSize = fieldSize;
    level->initRespawnEnemies();
    // Only the two enemies placed below should be on the field, whatever the wave set-up has
    // added.
    level->enemies.clear();
    const auto walker = place(*level, "enemy-1", {800, 300});
    const auto flyer = place(*level, "enemy-6", {900, 500});

    // For this hero beginSA alone stuns and strikes; no castingSA call is needed.
    level->beginSA("character-2");
    EXPECT_TRUE(walker->stunned);
    EXPECT_EQ(walker->currentHp, 20);
    EXPECT_FALSE(flyer->stunned);
    EXPECT_EQ(flyer->currentHp, 30);
    EXPECT_TRUE(TimerManager::getInstance()->getTimer(level->respawnTimerId)->paused);

    level->endSA("character-2");
    EXPECT_FALSE(walker->stunned);
    EXPECT_FALSE(TimerManager::getInstance()->getTimer(level->respawnTimerId)->paused);
}

TEST_F(SuperAttackTest, TheHealOfFourHeroesGivesEachFourTimesTheValueCappedAtTheMaximum) {
    std::vector<std::string> healed;
    // The hook runs once per hero inside beginSA, and each run calls endSA, so the heal is applied
    // four times. Character-1 goes from 50 to 90 in steps of 10, while character-2 would pass 100
    // from 80 and stops there.
    level->onHealCharacter = [&](const std::string& hero) {
        healed.push_back(hero);
        level->endSA("character-4"); // the scene's heal arrives
    };
    level->characters.at("character-1")->obtainDamage(50);
    level->characters.at("character-2")->obtainDamage(20);

    level->beginSA("character-4");

    EXPECT_EQ(healed, (std::vector<std::string>{"character-1", "character-2", "character-3", "character-4"}));
    EXPECT_EQ(level->characters.at("character-1")->hp, 90);
    EXPECT_EQ(level->characters.at("character-2")->hp, 100);
    EXPECT_EQ(level->characters.at("character-4")->hp, 100);
}

TEST_F(SuperAttackTest, ItemsAreSpentByTheHeroAndGrantedByTheOfferAndByBonuses) {
    auto stash = GameCore::getInstance()->stash;
    std::vector<int> shown;
    manager->onUpdateProgressSuperAttack = [&](const std::string&, int count) { shown.push_back(count); };
    manager->activateSuperAttack(); // before any request: nothing
    manager->initLevel(description("level_30", 30, {{1}}, {1, 2}), false);
    stash->setSuperattackItem("character-2", 1);

    manager->useSuperAttack("character-2");
    EXPECT_EQ(stash->getSuperattackItem("character-2"), 0);
    manager->useSuperAttack("character-2"); // none left: nothing starts, but the hero is remembered
    manager->activateSuperAttack();
    EXPECT_EQ(stash->getSuperattackItem("character-2"), 1);
    manager->useBonus("character-1");
    EXPECT_EQ(stash->getSuperattackItem("character-1"), 1);
    // The counts come from the first use (1 to 0), the activation (0 to 1) and the bonus for
    // character-1; the refused second use reports nothing.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1}));
}
