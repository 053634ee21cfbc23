/*
 * Plays the level map through the harness as a player would, with taps, drags, keys and passing
 * time, and checks the screens it asks for, the energy it takes and what it shows. Saved progress,
 * the stash and the last started level are written before the map is opened, because the map draws
 * on them as it is built. A started level only adds to `requests`, so the map stays the running
 * scene and a test can go on tapping it. Videos come from a factory of timed black frames, so
 * their end can be reached by stepping time.
 */
#include "game/screens/MapScene.h"

#include "ScreenTest.h"
#include "engine/base/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/VideoSource.h"
#include "game/battle/model/BonusLevel.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/LevelManager.h"
#include "game/data/LevelProgress.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/popup/Navigation.h"
#include "game/popup/findNodeByName.h"

#include <string>
#include <vector>

namespace {

using Screen = Navigation::Screen;

// A video of one-pixel frames, half a second each, whatever file is asked for: the map's videos run
// for as long as a test needs, and end as the real ones do.
class TimedVideo : public engine::VideoSource {
public:
    explicit TimedVideo(double seconds) : seconds_(seconds) {}

    // Frames start at 0, 0.5, 1 and so on while the start lies below `seconds_`: a 2-second video
    // gives four frames, the last at 1.5, and then nullopt as its end.
    std::optional<engine::VideoFrame> nextFrame() override {
        if (next_ >= seconds_) {
            return std::nullopt;
        }
        engine::VideoFrame frame{next_, frameSeconds, 1, 1, {0, 0, 0, 255}};
        next_ += frameSeconds;
        return frame;
    }
    bool failed() const override { return false; }

private:
    // Half a second is exact in binary, so adding it up in nextFrame gathers no rounding error and
    // the number of frames is certain.
    static constexpr double frameSeconds = 0.5;
    double seconds_;
    double next_ = 0;
};

// Must run before the map creates its player. The lambda keeps its own copy of the duration and
// makes a new source per request, so each playback starts from 0.
void videosLast(double seconds) {
    engine::VideoSource::install(
        [seconds](const std::string&) { return std::make_unique<TimedVideo>(seconds); });
}

} // namespace

// The map scene on the shipped catalog and layouts. The navigator records where the map asks to go
// instead of building the next screen; the opening video has been seen unless a test says otherwise.
class MapSceneTest : public ScreenTest {
protected:
    // These settings are in place before a map exists; a test that needs another start overwrites
    // them before openMap.
    MapSceneTest() {
        harness.settings().setBool("is_show_video_first_level", true);
        harness.settings().setBool(LevelManager::mineTrainingKey, true);
        Navigation::shared().setHandler(
            [this](Screen screen, Navigation::Transition) { requests.push_back(screen); });
    }
    // The handler holds this fixture's address, and `requests` is destroyed before the base
    // destructor runs, which still steps a frame. Clearing the handler here keeps a late
    // navigation from writing into a dead vector, and the next test from inheriting the timed
    // videos.
    ~MapSceneTest() override {
        Navigation::shared().setHandler(nullptr);
        engine::VideoSource::install(nullptr);
    }

    MapScene& openMap() { return open(MapScene::create()); }
    // The harness takes ownership and `map` is a plain pointer to the newest scene. Nodes fetched
    // from an earlier map have to be looked up again after this call.
    MapScene& open(std::unique_ptr<MapScene> scene) {
        map = harness.start(std::move(scene));
        harness.stepFrames(1); // the map takes the running scene's place in the next frame
        return *map;
    }
    // Every level up to and including `number` won (galleries included), the others not.
    void winUpTo(int number) {
        // Writes false as well as true, so winUpTo(8) after winUpTo(9) takes level 9 back and
        // table cases don't depend on each other. The loop binds to a member of the temporary
        // catalog, which keeps that temporary alive until the loop ends.
        for (const auto& group : MapLevels().groups) {
            for (const auto& [name, level] : group) {
                harness.settings().setBool(LevelProgress::keyPrefix + name, level.number <= number);
            }
        }
    }
    // `name` must belong to a node of the current map, as the result is dereferenced directly.
    engine::Node& levelNode(const std::string& name) { return *findNodeByName(map, name); }
    // Searches below the level's own node, because several levels have a button of this name and a
    // search from the map could not choose between them.
    bool hardButtonShown(const std::string& level) {
        return findNodeByName(&levelNode(level), "btnHardLvl")->isVisible();
    }
    engine::ScrollView& scrollView() { return harness.findAs<engine::ScrollView>("scrollView"); }
    // The container moves left as the view moves right, so its x is negated: a container at -11520
    // reads as an offset of 11520, and 0 is the left end of the map.
    float scrollOffset() { return -scrollView().innerContainerPosition().x; }
    // Looked up anew on each call, so it is null before the popup opens and after it has gone.
    engine::Node* energyPopup() { return findNodeByName(map, "EnergyPopup"); }

