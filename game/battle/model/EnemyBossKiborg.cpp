#include "game/battle/model/EnemyBossKiborg.h"

const EnemyBossKiborg::StageNames EnemyBossKiborg::WALK{"steps_ROBOT5", "steps_ROBOT4", "steps_ROBOT3",
                                                        "steps_ROBOT2", "steps_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::FIRE{
    "steps_fire_ROBOT5", "steps_fire_ROBOT4", "steps_fire_ROBOT3", "steps_fire_ROBOT2", "steps_fire_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::FIRE_2{"steps_fire_2_ROBOT5", "steps_fire_2_ROBOT4",
                                                          "steps_fire_2_ROBOT3", "steps_fire_2_ROBOT2",
                                                          "steps_fire_ROBOT"};
const EnemyBossKiborg::StageNames EnemyBossKiborg::WALK_2{"steps_2_ROBOT5", "steps_2_ROBOT4",
                                                          "steps_2_ROBOT3", "steps_2_ROBOT2", "steps_ROBOT"};

EnemyBossKiborg::EnemyBossKiborg(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    boss = true;
    walkAnimation = "steps_ROBOT";
    deathAnimation = "dead_ROBOT";
}

std::vector<std::string> EnemyBossKiborg::animationNames() {
    std::vector<std::string> names{"dead_ROBOT"};
    for (const StageNames* table : {&WALK, &FIRE, &FIRE_2, &WALK_2}) {
        names.insert(names.end(), table->begin(), table->end());
    }
    return names;
}

void EnemyBossKiborg::run() {
    enterAt({fieldSize.width + 350, static_cast<float>(static_cast<int>(fieldSize.height * 0.5f - 110))});
}

void EnemyBossKiborg::update(float) {
    if (!canAct) {
        return;
    }
    const float nextX = position.x - movementSpeed;
    if (nextX <= STAND_X && moving) {
        moving = false;
        onClearAnimation(0);
        onPlayAndPauseAnimation(0, FIRE_2[stage], false);
    }
    if (nextX > 0 && moving && !stunned) {
        moveTo({nextX, position.y});
    }
}

void EnemyBossKiborg::reactToHit(float percent) {
    const int threshold = thresholds.pass(percent);
    if (threshold < 0) {
        return;
    }
    reacting = true;
    onClearAnimation(0);
    if (moving) {
        onPlayAnimationCallback(0, WALK[threshold], false, keepingAlive([this] { reacting = false; }));
        onAddAnimationToStack(0, WALK_2[threshold], true);
    } else {
        onPlayAnimationCallback(0, FIRE[threshold], false, keepingAlive([this] {
                                    reacting = false;
                                    onPlayAndPauseAnimation(0, FIRE_2[stage], false);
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
    if (reacting) {
        return;
    }
    canAct = false;
    shoot(3, "", FIRE_2[stage]);
}

void EnemyBossKiborg::endAttack() {
    if (!moving) {
        onPlayAndPauseAnimation(0, FIRE_2[stage], false);
    }
    resumeActing();
}
