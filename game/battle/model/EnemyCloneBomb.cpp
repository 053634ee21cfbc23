/*
 * Attacks in two phases. Being stopped throws the single bomb and clears canAct; the first
 * endAttack then sets switched, which changes getDamage from bombDamage to the ordinary value and
 * starts the self-renewing pistol countdown.
 */
#include "game/battle/model/EnemyCloneBomb.h"

EnemyCloneBomb::EnemyCloneBomb(const enemyInfoStruct& info, engine::Size fieldSize) : Enemy(info, fieldSize) {
    attackAnimation = "shot";
}

std::vector<std::string> EnemyCloneBomb::animationNames() {
    return {"throw", "shot", "walk", "death"};
}

void EnemyCloneBomb::setMovingFlag(bool value) {
    moving = value;
    if (!value && !bombThrown) { // it carries one bomb, however often the wall reports it stopped
        initBomb();
        canAct = false;
    }
}

void EnemyCloneBomb::initBomb() {
    bombThrown = true;
    onClearAnimation(0);
    const engine::Vec2 from = position;
    // An arc from the clone down to the heroes' line.
    onInitShots({from, {from.x * 0.5f, from.y + 150}, {from.x / 3, from.y + 70}, {50, randomHeight()}},
                "bomb", "throw");
}

void EnemyCloneBomb::endAttack() {
    if (switched) {
        return;
    }
    switched = true;
    startSimpleAttack();
}

// Death ends the cycle because no new countdown is started. A pause or a stun only costs the shot
// of that round.
void EnemyCloneBomb::startSimpleAttack() {
    if (dead) {
        return;
    }
    if (attacking && !paused && !stunned) {
        shootAtRandomHeight("pistol", attackAnimation);
        canAct = false;
    }
    startCountdown(attackInterval, [this] { startSimpleAttack(); });
}