    // Requests in the order they came. Tests compare the whole list, so a repeated request fails
    // as surely as a wrong one.
    std::vector<Screen> requests;
    MapScene* map = nullptr;
};

TEST_F(MapSceneTest, EveryLevelHasItsNodeAndTheNodesShowOpenWonAndLocked) {
    winUpTo(2);
    openMap();
    int nodes = 0;
    for (const auto& group : MapLevels().groups) {
        for (const auto& [name, level] : group) {
            ASSERT_NE(findNodeByName(map, name), nullptr) << name;
            ++nodes;
        }
    }
    // Pins the size of the shipped catalog: the loop alone would still pass if a level were
    // dropped from it.
    EXPECT_EQ(nodes, 63);
    struct Case {
        const char* level;
        bool enabled;     // open or won
        bool highlighted; // won
        std::string number;
    };
    // With levels 1 and 2 won, level_1 stands for won, level_3 for open as the next to play, and
    // level_4 for locked.
    const Case cases[] = {
        {"level_1", true, true, "1"},   {"level_3", true, false, "3"},       {"level_4", false, false, ""},
        {"level_25", false, false, ""}, {"level_9_bonus", false, false, ""},
    };
    for (const Case& c : cases) {
        engine::Node& node = levelNode(c.level);
        const auto& button = *findNodeByName<engine::Button>(&node, "btnLevel");
        const auto& number = *findNodeByName<engine::TextLabel>(&node, "labelNumber");
        EXPECT_EQ(button.isEnabled(), c.enabled) << c.level;
        EXPECT_EQ(button.isHighlighted(), c.highlighted) << c.level;
        // A hidden label counts as an empty one, so a locked level passes whatever text its hidden
        // label holds.
        EXPECT_EQ(number.isVisible() ? number.text() : "", c.number) << c.level;
    }
    // A boss and a gallery show no number even when open.
    EXPECT_EQ(findNodeByName<engine::TextLabel>(&levelNode("level_25"), "labelNumber")->text(), "");
    EXPECT_EQ(findNodeByName<engine::Button>(&levelNode("level_25"), "btnLevel")->normalPicture(),
              "Interface/UI/Map/node_boss.png");
    EXPECT_EQ(scrollView().innerContainerSize(), findNodeByName(map, "MapLayer")->contentSize());
}

TEST_F(MapSceneTest, ASixPointDragOnALevelStartsNothingAndAFivePointTapStartsIt) {
    openMap();
    const engine::Vec2 level1 = harness.centreOf("level_1");

    // Both drags end on the centre of the level, so only the distance travelled can tell them
    // apart. The second is √(3² + 4²) = 5 points long; adding the axes up to 7 would take it for a
    // scroll.
    harness.dragAt(level1 + engine::Vec2(-6, 0), level1, 6);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(stash->energy, 8);
    EXPECT_FALSE(map->isLeaving());

    harness.dragAt(level1 + engine::Vec2(-3, -4), level1, 5); // 5 points, diagonally
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
    EXPECT_EQ(stash->energy, 7);
    EXPECT_EQ(core->levelManager->levelName, "level_1");
    EXPECT_FALSE(core->levelManager->info.hard);
}

TEST_F(MapSceneTest, TwoQuickTapsOnALevelTakeOneEnergyUnitAndStartItOnce) {
    openMap();
    harness.tap("level_1");
    harness.stepFrames(2);
    // The map is still up, since the handler switches no screens. Energy at 7 rather than 6 and a
    // single request show that this tap was ignored.
    harness.tap("level_1");
    EXPECT_EQ(stash->energy, 7);
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
}

