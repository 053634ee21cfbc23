/*
 * Fires one volley at a time under shotLock, which is set here and must be released from outside,
 * and runs a super attack that casts on quarters.
 */
#include "game/battle/model/CharacterHan.h"

const Character::AnimationTable CharacterHan::animationTable{
    {"attack", "attack2", "attack3"},
    {"idle", "idle2", "idle3"},
    {"dead", "dead", "dead"},
};

CharacterHan::CharacterHan(const characterInfoStruct& info) : Character(info, animationTable) {}

std::vector<std::string> CharacterHan::animationNames() {
    return namesOf(animationTable, {});
}

void CharacterHan::initShot(engine::Vec2 point) {
    // While locked the attempt still costs its bullet.
    if (!spendBullet() || shotLock) {
        return;
    }
    // Locked before the volley, so a release made inside onInitShots is not overwritten.
    shotLock = true;
    fireVolley(point);
}

void CharacterHan::beginSA() {
    inSuperAttack = true;
    onBeginSuperAttack();
    runSuperAttackCountdown(superAttackSeconds, true);
}

void CharacterHan::endSA() {
    inSuperAttack = false;
    lastCastPercent = -1;
    // Firing is allowed again at once; only the end signal waits.
    startCountdown(endDelaySeconds, [this] { onEndSuperAttack(); });
}
