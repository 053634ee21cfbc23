/*
 * Plays the bonus gallery on its real scene: rockets fly at the hero, shots down them, and downed
 * rockets may drop money to tap. Tests call startGallery(), launch rockets through the scene's own
 * entry point and fire with shotsSimpleBullet or checkHitOnBomb, then read the scene's rockets,
 * bonuses and score. Setting bonusChance to 0 or 1 takes the luck out of the drops. Later tests
 * follow the way out: pause, the result popup, leaving for the map, a whole game by the
 * autoplayer, and the keys.
 */
#include "game/battle/scene/BonusGameScene.h"

#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BonusAutoplayer.h"
#include "game/battle/scene/CollectFlight.h"
#include "game/battle/scene/SceneControls.h"
#include "game/data/Stash.h"
#include "game/popup/Navigation.h"
#include "tests/game/battle/scene/BattleSceneTest.h"

#include <gtest/gtest.h>

namespace {

// The first gallery of the campaign, played on the real scene and layouts.
class BonusGameSceneTest : public BattleSceneTest {
protected:
    // Sets up an ordinary level first and the bonus level over it. The scene is kept in `gallery`;
    // the base fixture's `scene` stays null, so helpers that use it, such as placeEnemy, don't
    // work here.
    BonusGameScene& startGallery() {
        manager->initLevel(description({1}), false);
        manager->initBonusLevel(9, 0, "");
        gallery =
            harness.start(std::make_unique<BonusGameScene>(std::make_unique<RecordingDialogs>(dialogs)));
        return *gallery;
    }

    // A rocket launched now from `from`, as the model launches them.
    engine::SkeletonAnimation* launch(engine::Vec2 from) {
        // The call returns no rocket, so the new one is looked for by its start point. That exact
        // comparison holds because no frame has moved it yet. With two rockets at one point the
        // last in map order is returned, whichever was launched later; without a match the result
        // is null.
        gallery->initShotsEnemy({from});
        engine::SkeletonAnimation* newest = nullptr;
        for (auto& [rocket, shotDown] : gallery->rockets) {
            if (rocket->position() == from) {
                newest = rocket;
            }
        }
        return newest;
    }

    // Built on rocketRect, the drawn size that hits are tested against, so a shot at this point
    // lands on the rocket.
    engine::Vec2 centre(const engine::Node& rocket) const {
        const engine::Rect rect = BonusGameScene::rocketRect(rocket);
        return {rect.minX() + rect.size.width * 0.5f, rect.minY() + rect.size.height * 0.5f};
    }

