#pragma once

#include <optional>

class GameScene;

// The end of a level on screen: the win and lose sounds, the one paid revive per run with its
// countdown, and the opening of the game-over popup with its ways out.
class BattleOutcome {
public:
    explicit BattleOutcome(GameScene& scene) : scene_(scene) {}

    void onLevelComplete();
    void onLevelCompleteShowShop();
    void onAllCharactersDestroyed();
    void showPopupReborn();
    void showPopupGameOver(bool won);
    void showShopAfterGameOver();

    // A defeat reported while the battle was paused is kept until the battle runs again, so the
    // game is never left with every hero down and nothing on screen. Called every frame.
    void handlePendingDefeat();
    bool isDefeatPending() const { return defeatPending_; }
    void reset() {
        defeatPending_ = false;
        result_.reset();
    }

    // What the game-over popup was opened with, once it has been.
    struct Result {
        bool won;
        int reward; // gold, as the level reported it when the run ended
    };
    const std::optional<Result>& result() const { return result_; }

private:
    void leave(bool nextLevel);

    GameScene& scene_;
    bool defeatPending_ = false;
    std::optional<Result> result_;
};
