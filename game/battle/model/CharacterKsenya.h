#pragma once

#include "game/battle/model/Character.h"

// "character-4": her super attack heals every hero; the scene ends it when the heals arrive.
class CharacterKsenya : public Character {
public:
    static const AnimationTable animationTable;

    explicit CharacterKsenya(const characterInfoStruct& info);
    static std::vector<std::string> animationNames();

    void beginSA() override;
};