    // The texts of every label named `name` under `root`, depth first.
    static std::vector<std::string> textsNamed(const engine::Node& root, const std::string& name) {
        // A child comes before its own descendants and siblings keep their order, so what was
        // added to the scene last, such as a popup, stands last in the list.
        std::vector<std::string> texts;
        for (const auto& child : root.children()) {
            if (const auto* label = dynamic_cast<const engine::TextLabel*>(child.get());
                label != nullptr && child->name() == name) {
                texts.push_back(label->text());
            }
            for (const std::string& text : textsNamed(*child, name)) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    // The same walk as textsNamed, but for sprites and their picture paths.
    static std::vector<std::string> spritesNamed(const engine::Node& root, const std::string& name) {
        std::vector<std::string> pictures;
        for (const auto& child : root.children()) {
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                sprite != nullptr && child->name() == name) {
                pictures.push_back(sprite->picture());
            }
            for (const std::string& picture : spritesNamed(*child, name)) {
                pictures.push_back(picture);
            }
        }
        return pictures;
    }

    // Owned by the harness; replaced by each startGallery().
    BonusGameScene* gallery = nullptr;
};

} // namespace

// 150 frames are 2.5 s, enough for the 2 s flight. The 120 after them would show further damage if
// the rocket stayed in the map and hit again.
TEST_F(BonusGameSceneTest, ARocketReachingTheHeroExplodesOnceAndHitsTheHeroOnce) {
    BonusGameScene& scene = startGallery();
    const int hpBefore = scene.levelManager->level->getSelectCharacter()->hp;
    launch({1500, 500});
    harness.stepFrames(150); // more than the 2 s flight
    const int hpAfter = scene.levelManager->level->getSelectCharacter()->hp;
    EXPECT_LT(hpAfter, hpBefore);
    EXPECT_TRUE(scene.rockets.empty());
    harness.stepFrames(120);
    EXPECT_EQ(scene.levelManager->level->getSelectCharacter()->hp, hpAfter); // one hit, not one per frame
}

TEST_F(BonusGameSceneTest, ATracerOverTwoRocketsAtOnePointDownsOnlyTheFirstInMapOrder) {
    BonusGameScene& scene = startGallery();
    engine::SkeletonAnimation* first = launch({1500, 500});
    engine::SkeletonAnimation* second = launch({1500, 500});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // No bonus may drop, so the hit leaves nothing but the explosion.
    scene.bonusChance = 0;
    EXPECT_TRUE(scene.checkHitOnBomb(centre(*first)));
    // The map is keyed by the rocket's pointer, whose order need not be the launch order, so the
    // test asks for begin() and not for `first`. A hit marks and hides the rocket but leaves it in
    // the map for now, which is why both entries can still be read.
    const auto* downed = scene.rockets.begin()->first;
    EXPECT_TRUE(scene.rockets.begin()->second);
    EXPECT_FALSE(std::next(scene.rockets.begin())->second);
    EXPECT_FALSE(downed->isVisible());
    EXPECT_EQ(scene.explosions.size(), 1u);
}

TEST_F(BonusGameSceneTest, ARocketIsHitWithinItsDrawnSizeOnly) {
    BonusGameScene& scene = startGallery();
    engine::SkeletonAnimation* rocket = launch({1500, 500});
    ASSERT_NE(rocket, nullptr);
    const engine::Rect drawn = BonusGameScene::rocketRect(*rocket);
    EXPECT_NEAR(drawn.size.width, rocket->data().width(), 0.01f);
    EXPECT_LT(drawn.size.width, 400); // not the data size × 9
    // The miss, 30 to the right of the edge, is tried before the hit 2 inside it: a rocket already
    // down would refuse the point for another reason.
    EXPECT_FALSE(scene.checkHitOnBomb({drawn.maxX() + 30, drawn.minY() + drawn.size.height * 0.5f}));
    EXPECT_TRUE(scene.checkHitOnBomb({drawn.maxX() - 2, drawn.minY() + drawn.size.height * 0.5f}));
    // Once down it is not hit again, and the per-frame check skips it.
    EXPECT_FALSE(scene.checkHitOnBomb(centre(*rocket)));
    // The frame's own check is what takes a downed rocket out of the map.
    harness.stepFrames(1);
    EXPECT_TRUE(scene.rockets.empty());
}

// The chances 0 and 1 make the draw certain, so the test does not depend on the seed.
TEST_F(BonusGameSceneTest, TheBonusChanceDecidesWhetherADownedRocketDropsABonus) {
    for (const float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        BonusGameScene& scene = startGallery();
        scene.bonusChance = chance;
        // Five rockets at heights 300, 380 and so on to 620, each shot before the next is
        // launched. The gallery is new for each chance, so the count starts from none.
        for (int i = 0; i < 5; ++i) {
            engine::SkeletonAnimation* rocket = launch({1500, 300.0f + 80 * i});
            scene.shotsSimpleBullet({centre(*rocket)}, {400, 500});
        }
        EXPECT_EQ(scene.bonusNodes.size(), chance == 0 ? 0u : 5u);
    }
}

// Both taps come before the next frame, the moment when a bonus could be paid twice; the money
// must grow by 10 and not by 20.
TEST_F(BonusGameSceneTest, ACollectedBonusCreditsMoneyOnceAndTheScoreShowsIt) {
    BonusGameScene& scene = startGallery();
    scene.bonusChance = 1;
    engine::SkeletonAnimation* rocket = launch({1500, 500});
    scene.shotsSimpleBullet({centre(*rocket)}, {400, 500});
    ASSERT_EQ(scene.bonusNodes.size(), 1u);
    const int money = GameCore::getInstance()->stash->money;
    engine::Node* button = findControl(scene.bonusNodes.begin()->second, "btnBonus");
    ASSERT_NE(button, nullptr);
    harness.tapAt(centreOf(*button));
    harness.tapAt(centreOf(*button)); // the second touch finds it gone
    harness.stepFrames(1);
    EXPECT_EQ(GameCore::getInstance()->stash->money, money + 10);
    EXPECT_TRUE(scene.bonusNodes.empty());
    EXPECT_EQ(scene.collected, 10);
    EXPECT_NE(harness.text("labelScore").find("10"), std::string::npos);
}

TEST_F(BonusGameSceneTest, CollectedMoneyChimesAndFliesToTheScore) {
    // Set up before the gallery, so the recording engine is already in place when the scene plays
    // its sounds.
    RecordedSounds sounds;
    BonusGameScene& scene = startGallery();
    scene.bonusChance = 1;
    scene.shotsSimpleBullet({centre(*launch({1500, 500}))}, {400, 500});
    ASSERT_EQ(scene.bonusNodes.size(), 1u);
    harness.tapAt(centreOf(*findControl(scene.bonusNodes.begin()->second, "btnBonus")));
    EXPECT_EQ(sounds.count("coin_collect"), 1);
    // Looked up as a direct child of the scene, so it can be found although the bonus itself has
    // been collected.
    engine::Node* flight = scene.childByName(CollectFlight::name);
    ASSERT_NE(flight, nullptr);
    // After exactly the flight's length the picture must be over the score label, within 2 units.
    harness.stepSeconds(CollectFlight::flightSeconds);
    EXPECT_LT(centreOf(*flight).distance(harness.centreOf("labelScore")), 2.0f);
}

// A bonus ages by the wall clock, which the test moves by hand; the single frames just let the
// scene look at it. It is still there after 2 s and gone after 3 s.
TEST_F(BonusGameSceneTest, AnUncollectedBonusGoesAfterThreeSeconds) {
    BonusGameScene& scene = startGallery();
    scene.bonusChance = 1;
    scene.shotsSimpleBullet({centre(*launch({1500, 500}))}, {400, 500});
    ASSERT_EQ(scene.bonusNodes.size(), 1u);
    harness.clock().advance(2);
    harness.stepFrames(1);
    EXPECT_EQ(scene.bonusNodes.size(), 1u);
    harness.clock().advance(1);
    harness.stepFrames(1);
    EXPECT_TRUE(scene.bonusNodes.empty());
}

TEST_F(BonusGameSceneTest, MagazineIconsSitAtWholeStepsAndNoneForTheGallerysEndlessMagazine) {
    BonusGameScene& scene = startGallery();
    engine::Node* holder = findControl(scene.heroPlace, "holderPlace");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 0u); // the gallery's hero never reloads: no hundred icons
    scene.updateHolderCharacter(3);
    ASSERT_EQ(holder->childCount(), 3u);
    // The width loses its fraction so that icons sit on whole units: a box 20.6 wide would give
    // steps of 25, with icons at 25, 50 and 75.
    const int width = static_cast<int>(findControl(holder->children()[0].get(), "box")->contentSize().width);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(holder->children()[i]->position().x, static_cast<float>((i + 1) * (width + 5)));
    }
    // Zero takes the icons away again, so each update replaces the row and does not add to it.
    scene.updateHolderCharacter(0);
    EXPECT_EQ(holder->childCount(), 0u);
}

