/*
 * Plays a real GameScene headless on the shared game singletons and notes which dialogs it asks
 * for. SetUp prepares assets, texts, the notification host and the random seeds before it starts
 * the game and takes the level manager from it. start() then sets up the level model and builds
 * the scene over it, and the harness moves time on frame by frame. RecordingDialogs writes each
 * request into the fixture's record and still opens the game's own popup, so tests can both check
 * the record and tap the real buttons.
 */
#pragma once

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/AssetFiles.h"
#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Random.h"
#include "engine/testing/SceneHarness.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/PopupBattleDialogs.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"
#include "game/services/notification/LocalNotification.h"
#include "tests/game/FreshGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The dialogs of the tests: the game's own, with a record of what the scene asked for.
class RecordingDialogs : public PopupBattleDialogs {
public:
    // Lives outside the dialogs because the scene owns those; the test can still read it when the
    // scene has been replaced.
    struct Record {
        // Kept in call order with repeats, so a test can count how often a dialog was asked for.
        // "energy" and "gallery-result:<sum>" are entered too.
        std::vector<std::string>
            opened; // "pause", "gameover-won", "gameover-lost", "info:<hero>", offers' layouts
        // The actions of the latest game over, empty until one is shown.
        GameOverActions gameOver;
    };

    // Keeps a reference, so the record must outlive the scene that owns these dialogs.
    explicit RecordingDialogs(Record& record) : record_(record) {}

    void showPause(engine::Node& scene, PauseActions actions) override {
        record_.opened.push_back("pause");
        PopupBattleDialogs::showPause(scene, std::move(actions));
    }
    void showGameOver(engine::Node& scene, bool won, GameOverActions actions) override {
        record_.opened.push_back(won ? "gameover-won" : "gameover-lost");
        // Copied before the next line moves `actions` on; the other way round the record would
        // hold moved-from callbacks.
        record_.gameOver = actions;
        PopupBattleDialogs::showGameOver(scene, won, std::move(actions));
    }
    void showGalleryResult(engine::Node& scene, int collected, std::function<void()> leave) override {
        record_.opened.push_back("gallery-result:" + std::to_string(collected));
        PopupBattleDialogs::showGalleryResult(scene, collected, std::move(leave));
    }
    void showInfoCharacter(engine::Node& scene, const std::string& hero,
                           std::function<void()> close) override {
        record_.opened.push_back("info:" + hero);
        PopupBattleDialogs::showInfoCharacter(scene, hero, std::move(close));
    }
    void showEnergyOffer(engine::Node& scene) override {
        record_.opened.push_back("energy");
        PopupBattleDialogs::showEnergyOffer(scene);
    }
    Offer* showOffer(engine::Node& scene, const std::string& layout, const std::string& description,
                     std::function<void()> confirm, std::function<void()> close) override {
        // The layout path is the key, so the revive offer is found as "Popups/RebornPopup.csb";
        // the description is not recorded.
        record_.opened.push_back(layout);
        return PopupBattleDialogs::showOffer(scene, layout, description, std::move(confirm),
                                             std::move(close));
    }

private:
    Record& record_;
};

// The effects the game starts while it lives, heard by a recording audio engine; the sound switch is
// on to begin with and on again after.
class RecordedSounds {
public:
    RecordedSounds() {
        auto silent = std::make_unique<engine::SilentAudioEngine>();
        // Taken before the move below, which leaves `silent` null.
        audio_ = silent.get();
        engine::AudioEngine::install(std::move(silent));
        setSoundOn(true);
    }
    // The sound switch and the installed engine are shared by the whole process, so both are put
    // back for the tests that follow.
    ~RecordedSounds() {
        setSoundOn(true);
        engine::AudioEngine::install(nullptr);
    }
    // A copy's destructor would take the engine out while the first object still counts on it.
    RecordedSounds(const RecordedSounds&) = delete;
    RecordedSounds& operator=(const RecordedSounds&) = delete;

    // SoundHelper offers a toggle here, so the state is compared first; asking for the state it
    // already has changes nothing.
    static void setSoundOn(bool on) {
        if (SoundHelper::getInstance()->isSoundOn() != on) {
            SoundHelper::getInstance()->changeSoundState();
        }
    }
    // How many times the effect "Sounds/<name>.mp3" started.
    long count(const std::string& name) const {
        // Compares whole paths: count("coin_collect") counts "Sounds/coin_collect.mp3" and no
        // effect whose name merely begins that way.
        const std::vector<std::string> played = audio_->effectsPlayed();
        return std::count(played.begin(), played.end(), "Sounds/" + name + ".mp3");
    }

private:
    engine::SilentAudioEngine* audio_ = nullptr;
};