TEST_F(MapSceneTest, TwoQuickTapsOnALockedLevelRunOnePulse) {
    openMap();
    engine::Node& locked = levelNode("level_2");
    harness.tap("level_2");
    harness.stepSeconds(0.25f);
    EXPECT_NEAR(locked.scaleX(), 0.85f, 0.01f);
    harness.tap("level_2"); // while the first pulse runs
    // About 0.25 + 0.8 = 1.05 s after the first tap its pulse is over, while one begun by the
    // second tap would last until about 1.25 s.
    harness.stepSeconds(0.8f);
    EXPECT_EQ(locked.runningActionCount(), 0u); // one pulse is 1 s; a second one would still run
    EXPECT_EQ(locked.scaleX(), 1.0f);
    // The second tap still clicks, though it starts no pulse.
    EXPECT_EQ(clickSounds(), 2);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(stash->energy, 8);
}

TEST_F(MapSceneTest, WithoutEnergyTheEnergyPopupOpensAndCoversTheMap) {
    stash->energy = 0;
    openMap();
    harness.tap("level_1");
    harness.stepSeconds(0.3f);
    ASSERT_NE(energyPopup(), nullptr);
    EXPECT_EQ(stash->energy, 0);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(map->isLeaving());

    // Under the popup neither the map nor its buttons answer.
    const int clicks = clickSounds();
    // The click count is the probe here: even a locked level clicks when tapped, so an unchanged
    // count means that the taps reached nothing below the popup.
    harness.tap("level_1");
    harness.tap("btnBack");
    harness.dragAt(harness.centreOf("level_3"), harness.centreOf("level_1"), 10);
    EXPECT_EQ(clickSounds(), clicks);
    EXPECT_EQ(scrollOffset(), 0);
    EXPECT_TRUE(requests.empty());

    harness.tap("btnClose");
    harness.stepFrames(1);
    EXPECT_EQ(energyPopup(), nullptr);
    // The button that was silent a moment ago answers, so closing the popup has given input back
    // to the map.
    harness.tap("btnBack");
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Menu});
}

TEST_F(MapSceneTest, AGalleryStartsWithoutEnergy) {
    winUpTo(9);
    // With nothing in the stash, a gallery that asked for energy would open the popup instead of
    // its loader.
    stash->energy = 0;
    openMap();
    harness.tap("level_9_bonus");
    EXPECT_EQ(requests, std::vector<Screen>{Screen::BonusLoader});
    EXPECT_EQ(stash->energy, 0);
    EXPECT_NE(std::dynamic_pointer_cast<BonusLevel>(core->levelManager->level), nullptr);
    EXPECT_EQ(energyPopup(), nullptr);
}

TEST_F(MapSceneTest, LevelSixtyPlaysTheClosingVideoBeforeItsFirstLoaderOnly) {
    winUpTo(59);
    videosLast(2);
    openMap();
    harness.tap("level_60");
    engine::Node& container = harness.find("videoContainer");
    ASSERT_EQ(container.childCount(), 1u);
    EXPECT_EQ(dynamic_cast<engine::VideoPlayer&>(*container.children().front()).fileName(), "Videos/2.mp4");
    EXPECT_TRUE(harness.isVisible("videoContainer"));
    // The energy is taken at the tap, while the request for the loader waits for the end of the
    // video.
    EXPECT_EQ(stash->energy, 7);
    EXPECT_TRUE(requests.empty());

    harness.stepSeconds(1);
    EXPECT_TRUE(requests.empty());
    // 1 + 1.1 = 2.1 s, just past the video's 2 s.
    harness.stepSeconds(1.1f);
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
    EXPECT_FALSE(harness.isVisible("videoContainer"));
    harness.stepSeconds(1);
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader}); // the end is handled once

    // The list outlives the map, so it is emptied before the second visit. That start goes
    // straight to the loader but is paid for as well: 7 becomes 6.
    requests.clear();
    openMap();
    harness.tap("level_60");
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
    EXPECT_FALSE(harness.isVisible("videoContainer"));
    EXPECT_EQ(stash->energy, 6);
}