// The label is first shown with a 2, so that being hidden at 0 is a change and not its initial
// state.
TEST_F(BonusGameSceneTest, TheCountdownHidesAtZero) {
    BonusGameScene& scene = startGallery();
    scene.updateStartTimer(2);
    EXPECT_TRUE(harness.isVisible("labelTimer"));
    EXPECT_EQ(harness.text("labelTimer"), "2");
    scene.updateStartTimer(0);
    EXPECT_FALSE(harness.isVisible("labelTimer"));
}

TEST_F(BonusGameSceneTest, PauseHasNoRestartAndItsMenuLeavesForTheMap) {
    startGallery();
    harness.tap("btnPause");
    harness.stepFrames(30);
    EXPECT_TRUE(isOpen("pause"));
    EXPECT_TRUE(harness.isVisible("btnMenu"));
    EXPECT_FALSE(harness.isVisible("btnRestart"));
    // Forgets the screens visited so far, so the map found below can only come from the tap on
    // btnMenu.
    Navigation::shared().reset();
    harness.tap("btnMenu");
    harness.stepFrames(2);
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::Map);
}

TEST_F(BonusGameSceneTest, TheEndOpensAResultWithTheMoneyCollectedAndOnlyTheWayToTheMap) {
    BonusGameScene& scene = startGallery();
    // Sets the score directly, without any bonus collected; the result popup must take its sum
    // from there.
    scene.updateScore(30);
    // Read before the level ends, to show that the result popup pays nothing more.
    const int gold = GameCore::getInstance()->stash->gold;
    scene.levelManager->onLevelComplete();
    harness.stepFrames(30);
    EXPECT_TRUE(isOpen("gallery-result:30"));
    // The scene has a score label too; the popup's is the one that shows the bare sum.
    EXPECT_EQ(textsNamed(scene, "labelScore"), (std::vector<std::string>{"Collected: 30", "30"}));
    EXPECT_EQ(harness.text("labelWin"), Localization::getInstance()->trans("win", "", ""));
    for (const char* hidden : {"btnRestart", "btnNext", "btnScoreX2"}) {
        EXPECT_FALSE(harness.isVisible(hidden)) << hidden;
    }
    EXPECT_EQ(GameCore::getInstance()->stash->gold, gold); // the coins were paid as they were collected
    EXPECT_EQ(spritesNamed(scene, "iconGold").back(), "Interface/UI/icon_money.png"); // the popup, last drawn
    Navigation::shared().reset();
    harness.tap("btnMap");
    harness.stepFrames(2);
    EXPECT_EQ(Navigation::shared().lastScreen(), Navigation::Screen::Map);
}

