/*
 * Drives four hero classes through shop bonuses, firing, recharging, damage, death and rebirth on
 * a clock that the cases step by hand. A case builds a hero from a record and acts on it; where
 * the signals matter, it attaches a HeroRecorder before the first action and then compares the
 * hero's fields with the volleys and text lines collected. Bursts and recharges advance through
 * stepSeconds, so a check can sit just before or just after the moment something is due.
 */
#include "BattleClock.h"
#include "HeroTestSupport.h"
#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/CharacterHan.h"
#include "game/battle/model/CharacterKsenya.h"
#include "game/battle/model/CharacterLer.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using CharacterTest = HeroTest;

template <class Hero> std::shared_ptr<Hero> make(const characterInfoStruct& info) {
    return std::make_shared<Hero>(info);
}

TEST_F(CharacterTest, AddsTheShopBonusesToItsOwnCopyOfTheRecord) {
    setShopValue("character-3", "holder", 5);
    setShopValue("character-3", "damage", 2);
    setShopValue("sa-3", "pointSaPerKilling", 1); // no longer sold: kills charge nothing
    setShopValue("sa-3", "saValueToUsing", 30);
    auto han = make<CharacterHan>(heroRecord("character-3"));
    EXPECT_EQ(han->weapon.holder, 15);
    EXPECT_EQ(han->bullets, 15);
    EXPECT_EQ(han->weapon.damage, 9);
    // The bonus reaches the hero's own info as well, but in entry 0 alone: that one goes from 10
    // to 15 while entry 1 keeps its 10.
    EXPECT_EQ(han->info.weapons[0].holder, 15);
    EXPECT_EQ(han->info.weapons[1].holder, 10);
    EXPECT_EQ(han->info.pointSaPerKilling, 0) << "the catalog's value, no shop bonus";
    EXPECT_EQ(han->getValueSuperAttack(), 80);
    EXPECT_EQ(han->hp, 100);
    EXPECT_EQ(han->getIdleAnimation(), "idle");

    // The second call starts from the raised values: holder 15 + 5 = 20 and damage 9 + 2 = 11,
    // which doubleDamage turns into the 22 checked below.
    han->initWeapon(0); // the bonuses are added once more
    EXPECT_EQ(han->weapon.holder, 20);
    han->doubleDamage = true;
    EXPECT_EQ(han->getDamageHit(), 22);
}

TEST_F(CharacterTest, IsNeverBuiltWithoutAWeapon) {
    characterInfoStruct unarmed = heroRecord("character-2");
    unarmed.weapons.clear();
    // The constructor itself throws, so a hero with an empty weapon list never exists, not even
    // for a moment.
    EXPECT_THROW(CharacterLer{unarmed}, std::invalid_argument);
}

TEST_F(CharacterTest, RefillsTheHolderOnlyAfterTheRechargeTimeWithoutFiring) {
    auto ler = make<CharacterLer>(heroRecord("character-2", 10, 2));
    HeroRecorder heard(*ler);
    ler->beginTouchEvent({500, 300});
    // 300 steps of 0.01 s cap the wait at 3 s, so a hero that stops firing fails the assertion
    // below instead of hanging the test. The short steps also let the touch end right after the
    // fifth volley, before a sixth can spend a bullet.
    for (int frame = 0; frame < 300 && heard.volleys.size() < 5; ++frame) {
        stepSeconds(0.01f);
    }
    ler->endTouchEvent();
    ASSERT_EQ(heard.volleys.size(), 5u);
    EXPECT_EQ(ler->bullets, 5);
    EXPECT_TRUE(ler->recharging);

    heard.lines.clear();
    // The recharge time in the record is 2 s. This step ends just short of it and the later 0.03 s
    // goes just past it, to 2.01 s.
    stepSeconds(1.98f);
    EXPECT_EQ(ler->bullets, 5);
    std::vector<int> recharge; // only the recharge bar moves meanwhile, and only upwards
    for (const std::string& line : heard.lines) {
        ASSERT_EQ(line.substr(line.size() - 2), " 1");
        // For "holder 45 1" the first seven characters are cut off and stoi stops at the next
        // space, which leaves 45.
        recharge.push_back(std::stoi(line.substr(7)));
    }
    ASSERT_GT(recharge.size(), 150u);
    EXPECT_TRUE(std::is_sorted(recharge.begin(), recharge.end()));
    EXPECT_GT(recharge.back(), 95);

    stepSeconds(0.03f);
    EXPECT_EQ(ler->bullets, 10);
    EXPECT_FALSE(ler->recharging);
    // On the refill the holder gauge jumps to 100 and the recharge bar then falls back to 0. The
    // size assertion above guarantees that end() - 2 is inside the vector.
    EXPECT_EQ(std::vector<std::string>(heard.lines.end() - 2, heard.lines.end()),
              (std::vector<std::string>{"holder 100 2", "holder 0 1"}));
}

