/*
 * Runs a super attack that casts a single wave at its start. Two events follow independently: the
 * animation's end lets her fire again, and the countdown's end calls endSA.
 */
#include "game/battle/model/CharacterLer.h"

const Character::AnimationTable CharacterLer::animationTable{
    {"attack1", "attack2", "attack4"},
    {"idle1", "idle2", "idle3"},
    {"dead", "dead", "dead"},
};

CharacterLer::CharacterLer(const characterInfoStruct& info) : Character(info, animationTable) {}

std::vector<std::string> CharacterLer::animationNames() {
    return namesOf(animationTable, {"super"});
}

void CharacterLer::beginSA() {
    inSuperAttack = true;
    onBeginSuperAttack();
    onCastingSuperAttack();
    // She may fire again once the animation ends, before the quake's 4 s are over.
    onPlayAnimationCallback(1, "super", false, keepingAlive([this] {
                                inSuperAttack = false;
                                onSetupPoseAnimation();
                            }));
    // No casting on quarters, since the one wave has already been raised above.
    runSuperAttackCountdown(superAttackSeconds, false);
}

void CharacterLer::endSA() {
    // Cleared here too, in case the animation has not reported its end by then.
    inSuperAttack = false;
    onEndSuperAttack();
}