// The gallery frees the cached skeletons when it leaves; nothing of it may still be animating on them
// (a hit still playing when the map was tapped was updated on freed data on the next frame).
TEST_F(BonusGameSceneTest, LeftForTheMapWhileAShotStillPlaysNoSkeletonOfItIsLeft) {
    BonusGameScene& scene = startGallery();
    scene.bonusChance = 0;
    scene.levelManager->onLevelComplete();
    harness.stepFrames(30);
    // Fired after the level is complete, so the hit effect is still playing when the map is
    // tapped.
    scene.shotsSimpleBullet({{1200, 500}}, {400, 500});
    // Without a running effect the checks below would pass and prove nothing.
    ASSERT_FALSE(scene.effects.empty());
    harness.tap("btnMap");
    // No frame is stepped in between: the effects must be gone by the time the tap returns.
    EXPECT_TRUE(scene.effects.empty());
    // A std::function and not a plain lambda, because it calls itself by name. Each skeleton adds
    // 1 and the search goes on below it.
    const std::function<int(const engine::Node&)> skeletonsUnder = [&](const engine::Node& node) {
        int count = 0;
        for (const auto& child : node.children()) {
            count += (dynamic_cast<const engine::SkeletonAnimation*>(child.get()) != nullptr) +
                     skeletonsUnder(*child);
        }
        return count;
    };
    EXPECT_EQ(skeletonsUnder(scene), 0);
    // Nothing is checked afterwards; a skeleton left on freed data would be updated in these
    // frames.
    harness.stepFrames(60);
}

TEST_F(BonusGameSceneTest, PlayedToItsEndByTheAutoplayerTheMoneyCreditedIsTheScoreShown) {
    BonusGameScene& scene = startGallery();
    const int money = GameCore::getInstance()->stash->money;
    BonusAutoplayer player(scene);
    // At most 36000 frames, which is ten minutes of play, so a gallery that does not end fails the
    // test and does not hang it.
    for (int frame = 0; frame < 60 * 600 && !player.isFinished(); ++frame) {
        player.step(1.0f / 60);
        harness.stepFrames(1);
    }
    ASSERT_TRUE(player.isFinished());
    // Keeps the comparison below from passing with 0 on both sides.
    EXPECT_GT(scene.collected, 0);
    EXPECT_EQ(GameCore::getInstance()->stash->money - money, scene.collected);
    EXPECT_TRUE(isOpen("gallery-result:" + std::to_string(scene.collected)));
}

TEST_F(BonusGameSceneTest, KeysAimAndFireInTheGalleryAndPauseIt) {
    startGallery();
    harness.stepSeconds(0.5f);
    // Sends the stage's queued actions to the input router, which hands them to the scene.
    engine::Stage::shared().setActionHandler(engine::InputRouter::deliver);
    // A value of 1 presses and 0 releases. The event is only queued here and is delivered by the
    // frames that follow, so `frames` must be at least 1.
    const auto act = [this](engine::InputAction action, int value, int frames) {
        engine::Stage::shared().queueInput(engine::InputEvent::action(static_cast<int>(action), value));
        harness.stepFrames(frames);
    };
    const Character& hero = *manager->level->characters.begin()->second;
    act(engine::InputAction::Confirm, 1, 1); // fires at the cursor, in the middle of the screen
    ASSERT_NE(harness.tryFind(BattleKeys::cursorName), nullptr);
    EXPECT_EQ(hero.touchPoint, (engine::Vec2{960, 540}));
    // The shot stays scheduled for as long as Confirm is held; its release further down must take
    // it off the scheduler.
    EXPECT_TRUE(engine::Scheduler::main().isScheduled(Character::shotKey, &hero));
    act(engine::InputAction::Right, 1, 30); // half a second at the cursor's speed
    act(engine::InputAction::Right, 0, 1);
    // Read after the frame of the release, so it also shows that this frame no longer moves the
    // cursor: 30 frames of 1/60 s give half the speed, and the height is unchanged.
    EXPECT_FLOAT_EQ(hero.touchPoint.x, 960 + BattleKeys::cursorSpeed / 2);
    EXPECT_FLOAT_EQ(hero.touchPoint.y, 540);
    act(engine::InputAction::Confirm, 0, 1);
    EXPECT_FALSE(engine::Scheduler::main().isScheduled(Character::shotKey, &hero));

    act(engine::InputAction::Pause, 1, 1);
    EXPECT_TRUE(isOpen("pause"));
}