TEST_F(CharacterTest, HoldsAVolleyOfScatteredPointsInsideTheEllipse) {
    auto ksenya = make<CharacterKsenya>(heroRecord("character-4", 10, 2, 6));
    HeroRecorder heard(*ksenya);
    ksenya->initShot({500, 300});
    ASSERT_EQ(heard.volleys.size(), 1u);
    // Six points cost one bullet, so the gauge shows 9 of 10, or 90 percent.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"holder 90 2", "shots 6 gun attack_W1"}));
    for (engine::Vec2 p : heard.volleys[0]) {
        // Dividing by the half-axes 30 and 20 turns the ellipse into a unit circle: the point
        // (515, 310) gives 0.5 and 0.5, and a sum of squares of 0.5. The extra 0.0001 absorbs
        // float rounding at the rim.
        const float dx = (p.x - 500) / 30, dy = (p.y - 300) / 20;
        EXPECT_LE(dx * dx + dy * dy, 1.0001f);
    }
}

TEST_F(CharacterTest, WithoutAHolderItFiresForeverAndNeverReportsTheHolder) {
    auto ler = make<CharacterLer>(heroRecord("character-2", 2));
    ler->usesHolder = false;
    HeroRecorder heard(*ler);
    ler->beginTouchEvent({500, 300});
    stepSeconds(3);
    ler->endTouchEvent();
    EXPECT_GE(heard.volleys.size(), 9u);
    EXPECT_EQ(heard.startingWith("holder"), 0);
    EXPECT_EQ(ler->bullets, 2);
    EXPECT_EQ(ler->rechargeTimerId, -1);
}

TEST_F(CharacterTest, HanSpendsABulletPerAttemptWhileLocked) {
    auto han = make<CharacterHan>(heroRecord("character-3", 10, 2, 3));
    HeroRecorder heard(*han);
    han->initShot({500, 300});
    EXPECT_TRUE(han->shotLock);
    // Attempts made under the lock fire nothing but still cost a bullet: three calls take 10 down
    // to 7 with one volley heard.
    han->initShot({500, 300});
    han->initShot({500, 300});
    EXPECT_EQ(heard.volleys.size(), 1u);
    EXPECT_EQ(han->bullets, 7);
    han->shotLock = false; // the level's endAttackCharacter
    han->initShot({500, 300});
    EXPECT_EQ(heard.volleys.size(), 2u);
    EXPECT_EQ(heard.count("shots 3 gun attack"), 2);
}

TEST_F(CharacterTest, ArsusFiresAFiveShotBurstForOneBullet) {
    auto arsus = make<CharacterArsus>(heroRecord("character-1", 10, 2, 5));
    HeroRecorder heard(*arsus);
    arsus->initShot({500, 300});
    EXPECT_EQ(heard.volleys.size(), 1u);
    // Shots fall at 0, 0.1, 0.2 and 0.3 s, hence four by now. The fifth is due at 0.4 s, and
    // running on to 0.65 s shows that no sixth follows.
    stepSeconds(0.35f);
    EXPECT_EQ(heard.volleys.size(), 4u); // one every 0.1 s
    stepSeconds(0.3f);
    EXPECT_EQ(heard.volleys.size(), 5u);
    for (const auto& volley : heard.volleys) {
        EXPECT_EQ(volley.size(), 1u);
    }
    EXPECT_EQ(arsus->bullets, 9);
    std::vector<std::string> burst; // without the recharge bar's progress
    for (const std::string& line : heard.lines) {
        if (line.compare(0, 6, "holder") != 0) {
            burst.push_back(line);
        }
    }
    EXPECT_EQ(std::vector<std::string>(burst.end() - 3, burst.end()),
              (std::vector<std::string>{"shots 1 gun Pulemet_atack", "clear 1", "setup pose"}));
    EXPECT_EQ(heard.count("shots 1 gun Pulemet_atack"), 5);
}

