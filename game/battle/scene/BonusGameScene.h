#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/BattleKeys.h"
#include "game/battle/scene/DroppedBonuses.h"
#include "game/battle/scene/HeldAim.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BattleDialogs;
class LevelManager;

namespace engine {
class SkeletonAnimation;
}

// The bonus gallery on screen: one hero at a fixed place, the model's bombs flying in as rockets
// aimed at the hero, tracer shots that bring them down, bonuses that pay money when touched, the
// countdown and the score. A sibling of the battle scene sharing its wall line, tracer, explosion
// and bonus expiry; no helpers, super attacks, lessons, progress bar, revive or restart.
class BonusGameScene : public engine::Scene, public BattleKeys::Screen {
public:
    // `dialogs` opens the pause and result popups and the resource bar; the scene keeps it.
    explicit BonusGameScene(std::unique_ptr<BattleDialogs> dialogs);
    ~BonusGameScene() override;

    void update(float dt) override;

    // A finger held on the field (or the keys' aim cursor) fires at its point while the gallery runs.
    void beginAim(engine::Vec2 point) override;
    void moveAim(engine::Vec2 point) override;
    void endAim() override;
    engine::Node& keysLayout() const override { return *layoutRoot; }
    engine::Rect aimField() const override;

    void initCharacter(const std::string& hero, const std::string& animation);
    void initShotsEnemy(const std::vector<engine::Vec2>& points);
    void initShotsCharacter(const std::vector<engine::Vec2>& targets, const std::string& weapon,
                            const std::string& animation);
    bool checkHitOnCharacter(engine::Vec2 point);
    bool checkHitOnBomb(engine::Vec2 point);
    void shotsSimpleBullet(const std::vector<engine::Vec2>& targets, engine::Vec2 origin);
    void bangBomb(engine::Vec2 point);
    void dropBonus(engine::Vec2 point);
    void updateHpCharacter(int percent);
    void updateHolderCharacter(int count);
    void updateStartTimer(int seconds);
    // False for a hero that fires without reloading (the gallery's): it shows no rounds.
    bool heroHasMagazine() const;
    void updateScore(int score);
    void pauseAllAnimation();
    void resumeAllAnimation();
    void showPopupPause();
    void showPopupGameOver();
    void cleanUI();
    void closeLevel();

    // A rocket flying in: where it can be shot down, its drawn size.
    static engine::Rect rocketRect(const engine::Node& rocket);

    std::shared_ptr<LevelManager> levelManager;
    std::map<engine::SkeletonAnimation*, bool> rockets; // true once shot down
    std::set<engine::SkeletonAnimation*> rocketRemovals;
    std::set<engine::SkeletonAnimation*> explosions;
    std::set<engine::SkeletonAnimation*> explosionRemovals;
    DroppedBonuses::Nodes bonusNodes;
    DroppedBonuses::Removals bonusRemovals;
    std::set<engine::Node*> effects;
    std::list<engine::Node*> effectRemovals;
    engine::Node* heroPlace = nullptr;
    engine::SkeletonAnimation* heroSkeleton = nullptr;
    bool isLevelOver = false;
    float bonusChance = 0.6f;
    bool isLeaving = false;
    HeldAim aim; // the touch or the key cursor held on the screen
    engine::Node* boundNode1 = nullptr;
    engine::Node* boundNode2 = nullptr;
    engine::Node* layoutRoot = nullptr;
    int collected = 0; // money collected in this gallery, as the score shows it

private:
    void initGame();
    void initTouchListener();
    void initLevelEvents();
    void cleanLevelEvents();
    void leaveForMap();

    std::unique_ptr<BattleDialogs> dialogs_;
    BattleKeys keys_{*this, *this};
    DroppedBonuses droppedBonuses_;
};
