/*
 * These tests follow each hero's super attack from the moment it is used to its end, without a
 * level. A HeroRecorder turns the hero's callbacks into lines of text, and stepSeconds moves the
 * game clock, so both the order and the timing of the events can be checked. The item count lives
 * in the stash under the hero's name and must be above zero before useSuperAttack is called.
 */
#include "BattleClock.h"
#include "HeroTestSupport.h"
#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/CharacterHan.h"
#include "game/battle/model/CharacterKsenya.h"
#include "game/battle/model/CharacterLer.h"
#include "game/data/Stash.h"

#include <memory>

namespace {

class CharacterSuperAttackTest : public HeroTest {
protected:
    // Puts the items in the stash under the same name the hero's record is looked up by; pass 0
    // for a hero with nothing to use.
    template <class Hero> std::shared_ptr<Hero> armed(const std::string& name, int items = 1) {
        GameCore::getInstance()->stash->setSuperattackItem(name, items);
        return std::make_shared<Hero>(heroRecord(name));
    }
};

// Han with the quarter rule open to the test.
class ProbedHan : public CharacterHan {
public:
    using CharacterHan::castOnQuarter;
    using CharacterHan::CharacterHan;
};

TEST_F(CharacterSuperAttackTest, CastsOnlyOnTicksThatLandOnANewQuarter) {
    auto han = std::make_shared<ProbedHan>(heroRecord("character-3"));
    // Captured by reference and set before each call, so the handler can log the tick that caused
    // the cast.
    float progress = 0;
    std::vector<float> castAt;
    han->onCastingSuperAttack = [&] { castAt.push_back(progress); };
    // Only the whole part counts: 24.7 is still 24 and does nothing, while 25.3 is 25 and casts.
    // The step to 51 jumps over 50, and that quarter is skipped, not made up later.
    for (float tick : {0.0f, 24.7f, 25.3f, 51.0f, 75.0f, 100.0f}) {
        progress = tick;
        han->castOnQuarter(tick);
    }
    EXPECT_EQ(castAt, (std::vector<float>{0.0f, 25.3f, 75.0f, 100.0f})); // no tick lands on 50
}

TEST_F(CharacterSuperAttackTest, NothingStartsWithoutAnItemOrForADeadHero) {
    auto han = armed<CharacterHan>("character-3", 0);
    HeroRecorder heard(*han);
    EXPECT_EQ(han->useSuperAttack(), 0);
    EXPECT_TRUE(heard.lines.empty());

    GameCore::getInstance()->stash->setSuperattackItem("character-3", 2);
    // The damage is enough to kill him and may itself produce lines, so the record is emptied
    // before the attempt.
    han->obtainDamage(500);
    heard.lines.clear();
    EXPECT_EQ(han->useSuperAttack(), 0);
    EXPECT_TRUE(heard.lines.empty());
    // A refused attack must not cost an item.
    EXPECT_EQ(GameCore::getInstance()->stash->getSuperattackItem("character-3"), 2);
}

TEST_F(CharacterSuperAttackTest, HanCastsFiveWavesOverFourSecondsAndEndsHalfASecondLater) {
    auto han = armed<CharacterHan>("character-3", 2);
    HeroRecorder heard(*han);
    EXPECT_EQ(han->useSuperAttack(), 1);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"items 1", "begin"}));
    // He cannot shoot while the attack is running.
    EXPECT_FALSE(han->spendBullet());
    stepSeconds(4);
    EXPECT_EQ(heard.count("cast"), 5);
    // The attack state ends with the last wave, ahead of the end event, which follows half a
    // second later.
    EXPECT_FALSE(han->inSuperAttack);
    EXPECT_EQ(heard.count("end"), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(heard.lines.back(), "end");
}

TEST_F(CharacterSuperAttackTest, ArsusWindsUpForASecondThenRagesHalvingTheDamageHeTakes) {
    auto arsus = armed<CharacterArsus>("character-1");
    HeroRecorder heard(*arsus);
    arsus->useSuperAttack();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"items 0", "begin", "play with callback 0 rage",
                                                     "setup pose", "stack 0 Pulemet_idle"}));
    arsus->obtainDamage(30);
    // Half of 30 is 15, so 100 falls to 85. The protection already holds during the wind-up,
    // before the first cast.
    EXPECT_EQ(arsus->hp, 85);
    stepSeconds(1);
    EXPECT_EQ(heard.count("cast"), 0);
    stepSeconds(1.6f);
    EXPECT_EQ(heard.count("cast"), 5);
    EXPECT_EQ(heard.lines.back(), "end");
    EXPECT_FALSE(arsus->inSuperAttack);
    arsus->obtainDamage(30);
    // With the rage over, the full 30 counts again: 85 to 55.
    EXPECT_EQ(arsus->hp, 55);
}

TEST_F(CharacterSuperAttackTest, LerQuakesOnceAndMayFireAgainWhenHerAnimationEnds) {
    auto ler = armed<CharacterLer>("character-2");
    HeroRecorder heard(*ler);
    ler->useSuperAttack();
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"items 0", "begin", "cast", "play with callback 1 super"}));
    EXPECT_FALSE(ler->spendBullet());
    // Firing is released by the animation's completion callback, not by the clock; no time has
    // passed since the attack began.
    heard.completion();
    EXPECT_TRUE(ler->spendBullet());
    // The two steps bracket the four-second mark: 399 frames without an end, then two more that
    // bring exactly one.
    stepSeconds(3.99f);
    EXPECT_EQ(heard.count("end"), 0);
    stepSeconds(0.02f);
    EXPECT_EQ(heard.count("end"), 1);
}

TEST_F(CharacterSuperAttackTest, KsenyaOnlyAnnouncesHerHealAndKeepsFiring) {
    auto ksenya = armed<CharacterKsenya>("character-4");
    HeroRecorder heard(*ksenya);
    ksenya->useSuperAttack();
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"items 0", "begin", "play 1 super-s"}));
    EXPECT_FALSE(ksenya->inSuperAttack);
    // Longer than any of the other heroes' attacks above, so a timed end would have shown up by
    // now.
    stepSeconds(5);
    EXPECT_EQ(heard.count("end"), 0); // the scene ends her heal

    ksenya->addSuperAttack();
    EXPECT_EQ(heard.lines.back(), "items 1");
}

} // namespace
