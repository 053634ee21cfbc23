#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/BattleBlockages.h"
#include "game/battle/scene/BattleDialogs.h"
#include "game/battle/scene/BattleFeel.h"
#include "game/battle/scene/BattleHud.h"
#include "game/battle/scene/BattleKeys.h"
#include "game/battle/scene/BattleOutcome.h"
#include "game/battle/scene/BattleShots.h"
#include "game/battle/scene/BattleSpeed.h"
#include "game/battle/scene/BattleViews.h"
#include "game/battle/scene/HeldAim.h"
#include "game/battle/scene/TrainingArrows.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Level;
class LevelManager;

namespace engine {
class SkeletonAnimation;
}

// The screen an ordinary (or training) battle is played on. The battle runs in the model, driven by
// the game core's level manager; the scene draws it through the level manager's events, keeps one
// view per hero and per enemy, and turns touches into calls on the level manager. The work is split
// by concern: views and animations, shots and hits, helpers on the field, the HUD, the training
// arrows and the end of the level; this class holds the shared state and the frame.
//
// Views are owned by the scene graph. Every map, set and list below holds plain pointers and stays in
// step with the graph: handlers put views on the removal lists, and only the next update removes them.
class GameScene : public engine::Scene, public BattleKeys::Screen {
public:
    // `dialogs` opens the battle's popups; the scene keeps it for its lifetime.
    explicit GameScene(std::unique_ptr<BattleDialogs> dialogs);
    ~GameScene() override;

    void update(float dt) override;
    bool wantsAnotherStep(int stepsRun) const override { return speed_.wantsAnotherStep(stepsRun); }

    void restartLevel();
    void cleanUI();
    void closeLevel();
    void exitInMenu();
    // Shakes the whole battle (a boss falling, the quake), `repeats` times or until stopped at -1;
    // nothing when the player has turned screen shake off.
    void runShakeEffect(int repeats);
    void stopShakeEffect();
    void pauseAllAnimation();
    void resumeAllAnimation();
    void showPopupPause();
    void showPopupInfoCharacter(const std::string& hero);
    void showTrainingText();
    void playLoseSound();

    // Aiming from a point on the screen (a finger, the aim cursor): the selected hero fires at it
    // while it is held, unless the point is behind the wall or a lesson or a popup holds the battle.
    void beginAim(engine::Vec2 point) override;
    void moveAim(engine::Vec2 point) override;
    void endAim() override;
    engine::Node& keysLayout() const override { return *layoutRoot; }
    engine::Rect aimField() const override;
    std::vector<Hero> keyHeroes() const override;

    Level& level() const;
    // The revive offer and the game-over popup leave the battle behind them untouchable.
    bool isBattleInputBlocked() const { return isRebornTimerShown || isGameOverShown; }
    BattleViews& views() { return views_; }
    BattleShots& shots() { return shots_; }
    BattleBlockages& helpers() { return blockages_; }
    BattleHud& hud() { return hud_; }
    TrainingArrows& arrows() { return arrows_; }
    BattleOutcome& outcome() { return outcome_; }
    BattleFeel& feel() { return feel_; }
    BattleSpeed& speed() { return speed_; }
    BattleDialogs& dialogs() { return *dialogs_; }
    // Expires with the scene: timer callbacks of the registry check it before touching the scene.
    std::weak_ptr<bool> lifetime() const { return alive_; }

    // The wall line's end points in screen coordinates.
    engine::Vec2 wallFrom() const;
    engine::Vec2 wallTo() const;

    static constexpr int shakeActionTag = 1354;
    // The battle background picture of a level's `background` number.
    static std::string backgroundPicture(int background);

    const int rebornSeconds = 5;
    const int rebornPrice = 4;
    const bool loseFlag = false;
    const bool winFlag = true;
    bool isLeaving = false;
    std::vector<engine::Node*> blockagePlaces;
    std::shared_ptr<LevelManager> levelManager;
    std::map<long, engine::Node*> enemyNodes;
    std::map<long, engine::SkeletonAnimation*> enemySkeletons;
    std::map<std::int64_t, engine::Node*> bonusNodes;
    std::list<std::int64_t> bonusRemovals;
    std::list<long> enemyRemovals;
    std::list<long> dyingEnemies;
    std::set<engine::Node*> shootables;
    std::set<engine::Node*> shootableRemovals;
    std::set<engine::Node*> flames;
    std::set<engine::Node*> flameRemovals;
    std::map<engine::Node*, std::string> blockages;
    std::set<engine::SkeletonAnimation*> effectSkeletons;
    std::list<engine::SkeletonAnimation*> effectSkeletonRemovals;
    std::map<std::string, engine::Node*> heroSlots;
    std::map<std::string, engine::SkeletonAnimation*> heroSkeletons;
    std::map<std::string, engine::Node*> heroSaNodes;
    std::set<engine::Node*> effects;
    std::list<engine::Node*> effectRemovals;
    std::set<engine::Node*> flyingBlades;
    std::list<engine::Node*> flyingBladeRemovals;
    HeldAim aim; // the touch or the key cursor held on the screen
    engine::Node* boundNode1 = nullptr;
    engine::Node* boundNode2 = nullptr;
    engine::Node* enemiesField = nullptr;
    engine::Node* layoutRoot = nullptr;
    engine::Vec2 minePosition;
    bool isShaking = false;
    bool isSuperAttackRunning = false;
    bool isGameOverShown = false;
    bool isRebornTimerShown = false;
    bool isRebornOffered = false;
    bool saArrowShown = false;
    bool trainingBonusShown = false;
    bool enemyArrowShown = false;
    bool characterArrowShown = false;
    bool mineArrowShown = false;
    bool openShopAfterGameOver = false;
    const std::uint8_t hpBarOpacity = 100;
    int rebornTimerId = -1;

private:
    void initGame();
    void initResource();
    void initTouchListener();
    void initLevelEvents();
    void cleanLevelEvents();
    void initEnemies();
    void preloadPicturesShownLater();
    // Fits the layout into the visible area, again whenever the window changes shape.
    void fitLayout();
    void refitAfterResize();
    void removeQueuedViews();
    // Projectiles and effects flying in the scene itself, outside the layout.
    void removeFlyingNodes();

    engine::Size fittedSize_; // the visible size the layout was last fitted to
    // The enemy view and closing popup built with the battle, until their pictures are asked for.
    std::vector<std::unique_ptr<engine::Node>> shownLater_;
    bool picturesPreloaded_ = false;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<BattleDialogs> dialogs_;
    BattleViews views_{*this};
    BattleShots shots_{*this};
    BattleBlockages blockages_{*this};
    BattleHud hud_{*this};
    TrainingArrows arrows_{*this};
    BattleOutcome outcome_{*this};
    BattleFeel feel_{*this};
    BattleSpeed speed_{*this};
    BattleKeys keys_{*this, *this};
};
