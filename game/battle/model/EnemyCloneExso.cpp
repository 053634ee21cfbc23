/*
 * Swaps the clone to its second set of clips once a hit takes it under breakPercent. While the
 * breaking clip plays, transforming makes castAttack refuse to fire.
 */
#include "game/battle/model/EnemyCloneExso.h"

EnemyCloneExso::EnemyCloneExso(const enemyInfoStruct& info, engine::Size fieldSize) : Enemy(info, fieldSize) {
    attackAnimation = "shot";
    deathAnimation = "death2";
}

std::vector<std::string> EnemyCloneExso::animationNames() {
    return {"shot", "shot2", "walk", "walk2", "death", "death2"};
}

void EnemyCloneExso::reactToHit(float percent) {
    if (percent >= breakPercent || broken) {
        return;
    }
    canAct = false;
    transforming = true;
    // The breaking exoskeleton plays as "death" of the first form.
    onPlayAnimationCallback(0, "death", false, keepingAlive([this] {
                                transforming = false;
                                // The clone may die while the clip plays; it must not get canAct
                                // back then.
                                if (dead) {
                                    return;
                                }
                                canAct = true;
                                if (!moving) {
                                    setMovingFlag(false);
                                }
                            }));
    // Queued behind the breaking clip, so the walk goes on in the second form; a standing clone
    // gets no walk clip.
    if (moving) {
        onAddAnimationToStack(0, "walk2", true);
    }
    broken = true;
    attackAnimation = "shot2";
    walkAnimation = "walk2";
}

void EnemyCloneExso::castAttack() {
    if (transforming) {
        return;
    }
    canAct = false;
    shoot(3, "pulemet", attackAnimation);
}
