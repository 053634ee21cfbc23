#include "game/battle/model/CharacterHan.h"

const Character::AnimationTable CharacterHan::ANIMATIONS{
    {"attack", "attack2", "attack3"},
    {"idle", "idle2", "idle3"},
    {"dead", "dead", "dead"},
};

CharacterHan::CharacterHan(const characterInfoStruct& info) : Character(info, ANIMATIONS) {}

std::vector<std::string> CharacterHan::animationNames() {
    return namesOf(ANIMATIONS, {});
}

void CharacterHan::initShot(engine::Vec2 point) {
    // While locked the attempt still costs its bullet.
    if (!spendBullet() || shotLock) {
        return;
    }
    shotLock = true;
    fireVolley(point);
}

void CharacterHan::beginSA() {
    inSuperAttack = true;
    onBeginSuperAttack();
    runSuperAttackCountdown(SUPER_ATTACK_SECONDS, true);
}

void CharacterHan::endSA() {
    inSuperAttack = false;
    lastCastPercent = -1;
    startCountdown(END_DELAY_SECONDS, [this] { onEndSuperAttack(); });
}