// A battle scene on the real assets, played headless by the harness with a seeded generator.
class BattleSceneTest : public ::testing::Test {
protected:
    // The text loader reads through the asset root, so the root is set first. Both generators get
    // a fixed seed before the game starts, which makes a run repeatable. The level manager is read
    // last, from the core as startScreens left it.
    void SetUp() override {
        engine::AssetFiles::setSharedRoot(OSTREVAN_ASSET_DIR);
        Localization::setLoadFileFunction(
            [](const std::string& path) { return engine::AssetFiles::shared().readText(path); });
        engine::DesktopNotificationHost::install(engine::JniBridge::shared(), LocalNotification::hostClass);
        engine::Random::shared().seed(11);
        engine::Rand48::shared().seed(11);
        fresh_game::startScreens();
        GameCore* core = GameCore::getInstance();
        core->layoutScale = 1;
        core->verticalInset = 0;
        manager = core->levelManager;
    }

    // The JNI bridge is shared, so the host class that SetUp put there is taken out again before
    // the next test's SetUp installs it.
    void TearDown() override { engine::JniBridge::shared().unregisterClass(LocalNotification::hostClass); }

    // Each inner list of `waves` is one wave, so {{1, 1}, {1}} means two enemies and then one. The
    // number also makes the name: 7 gives "level_7". Pass 1 for the battle that shows the training
    // text.
    static levelInfoStuct description(std::vector<int> heroes, std::vector<std::vector<int>> waves = {{1}},
                                      int number = 7) {
        levelInfoStuct level;
        level.name = "level_" + std::to_string(number);
        level.number = number;
        level.waves = std::move(waves);
        level.characters = std::move(heroes);
        level.available = true;
        return level;
    }

    // The level is initialised before the scene is built on it. Without `shown` the scene gets
    // RecordingDialogs; with it, `dialogs` stays empty unless the given object fills it. A second
    // call replaces the scene, and the old one is freed on a later frame, so don't keep pointers
    // to it.
    GameScene& start(const levelInfoStuct& level, std::unique_ptr<BattleDialogs> shown = nullptr) {
        manager->initLevel(level, false);
        if (!shown) {
            shown = std::make_unique<RecordingDialogs>(dialogs);
        }
        scene = harness.start(std::make_unique<GameScene>(std::move(shown)));
        return *scene;
    }

    // Plays until the field holds at least `count` enemy views (at most 20 s).
    void waitForEnemies(std::size_t count) {
        // 1200 frames at 60 a second are the 20 s. The assertion below leaves just this helper
        // when it fails; the calling test runs on.
        for (int frame = 0; frame < 1200 && scene->enemyNodes.size() < count; ++frame) {
            harness.stepFrames(1);
        }
        ASSERT_GE(scene->enemyNodes.size(), count);
    }

    // Puts the enemy's view at `point` in screen coordinates, in front by `zOrder`.
    void placeEnemy(long id, engine::Vec2 point, int zOrder = 0) {
        // at() throws for an id without a view, so a wrong id fails the test at once.
        engine::Node* view = scene->enemyNodes.at(id);
        view->setVisible(true);
        // A position is relative to the parent, so the screen point is first turned into the
        // field's own space.
        view->setPosition(scene->enemiesField->convertToNodeSpace(point));
        view->setLocalZOrder(zOrder);
    }

    // The middle of the node's box on screen.
    static engine::Vec2 centreOf(const engine::Node& node) {
        // Uses the box and not the position, because a node's anchor need not be in its middle.
        const engine::Rect box = node.worldBoundingBox();
        return {box.minX() + box.size.width * 0.5f, box.minY() + box.size.height * 0.5f};
    }

    // at() throws when the level does not hold the id, so an enemy already removed is not mistaken
    // for one with 0 hp. The same goes for heroHp.
    int enemyHp(long id) const { return scene->level().enemies.at(id)->currentHp; }
    int heroHp(const std::string& hero) const { return scene->level().characters.at(hero)->hp; }
    // True once the dialog has been asked for, and still true after it closes; count the entries
    // in `opened` to tell a second opening from the first.
    bool isOpen(const std::string& dialog) const {
        return std::count(dialogs.opened.begin(), dialogs.opened.end(), dialog) > 0;
    }

    engine::SceneHarness harness;
    std::shared_ptr<LevelManager> manager;
    // Not cleared by start(), so the entries of several battles in one test add up.
    RecordingDialogs::Record dialogs;
    // The scene started last, owned by the harness; null until start() is called.
    GameScene* scene = nullptr;
};
