/*
 * Walks a boss in from the right until it reaches `standX`, where it stands and fires. `stage`
 * indexes four parallel animation tables and is lowered by `reactToHit` when a hit passes a
 * threshold. `reacting` blocks attacks until the armour animation completes, and `canAct` blocks
 * steps from a shot until `endAttack`.
 */
#include "game/battle/model/EnemyBossKiborg.h"

// In all four tables index 4 is the undamaged robot and index 0 the most damaged one, so `stage`
// can be used directly as the index.
const EnemyBossKiborg::StageNames EnemyBossKiborg::walkAnimations{
    "steps_ROBOT5", "steps_ROBOT4", "steps_ROBOT3", "steps_ROBOT2", "steps_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::fire{
    "steps_fire_ROBOT5", "steps_fire_ROBOT4", "steps_fire_ROBOT3", "steps_fire_ROBOT2", "steps_fire_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::fire2{"steps_fire_2_ROBOT5", "steps_fire_2_ROBOT4",
                                                         "steps_fire_2_ROBOT3", "steps_fire_2_ROBOT2",
                                                         "steps_fire_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::walk2{"steps_2_ROBOT5", "steps_2_ROBOT4", "steps_2_ROBOT3",
                                                         "steps_2_ROBOT2", "steps_ROBOT"};

EnemyBossKiborg::EnemyBossKiborg(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    boss = true;
    walkAnimation = "steps_ROBOT";
    deathAnimation = "dead_ROBOT";
}

std::vector<std::string> EnemyBossKiborg::animationNames() {
    std::vector<std::string> names{"dead_ROBOT"};
    for (const StageNames* table : {&walkAnimations, &fire, &fire2, &walk2}) {
        names.insert(names.end(), table->begin(), table->end());
    }
    return names;
}

// Replaces the base version, so there is no random delay and no stop-distance check; `update`
// halts the boss instead. On a 960 by 640 field it enters at x 1310, y 210.
void EnemyBossKiborg::run() {
    enterAt({fieldSize.width + 350, static_cast<float>(static_cast<int>(fieldSize.height * 0.5f - 110))});
}

void EnemyBossKiborg::update(float) {
    if (!canAct) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    // Clearing `moving` here makes this branch run once and also blocks the step below, so the
    // boss halts just before crossing `standX`.
    if (nextX <= standX && moving) {
        moving = false;
        onClearAnimation(0);
        onPlayAndPauseAnimation(0, fire2[stage], false);
    }
    if (nextX > 0 && moving && !stunned) {
        moveTo({nextX, position.y});
    }
}

void EnemyBossKiborg::reactToHit(float percent) {
    const int threshold = thresholds.pass(percent);
    // A negative answer means that this hit passed no new threshold; otherwise the answer is the
    // new stage.
    if (threshold < 0) {
        return;
    }
    reacting = true;
    onClearAnimation(0);
    // On the move, the one-time animation is followed by the looping walk of the new stage. When
    // standing, the completion callback puts the boss back into its held firing pose.
    if (moving) {
        onPlayAnimationCallback(0, walkAnimations[threshold], false,
                                keepingAlive([this] { reacting = false; }));
        onAddAnimationToStack(0, walk2[threshold], true);
    } else {
        onPlayAnimationCallback(0, fire[threshold], false, keepingAlive([this] {
                                    reacting = false;
                                    // Reads `stage` when the animation completes, by which time
                                    // the assignment at the end of this method has set the new
                                    // value.
                                    onPlayAndPauseAnimation(0, fire2[stage], false);
                                }));
    }
    onPlaySound("boss-1_drop_list", false);
    stage = threshold;
}

void EnemyBossKiborg::die(const std::string& animation) {
    Enemy::die(animation);
    onPlaySound("boss-1_death", false);
}

void EnemyBossKiborg::castAttack() {
    // The attack is dropped rather than delayed; the attack countdown brings the next try.
    if (reacting) {
        return;
    }
    canAct = false;
    shoot(3, "", fire2[stage]);
}

// A standing boss has no walk to fall back to, so its held pose must be set again before it may
// act.
void EnemyBossKiborg::endAttack() {
    if (!moving) {
        onPlayAndPauseAnimation(0, fire2[stage], false);
    }
    resumeActing();
}