TEST_F(MapSceneTest, TheOpeningVideoPlaysOnTheFirstVisitOnly) {
    harness.settings().setBool("is_show_video_first_level", false);
    videosLast(3);
    openMap();
    engine::Node& container = harness.find("videoContainer");
    ASSERT_EQ(container.childCount(), 1u);
    EXPECT_EQ(dynamic_cast<engine::VideoPlayer&>(*container.children().front()).fileName(), "Videos/1.mp4");
    // Checked while the video is still running: the flag is saved when it starts, so a video cut
    // short also counts as seen.
    EXPECT_TRUE(harness.settings().getBool("is_show_video_first_level", false));
    // The map's music waits for the video and begins once it has ended, here through the tap
    // below.
    EXPECT_FALSE(audio->isMusicPlaying());

    // A tap ends the video early; only the video hears it, and the map stays.
    harness.stepSeconds(0.5f);
    const int clicks = clickSounds();
    harness.tap("btnBack");
    EXPECT_EQ(clickSounds(), clicks);
    EXPECT_FALSE(container.isVisible());
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(stash->energy, 8);

    openMap();
    // On the second visit no player is created at all, rather than one being made and hidden.
    EXPECT_EQ(harness.find("videoContainer").childCount(), 0u);
    EXPECT_FALSE(harness.isVisible("videoContainer"));
}

TEST_F(MapSceneTest, HardModeButtonsFollowTheAllWonRuleOfTheirChapter) {
    struct Case {
        const char* what;
        int wonUpTo;
        bool galleryWon;
        bool galleryIsBoss; // the one kind of level that may stay unwon
        bool shown;
    };
    // The second and third cases differ only in the boss flag: the unwon gallery hides the buttons
    // in one and is excused in the other.
    const Case cases[] = {
        {"every level of chapter 1 won", 9, true, false, true},
        {"the gallery not won", 9, false, false, false},
        {"a boss gallery not won", 9, false, true, true},
        {"level 9 not won", 8, true, false, false},
    };
    for (const Case& c : cases) {
        winUpTo(c.wonUpTo);
        // Has to follow winUpTo, which also writes the gallery's flag.
        harness.settings().setBool(LevelProgress::keyPrefix + "level_9_bonus", c.galleryWon);
        // A new catalog per case keeps the changed boss flag out of the next one; it is changed
        // before the map is built from it.
        auto levels = std::make_shared<MapLevels>();
        levels->groups[0].at("level_9_bonus").isBoss = c.galleryIsBoss;
        open(MapScene::create(levels));
        // The first, a middle and the last level of the chapter stand for all of it; level_10
        // below belongs to the next chapter.
        for (const char* level : {"level_1", "level_5", "level_9"}) {
            EXPECT_EQ(hardButtonShown(level), c.shown) << c.what << ": " << level;
        }
        EXPECT_FALSE(hardButtonShown("level_9_bonus")) << c.what;
        EXPECT_FALSE(hardButtonShown("level_10")) << c.what;
    }
}

TEST_F(MapSceneTest, AHardModeReplayTakesNoEnergyAndItsEnemiesHaveHardValueTimesTheHitPoints) {
    winUpTo(9);
    openMap();
    ASSERT_TRUE(hardButtonShown("level_9"));
    // Tapped by node, since the button's name alone does not say which level is meant.
    tapNode(*findNodeByName(&levelNode("level_9"), "btnHardLvl"));
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
    EXPECT_EQ(stash->energy, 8);
    LevelManager& manager = *core->levelManager;
    EXPECT_TRUE(manager.info.hard);
    EXPECT_EQ(manager.levelName, "level_9");
    Level& level = *manager.level;
    // No battle scene runs here to size the field, so the test does it before the enemies are
    // spawned.
    level.battlefieldSize = {1920, 900};
    level.respawnEnemies();
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(level.enemies.empty());
    for (const auto& [id, enemy] : level.enemies) {
        const int catalogHp = core->enemiesFactory->getInfoByName(enemy->name).hp;
        // The product is cut to an int, not rounded: 15 hit points at a factor of 1.5 would give
        // 22.
        EXPECT_EQ(enemy->hp, static_cast<int>(static_cast<float>(catalogHp) * manager.info.hardValue))
            << enemy->name;
    }
}

