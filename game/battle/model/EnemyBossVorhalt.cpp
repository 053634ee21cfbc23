/*
 * Brings a boss in from the right, lets it stand and fire near that edge, and sends it back out
 * when its hit points fall below the next retreat percentage. `reactToHit` handles retreats and
 * armour stages separately, so one hit may cause both. While `retreating` is set, the boss takes
 * no damage and does not attack. `reacting` holds back attacks for a fixed time.
 */
#include "game/battle/model/EnemyBossVorhalt.h"

#include "engine/base/Random.h"

// Both tables run from the most damaged stage at index 0 to the undamaged one at index 4.
const EnemyBossVorhalt::StageNames EnemyBossVorhalt::hitAnimations{"hit5", "hit4", "hit3", "hit2", "hit1"};
const EnemyBossVorhalt::StageNames EnemyBossVorhalt::shootAnimations{"shoot-5", "shoot-4", "shoot-3",
                                                                     "shoot-2", "shoot-1"};

EnemyBossVorhalt::EnemyBossVorhalt(const enemyInfoStruct& info, engine::Size fieldSize)
    : Enemy(info, fieldSize) {
    boss = true;
    deathAnimation = hitAnimations[0];
}

std::vector<std::string> EnemyBossVorhalt::animationNames() {
    std::vector<std::string> names{"walk"};
    names.insert(names.end(), hitAnimations.begin(), hitAnimations.end());
    names.insert(names.end(), shootAnimations.begin(), shootAnimations.end());
    return names;
}

void EnemyBossVorhalt::run() {
    // The random height holds just for the entry; the first step puts the boss at `walkingY`, 210
    // on a field 640 high.
    const int height = static_cast<int>(fieldSize.height);
    const int y = height > 0 ? engine::Random::shared().range(0, height - 1) : 0;
    enterAt({fieldSize.width + 400, static_cast<float>(1 + y)});
}

void EnemyBossVorhalt::update(float) {
    if (!canAct) {
        return;
    }
    const float walkingY = fieldSize.height * 0.5f - 110;
    if (retreating) {
        // On a field 960 wide the boss keeps going until x less one step is at least 1360, well
        // outside the view.
        if (position.x - movementSpeed < fieldSize.width + 400) {
            moveTo({position.x + movementSpeed, walkingY}); // back out to the right
        }
        return;
    }
    // Stops about 250 units inside the right edge, near x 710 on a field 960 wide.
    if (position.x - movementSpeed <= fieldSize.width - 250 || !moving || stunned) {
        // This branch runs on each step while the boss stands, so clearing the track each time
        // would wipe the animations started later by hits.
        if (!stoppedOnce) {
            onClearAnimation(0);
            stoppedOnce = true;
        }
        return;
    }
    moveTo({position.x - movementSpeed, walkingY});
}

void EnemyBossVorhalt::obtainDamage(int damage, const std::string& damageType) {
    if (!retreating) {
        Enemy::obtainDamage(damage, damageType);
    }
}

void EnemyBossVorhalt::reactToHit(float percent) {
    // The size test comes first so that the list is not read past its end. A hit that drops below
    // two percentages at once uses up just one; the next is left for a later hit.
    if (retreatIndex < static_cast<int>(retreatPercents.size()) && percent < retreatPercents[retreatIndex]) {
        ++retreatIndex;
        retreating = true;
        onBossLanded();
    }
    const int threshold = thresholds.pass(percent);
    if (threshold < 0) {
        return;
    }
    reacting = true;
    startCountdown(reactionSeconds, [this] { reacting = false; });
    // `stage` still holds the old value here. Going from 4 to 3, this plays "hit1", and the
    // completion, reading the new value, then holds "hit2".
    onPlayAnimationCallback(1, hitAnimations[stage], false, keepingAlive([this] {
                                onPlayAndPauseAnimation(0, hitAnimations[stage], false);
                            }));
    onPlaySound("boss-2_drop_list", false);
    stage = threshold;
}

void EnemyBossVorhalt::die(const std::string& animation) {
    Enemy::die(animation);
    onPlaySound("boss-2_boom", false);
}

void EnemyBossVorhalt::castAttack() {
    // `canAct` is left set, so shooting does not interrupt the steps in `update`.
    if (!reacting && !retreating) {
        shoot(3, "", shootAnimations[stage]);
    }
}
