#pragma once

#include "game/battle/model/TrainingLevel.h"

// The mine lesson: a mine is placed, three bomb clones walk in and stop before it with an arrow at
// the mine button; touches and super attacks do nothing until the player uses the mine, which
// releases the clones and starts the waves.
class TrainingLevelMine : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    std::string getLvlType() override;
    void run() override;
    void useSuperAttack(const std::string& name) override;
    // A mine that explodes under a walking enemy takes 160 hit points; flying enemies pass over.
    bool enemyIntersectBlockage(long enemyId, const std::string& helperName, bool exploded) override;
    void onActivateMine() override;
    void beginTouchEvent(engine::Vec2 point) override;

    void initTrainingLevel();
    void initMine();
    void initEnemiesForMine();
    std::shared_ptr<Enemy> initEnemy(const std::string& kind, engine::Vec2 position);

    bool mineActivated = false;
    bool inputLocked = false;
};