TEST_F(MapSceneTest, TheMapScrollsHomeWithinItsRangeAndTheHomeButtonBringsItBack) {
    struct Case {
        const char* what;
        int wonUpTo;
        std::string lastStarted; // the level manager's current level
        int windowWidth, windowHeight;
        const char* home; // the level standing 250 points from the left edge; empty: clamped
        float clampedOffset;
    };
    // The map is 13440 points wide and cannot scroll past its end, so the furthest offset is 13440
    // - 1920 = 11520. A 1024 × 768 window shows 1024 × 1080 / 768 = 1440 points, which moves that
    // end to 12000.
    const Case cases[] = {
        {"a fresh player", 0, "", 1920, 1080, "", 0},
        {"level 30 won", 30, "", 1920, 1080, "level_30", 0},
        {"back from level 12", 30, "level_12", 1920, 1080, "level_12", 0},
        {"everything won", 60, "", 1920, 1080, "", 13440 - 1920},
        {"everything won, 4:3", 60, "", 1024, 768, "", 13440 - 1440},
    };
    for (const Case& c : cases) {
        engine::Stage::shared().setFrameSize(static_cast<float>(c.windowWidth),
                                             static_cast<float>(c.windowHeight));
        winUpTo(c.wonUpTo);
        // A last started level outranks progress: with 30 levels won and level_12 started last,
        // home is level_12. An empty name leaves the choice to progress.
        core->levelManager->levelName = c.lastStarted;
        openMap();
        const float expected =
            *c.home ? levelNode(c.home).position().x - MapScene::homeMargin : c.clampedOffset;
        EXPECT_EQ(scrollOffset(), expected) << c.what;
    }
    // The loop ends on a 4:3 window with everything won. Only the window is put back; the progress
    // is what makes home the far end below.
    engine::Stage::shared().setFrameSize(1920, 1080);
    core->levelManager->levelName.clear();
    openMap(); // everything won: home is the far end of the map
    const float home = scrollOffset();
    harness.stepFrames(1);
    EXPECT_FALSE(harness.isVisible("btnScrollHome"));

    // A quick swipe to the right glides on after the finger has left.
    harness.dragAt({1400, 500}, {1700, 500}, 5);
    const float released = scrollOffset();
    EXPECT_LT(released, home);
    harness.stepSeconds(0.5f);
    EXPECT_LT(scrollOffset(), released);
    EXPECT_TRUE(requests.empty());
    harness.dragAt({400, 500}, {1800, 500}, 10);
    harness.stepSeconds(1);
    ASSERT_TRUE(harness.isVisible("btnScrollHome"));

    harness.tap("btnScrollHome");
    // Compared exactly and with no further time stepped, so the button has to put the map home at
    // once.
    EXPECT_EQ(scrollOffset(), home);
    harness.stepFrames(1);
    EXPECT_FALSE(harness.isVisible("btnScrollHome"));
}

TEST_F(MapSceneTest, BackAndShopLeaveOnceAndHandBackOnlyThisMapsResourceBar) {
    openMap();
    harness.tap("btnShop");
    // The map is already leaving for the shop, so neither this tap nor the next may add a request
    // or take energy.
    harness.tap("btnBack");
    harness.tap("level_1");
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Shop});
    EXPECT_EQ(stash->energy, 8);
    EXPECT_FALSE(stash->onStashChanged); // the map's bar let go of the stash when it left

    // The next screen is built before the old one goes: the old map leaves the newer bar in place.
    openMap();
    MapScene* older = map;
    open(MapScene::create());
    // Both maps exist at the same time, as the new one is built before the harness lets go of the
    // old one.
    EXPECT_NE(older, map);
    ASSERT_TRUE(stash->onStashChanged);
    // The change must reach the newer map's bar: had the older map cleared the callback on its way
    // out, the label would keep the former amount.
    stash->addGold(5);
    EXPECT_EQ(harness.text("labelGold"), std::to_string(stash->gold));
}