TEST_F(CharacterTest, ArsusBurstEndsAfterOneShotForAWeaponThatNamesNone) {
    auto arsus = make<CharacterArsus>(heroRecord("character-1", 10, 2, 0));
    HeroRecorder heard(*arsus);
    arsus->initShot({500, 300});
    stepSeconds(1);
    // A count of 0 does not cancel the opening shot; the burst closes right after it, and closes
    // once.
    EXPECT_EQ(heard.volleys.size(), 1u);
    EXPECT_EQ(heard.count("clear 1"), 1);
}

TEST_F(CharacterTest, AnOverkillReportsANegativePercentageAndOneDeath) {
    struct Case {
        const char* name;
        // std::function is needed because make<CharacterArsus> returns a shared_ptr to the derived
        // class; a plain function pointer with a shared_ptr<Character> result would not accept it.
        std::function<std::shared_ptr<Character>(const characterInfoStruct&)> make;
        const char* death;
    };
    const Case cases[] = {
        {"character-1", make<CharacterArsus>, "death_Pulemet"},
        {"character-2", make<CharacterLer>, "dead"},
        {"character-3", make<CharacterHan>, "dead"},
        {"character-4", make<CharacterKsenya>, "death"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = c.make(heroRecord(c.name));
        HeroRecorder heard(*hero);
        // From 100 hit points this hit reports -50, and the stored value then goes back to 0. That
        // is why the next 30 reports -30 and not -80, and death is not announced again.
        hero->obtainDamage(150);
        hero->obtainDamage(30);
        EXPECT_EQ(heard.lines,
                  (std::vector<std::string>{"hp -50", std::string("destroyed ") + c.death, "hp -30"}));
        EXPECT_TRUE(hero->dead);
        EXPECT_FALSE(hero->spendBullet());
        hero->setSelect(true);
        EXPECT_FALSE(hero->selected);
    }
}

TEST_F(CharacterTest, DeathStopsTheFireAndRebornRestoresEverything) {
    auto ler = make<CharacterLer>(heroRecord("character-2"));
    HeroRecorder heard(*ler);
    ler->beginTouchEvent({500, 300});
    ler->obtainDamage(100);
    // Taken after the death, so the check holds however many volleys the touch had already fired.
    const size_t volleys = heard.volleys.size();
    stepSeconds(1);
    EXPECT_EQ(heard.volleys.size(), volleys);
    EXPECT_EQ(ler->bullets, 9); // a dead hero's recharge never refills

    heard.lines.clear();
    ler->reborn();
    EXPECT_FALSE(ler->dead);
    EXPECT_EQ(ler->hp, 100);
    EXPECT_EQ(ler->bullets, 10);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"hp 100", "holder 100 2", "holder 0 1", "clear 1",
                                                     "clear 0", "setup pose", "play 0 idle1"}));
    // Healing is capped at the full 100.
    ler->addHp(50);
    EXPECT_EQ(ler->hp, 100);
}

TEST_F(CharacterTest, TheLargestDamageTakenTwiceLeavesNoHitPointsWithoutWrapping) {
    auto hero = make<CharacterArsus>(heroRecord("character-1"));
    HeroRecorder heard(*hero);
    hero->obtainDamage(INT_MAX);
    // This hit computes 0 - INT_MAX, which still fits an int because the first one left 0 behind.
    // Starting from a negative remainder, the subtraction would overflow.
    hero->obtainDamage(INT_MAX);
    EXPECT_TRUE(hero->dead);
    EXPECT_EQ(hero->hp, 0);
    // With position 0, rfind can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(heard.lines.front().rfind("hp -", 0), 0u); // an overkill, as low as an int goes
}

} // namespace
