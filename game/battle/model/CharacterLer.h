#pragma once

#include "game/battle/model/Character.h"

// "character-2": her super attack is one quake that stuns and strikes every enemy on the ground for
// 4 s.
class CharacterLer : public Character {
public:
    static const AnimationTable animationTable;
    static constexpr float superAttackSeconds = 4;

    explicit CharacterLer(const characterInfoStruct& info);
    static std::vector<std::string> animationNames();

    void beginSA() override;
    void endSA() override;
};
