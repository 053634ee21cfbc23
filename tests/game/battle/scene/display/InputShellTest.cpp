#include "BattleSceneTest.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Widget.h"
#include "game/battle/scene/BattleKeys.h"
#include "game/battle/scene/BattleSpeed.h"
#include "game/data/Stash.h"
#include "tests/game/battle/scene/display/VirtualPad.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

SDL_Event keyEvent(const char* key, bool down) {
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDL_GetKeyFromName(key);
    return event;
}

} // namespace

// A battle of four heroes in the game's window, played by events pushed to SDL: the shell turns them
// into the game's inputs, the stage delivers them, the battle or the focus acts on them.
class InputShellTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        GameCore::getInstance()->screenCentre = {960, 540}; // as the menu sets it: popups in the middle
        engine::ApplicationOptions options;
        options.windowWidth = 960;
        options.windowHeight = 540;
        options.frames = 1; // each later run of the shell is one frame, and writes it
        options.screenshot = frameShot;
        application.emplace(options, engine::Stage::shared());
        application->run([this] { start(description({1, 2, 3, 4})); });
        harness.stepSeconds(1); // the heroes come in
    }
    void TearDown() override {
        application.reset();
        std::filesystem::remove(frameShot);
        BattleSceneTest::TearDown();
    }

    // One frame of the shell: its events, then the stage.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            application->run(nullptr);
        }
    }
    void press(const char* key) {
        push(keyEvent(key, true));
        push(keyEvent(key, false));
        frame();
    }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    std::string selectedHero() const {
        for (const auto& [name, hero] : scene->level().characters) {
            if (hero->selected) {
                return name;
            }
        }
        return "";
    }
    std::string hero(int index) const { return std::next(scene->heroSlots.begin(), index)->first; }
    bool isFiring() const {
        return engine::Scheduler::main().isScheduled(Character::shotKey,
                                                     scene->level().characters.at(selectedHero()).get());
    }
    const engine::Widget* focused() const { return engine::FocusNavigator::shared().focused(); }

    std::optional<engine::Application> application;
    const std::filesystem::path frameShot =
        std::filesystem::temp_directory_path() / ("ostrevan-input-" + std::to_string(getpid()) + ".png");
};

TEST_F(InputShellTest, KeysPlayTheBattle) {
    ASSERT_EQ(scene->heroSlots.size(), 4u);
    for (const auto& [key, index] :
         {std::pair{"2", 1}, std::pair{"4", 3}, std::pair{"1", 0}, std::pair{"3", 2}}) {
        press(key);
        EXPECT_EQ(selectedHero(), hero(index)) << key;
    }

    // Space held fires at the aim cursor, which the arrows move over the field; letting go stops.
    EXPECT_EQ(harness.tryFind(BattleKeys::cursorName), nullptr); // no cursor until a key aims
    push(keyEvent("Space", true));
    frame();
    ASSERT_NE(harness.tryFind(BattleKeys::cursorName), nullptr);
    EXPECT_TRUE(isFiring());
    const engine::Vec2 before = scene->level().characters.at(selectedHero())->touchPoint;
    push(keyEvent("Right", true));
    frame(10);
    push(keyEvent("Right", false));
    push(keyEvent("Space", false));
    frame();
    if (const char* folder = std::getenv("OSTREVAN_INPUT_SHOTS"); folder && *folder) { // to look at it
        std::filesystem::copy_file(frameShot, std::filesystem::path(folder) / "aim-cursor.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const engine::Vec2 after = scene->level().characters.at(selectedHero())->touchPoint;
    EXPECT_GT(after.x, before.x); // how far depends on the frames' real time
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FALSE(isFiring());

    // Q: the first hero's super attack, as its button would (one item, used up).
    Stash& stash = *GameCore::getInstance()->stash;
    stash.setSuperattackItem(hero(0), 1);
    scene->hud().updateProgressSuperAttack(hero(0), 1);
    press("Q");
    EXPECT_EQ(stash.getSuperattackItem(hero(0)), 0);
    frame(30);

    press("P");
    EXPECT_TRUE(isOpen("pause"));
    EXPECT_TRUE(harness.isVisible("PausePopup"));
    press("P"); // the pause key again resumes
    frame(30);
    EXPECT_EQ(harness.tryFind("PausePopup"), nullptr);
}

TEST_F(InputShellTest, ControllerPlaysTheBattle) {
    SDL_Joystick* joystick = plugInVirtualPad("virtual pad");
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    frame(2); // the shell opens it as a game controller
    const auto button = [&](SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick, which, down ? 1 : 0);
        frame();
    };
    const auto tap = [&](SDL_GameControllerButton which) {
        button(which, true);
        button(which, false);
    };

    press("1");
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(selectedHero(), hero(1));
    tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(selectedHero(), hero(3)); // round past the first

    // The left stick moves the aim cursor up and left; A held fires there.
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(isFiring());
    const engine::Vec2 before = scene->level().characters.at(selectedHero())->touchPoint;
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    frame(10);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    frame();
    const engine::Vec2 after = scene->level().characters.at(selectedHero())->touchPoint;
    EXPECT_LT(after.x, before.x);
    EXPECT_GT(after.y, before.y);
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(isFiring());

    tap(SDL_CONTROLLER_BUTTON_X); // the battle speed, as the button under pause
    EXPECT_TRUE(harness.settings().getBool(BattleSpeed::settingKey, false));

    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(isOpen("pause"));
    tap(SDL_CONTROLLER_BUTTON_B); // back
    frame(30);
    EXPECT_EQ(harness.tryFind("PausePopup"), nullptr);
    SDL_JoystickClose(joystick);
}

TEST_F(InputShellTest, KeysFindTheirWayThroughThePausePopup) {
    press("P");
    frame(20);                     // faded in
    EXPECT_EQ(focused(), nullptr); // no ring before a key asks for it
    press("Down");
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name(), "btnBack"); // the first control in reading order
    press("Down");
    EXPECT_EQ(focused()->name(), "btnRestart");
    press("Down");
    EXPECT_EQ(focused()->name(), "btnMenu");
    press("Down");
    EXPECT_EQ(focused()->name(), "btnMenu"); // the edge holds
    press("Up");
    press("Right");
    EXPECT_EQ(focused()->name(), "btnMusic");
    press("Tab");
    EXPECT_EQ(focused()->name(), "btnMenu");

    // A touch hides the ring; the next key brings it back where the reading order starts.
    harness.tapAt({20, 20});
    EXPECT_EQ(focused(), nullptr);
    press("Down");
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name(), "btnBack");
    EXPECT_TRUE(scene->levelManager->levelPaused);
    press("Return"); // presses "btnBack": the battle resumes
    frame(30);
    EXPECT_EQ(harness.tryFind("PausePopup"), nullptr);
    EXPECT_FALSE(scene->levelManager->levelPaused);
}
