#pragma once

namespace engine {
class Button;
class Node;
} // namespace engine

class GameScene;

// The battle's ×2 speed, switched by the HUD button "btnSpeed" and by the F key. While it is on and
// the battle runs (not paused, no lesson, offer or game over in front, not leaving), every frame
// runs two steps of the battle; otherwise one, so nothing in front of a paused battle is hurried.
// Timers of real time (the energy refill) run on the wall clock and are never hurried.
// Off for a new player; the choice is kept in the settings store, since a player who likes fast
// battles wants the next one fast too, and the button is always in sight to turn it off.
class BattleSpeed {
public:
    static constexpr const char* settingKey = "battle_speed_x2";
    static constexpr const char* toggleKey = "F";
    static constexpr int fastSteps = 2;

    explicit BattleSpeed(GameScene& scene) : scene_(scene) {}
    ~BattleSpeed();
    BattleSpeed(const BattleSpeed&) = delete;
    BattleSpeed& operator=(const BattleSpeed&) = delete;

    // Shows the kept choice on the button under `layoutRoot` and listens to the button and the key.
    void attach(engine::Node* layoutRoot);
    void toggle();
    bool isOn() const { return on_; }
    // Whether the frame runs one more step after `stepsRun`; asked anew after every step, so a pause,
    // a lesson or a popup that a step brings ends the fast-forward within its own frame.
    bool wantsAnotherStep(int stepsRun) const;

private:
    bool isBattleRunning() const;
    void showChoice();

    GameScene& scene_;
    engine::Button* button_ = nullptr;
    bool on_ = false;
};
