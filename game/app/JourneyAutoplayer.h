#pragma once

#include "engine/base/Geometry.h"
#include "game/app/SpendingPolicy.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FakeWallClock;
class Node;
class Scene;
class ScrollView;
} // namespace engine
class BattlePlayer;
class BonusGameScene;
class GameScene;
class Level;
class MapScene;
class ShopScene;

// `--autoplay` without `--level`: plays the whole game from the splash of the data directory only by
// touches, as a player would. It answers the reminder question, takes the daily gift, opens the map,
// starts the next open level (paying its energy, and waiting on the wall clock when there is none),
// lets the battle autoplayer fight, plays each gallery from the map as it opens, follows the shop
// tutorial and spends gold, and the money play paid it (never money bought or given at the start), by
// SpendingPolicy. After a win it takes the game over's "Next" (no energy) when that leads to the next
// level it would play and the shop has nothing for it; otherwise it leaves by the map. It stops when
// the goal level (60 unless asked otherwise) is won, a level is lost `lossLimit` times in a row, a
// battle passes its time limit, or a screen gives it nothing to do. One line per battle and per
// gallery, and a summary, go to `out`.
//
// The wall clock is its own: a fake one started at a fixed time and moved by the frames, and forward
// by the refill time when energy runs out, so a seed gives the same journey every time.
class JourneyAutoplayer {
public:
    static constexpr int defaultLossLimit = 5;
    static constexpr float battleLimitSeconds = 900;
    static constexpr std::int64_t clockStart = 1'700'000'000;

    // Stops once level `untilLevel` is won (60: the whole campaign).
    JourneyAutoplayer(std::ostream& out, int untilLevel, int lossLimit = defaultLossLimit);
    ~JourneyAutoplayer();
    JourneyAutoplayer(const JourneyAutoplayer&) = delete;
    JourneyAutoplayer& operator=(const JourneyAutoplayer&) = delete;

    // Once per frame.
    void step(float dt);
    bool isFinished() const { return finished_; }
    bool reachedTheEnd() const { return wonTheGoal_; }
    // "journey: ..." (after it finished).
    const std::string& summary() const { return summary_; }

private:
    enum class Phase { Playing, Over, Leaving };

    void advanceClock(float dt);
    // Steps the player of the battle or gallery on screen; Over once when its result shows, then
    // Leaving once the journey has looked at it.
    Phase playToGameOver(engine::Scene& scene, const Level& level, float dt);
    void reportBattle(GameScene& scene);
    void leaveBattle(GameScene& scene);
    void reportGallery(const BonusGameScene& scene, const Level& level);
    bool answerPopup(engine::Scene& scene);
    void onMap(MapScene& map);
    void onShop(ShopScene& shop);
    bool shopWantsToBuy() const;
    bool buyIn(ShopScene& shop, const std::string& category);
    void dragTowards(const engine::ScrollView& window, engine::Vec2 target);
    bool continueDrag();
    void tap(engine::Node& control);
    void finish(const std::string& reason);

    std::ostream& out_;
    std::string goal_; // the level whose win ends the journey
    int lossLimit_;
    std::shared_ptr<engine::FakeWallClock> clock_;
    double clockSeconds_ = 0; // frame time not yet moved onto the clock

    engine::Scene* playedScene_ = nullptr; // the battle or gallery `player_` plays
    std::unique_ptr<BattlePlayer> player_;
    bool reported_ = false;
    bool enteredByNext_ = false; // how the battle on screen was started
    bool shopVisited_ = false;   // since the last battle
    bool superAttackTab_ = false;
    float sinceAction_ = 0;
    float idle_ = 0; // seconds on one screen (a screen the journey cannot leave stops it)
    engine::Scene* lastScene_ = nullptr;
    struct Drag {
        engine::Vec2 from;
        engine::Vec2 to;
        int step = 0;
    };
    std::optional<Drag> drag_;

    std::string lastLevel_;
    int lossesInARow_ = 0;
    int battles_ = 0;
    int wins_ = 0;
    int byNext_ = 0; // battles started by the game over's "Next"
    int galleries_ = 0;
    double battleSeconds_ = 0;
    double gallerySeconds_ = 0;
    std::int64_t waitedSeconds_ = 0;
    int goldSpent_ = 0;
    PlayEarnedMoney earnedMoney_;
    bool finished_ = false;
    bool wonTheGoal_ = false;
    std::string summary_;
};
