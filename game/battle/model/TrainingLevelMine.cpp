/*
 * Sets up a scene that waits for the mine button. run places the mine and the clones and locks the
 * input, and each clone's position hook then pauses it at the stop line. onActivateMine is the
 * single way out: it frees the clones, unlocks the input and starts the waves.
 */
#include "game/battle/model/TrainingLevelMine.h"

#include "game/app/GameCore.h"
#include "game/battle/model/Enemy.h"
#include "game/data/Store.h"

#include <cmath>

namespace {

// On a field 1000 wide the mine lies at x = 850 and the clones are held from x = 800.
constexpr float mineBeforeEdge = 150; // where the lesson's mine lies, inside the right edge
constexpr float stopBeforeEdge = 200; // where the clones stop before it
constexpr int lessonClones = 3;
constexpr float cloneStartMargin = 100; // beyond the right edge
constexpr float cloneSpacing = 100;
constexpr int mineDamage = 160;

} // namespace

std::string TrainingLevelMine::getLvlType() {
    return "training_mine";
}

void TrainingLevelMine::run() {
    initTrainingLevel();
}

void TrainingLevelMine::initTrainingLevel() {
    announceCharacters();
    announceUnlockedWeapon();
    initMine();
    initEnemiesForMine();
}

void TrainingLevelMine::initMine() {
    // Truncated to whole coordinates: a width of 1001.5 gives x = 851.
    const engine::Vec2 place(std::trunc(battlefieldSize.width - mineBeforeEdge),
                             std::trunc(battlefieldSize.height * 0.5f));
    // The lesson's one mine is the shop's: its node is the one with the button that sets it off.
    onInitBlockage(place, "mine", GameCore::getInstance()->store->helperOrdinal("mine"));
}

void TrainingLevelMine::initEnemiesForMine() {
    for (int i = 0; i < lessonClones; ++i) {
        // On a field 1000 by 640 the clones start at x = 1100, with y = 370, 270 and 170.
        const engine::Vec2 start(battlefieldSize.width + cloneStartMargin,
                                 battlefieldSize.height * 0.5f + 50 - cloneSpacing * static_cast<float>(i));
        const auto clone = initEnemy("enemy-8", start);
        if (!clone) {
            continue;
        }
        // One clone raises the arrow for the whole group.
        const bool pointsAtMine = i == 0;
        watchPosition(this, *clone, [pointsAtMine](TrainingLevelMine& level, Enemy& enemy) {
            // Once the mine has been used the line no longer stops anyone; otherwise the freed
            // clones would be paused again at their next step.
            if (!level.mineActivated && enemy.position.x <= level.battlefieldSize.width - stopBeforeEdge) {
                if (pointsAtMine) {
                    level.onArrowByMine();
                }
                enemy.setPause(true);
            }
        });
    }
    // Locked from the start, before a clone reaches the line, so the player cannot shoot the
    // clones on their way in.
    inputLocked = true;
}

std::shared_ptr<Enemy> TrainingLevelMine::initEnemy(const std::string& kind, engine::Vec2 position) {
    const auto enemy = createEnemy(kind);
    if (enemy) {
        addEnemyAt(enemy, position);
    }
    return enemy;
}

void TrainingLevelMine::beginTouchEvent(engine::Vec2 point) {
    if (!inputLocked) {
        Level::beginTouchEvent(point);
    }
}

void TrainingLevelMine::useSuperAttack(const std::string& name) {
    if (!inputLocked) {
        Level::useSuperAttack(name);
    }
}

void TrainingLevelMine::onActivateMine() {
    // A second use must not start the waves again.
    if (mineActivated) {
        return;
    }
    setPauseAll(false);
    mineActivated = true;
    inputLocked = false;
    onClearArrowByMine();
    startOrdinaryWaves();
}

bool TrainingLevelMine::enemyIntersectBlockage(long enemyId, const std::string&, bool exploded) {
    const auto enemy = findEnemy(enemyId);
    // An enemy that is no longer found is treated like a flying one: no contact and no damage.
    if (!enemy || enemy->isFlyingEnemy()) {
        return false;
    }
    // Mere contact returns true without costing hit points.
    if (exploded) {
        enemy->obtainDamage(mineDamage, "");
    }
    return true;
}
