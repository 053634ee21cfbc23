/*
 * Keeps the base class's firing and adds a super attack that signals its start and plays one
 * animation; beginSA starts no timer and leaves inSuperAttack unchanged.
 */
#include "game/battle/model/CharacterKsenya.h"

const Character::AnimationTable CharacterKsenya::animationTable{
    {"attack_W1", "attack_W2", "attack_W3"},
    {"idle_W1", "idle_W2", "idle_W3"},
    {"death", "death", "death"},
};

CharacterKsenya::CharacterKsenya(const characterInfoStruct& info) : Character(info, animationTable) {}

std::vector<std::string> CharacterKsenya::animationNames() {
    return namesOf(animationTable, {"super-s"});
}

void CharacterKsenya::beginSA() {
    onBeginSuperAttack();
    onPlayAnimation(1, "super-s", false);
}