TEST_F(MapSceneTest, AfterAResizeTheFrameFitsTheNewScreenAndTheMapStaysWhereItWas) {
    winUpTo(30);
    openMap();
    const float offset = scrollOffset();
    harness.dragAt({1400, 500}, {600, 500}, 10); // scrolled away: the home button shows
    harness.stepSeconds(1);
    // A glide still under way would move the map during the frame after the resize and spoil the
    // exact comparison of offsets.
    scrollView().stopAutoScroll();
    const float scrolled = scrollOffset();
    ASSERT_GT(scrolled, offset);

    engine::Stage& stage = engine::Stage::shared();
    stage.setFrameSize(1024, 768); // 4:3: 1440 × 1080 of the design area
    harness.stepFrames(1);
    const engine::Rect visible(stage.visibleOrigin().x, stage.visibleOrigin().y, stage.visibleSize().width,
                               stage.visibleSize().height);
    const engine::Rect window = scrollView().worldBoundingBox();
    EXPECT_EQ(window.origin, visible.origin);
    EXPECT_EQ(window.size, visible.size);
    EXPECT_EQ(scrollOffset(), scrolled);
    // 1440 of the 1920 design points are visible across, and 1440 / 1920 = 0.75.
    EXPECT_FLOAT_EQ(core->layoutScale, 0.75f);
    const engine::Rect panel = harness.find("topPanel").worldBoundingBox();
    EXPECT_FLOAT_EQ(panel.minX(), visible.minX());
    EXPECT_FLOAT_EQ(panel.maxX(), visible.maxX());
    EXPECT_FLOAT_EQ(panel.maxY(), visible.maxY());
    for (const char* control : {"btnBack", "btnShop", "btnEnergy", "btnScrollHome"}) {
        ASSERT_TRUE(harness.isVisible(control)) << control;
        const engine::Rect box = harness.find(control).worldBoundingBox();
        // The boxes are upright rectangles, so two opposite corners inside mean that the whole
        // control is.
        EXPECT_TRUE(visible.contains(box.origin) && visible.contains({box.maxX(), box.maxY()})) << control;
    }
    harness.tap("btnScrollHome");
    // Home is the level's position less a fixed margin, so the narrower window does not change it.
    EXPECT_EQ(scrollOffset(), offset);
    // The stage is shared, so the usual size is put back for whatever runs next.
    stage.setFrameSize(1920, 1080);
}

TEST_F(MapSceneTest, TheEnergyCountReadsOnTheFilledAndOnTheEmptyPartOfTheGauge) {
    constexpr engine::Color3B darkOnFill{31, 39, 64}, lightOnEmpty{255, 246, 226};
    openMap();
    const auto& count = harness.findAs<engine::TextLabel>("countEnergy");
    EXPECT_EQ(count.text(), "8");
    EXPECT_EQ(count.color(), darkOnFill);
    // Three levels started: the gauge's fill ends short of the count in the middle of it.
    ASSERT_TRUE(stash->removeEnergy(5));
    EXPECT_EQ(count.text(), "3");
    EXPECT_EQ(count.color(), lightOnEmpty);
    // The same label is followed through both changes without reopening the map. At 3 it is light
    // and at 5 dark again, so the switch lies somewhere between; 4 is not pinned.
    stash->addEnergy(2);
    EXPECT_EQ(count.text(), "5");
    EXPECT_EQ(count.color(), darkOnFill);
}

TEST_F(MapSceneTest, KeysWalkTheLevelsScrollingTheMapToTheRingedOneAndStartIt) {
    winUpTo(30);
    openMap();
    const float home = scrollOffset();
    pressAction(engine::InputAction::Next);
    pressAction(engine::InputAction::Down); // from the top bar to the levels
    // Left from level to level (and their hard-mode buttons) back to the first: the map follows.
    std::string level;
    // From level 30 there are at most 30 levels and as many hard-mode buttons to pass, about 60
    // stops. The limit of 80 leaves room and ends the loop if the focus gets stuck.
    for (int press = 0; press < 80 && level != "level_1"; ++press) {
        pressAction(engine::InputAction::Left);
        const engine::Widget* focused = engine::FocusNavigator::shared().focused();
        ASSERT_NE(focused, nullptr);
        // The button has the same name in each level, so the level is read from its parent. On a
        // hard-mode button the name stays empty and the walk goes on.
        level = focusedName() == "btnLevel" ? focused->parent()->name() : "";
        const engine::Rect box = focused->worldBoundingBox();
        const engine::Rect window = scrollView().worldBoundingBox();
        // Checked after each press, so the map has to bring the focused control fully into view
        // within that press's frame.
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()})) << level;
    }
    ASSERT_EQ(level, "level_1");
    EXPECT_LT(scrollOffset(), home - 5000);
    EXPECT_TRUE(requests.empty());

    pressAction(engine::InputAction::Confirm); // as a tap on it
    EXPECT_EQ(requests, std::vector<Screen>{Screen::Loader});
    EXPECT_EQ(core->levelManager->levelName, "level_1");
    // Confirm must have reached the level's own button, not the hard-mode one beside it.
    EXPECT_FALSE(core->levelManager->info.hard);
}
