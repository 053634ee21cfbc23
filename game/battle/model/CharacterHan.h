#pragma once

#include "game/battle/model/Character.h"

// "character-3": one projectile at a time (the shot lock holds until the level reports that it has
// finished); his super attack stuns and strikes up to five enemies over 4 s.
class CharacterHan : public Character {
public:
    static const AnimationTable animationTable;
    static constexpr float superAttackSeconds = 4;
    static constexpr float endDelaySeconds = 0.5f;

    explicit CharacterHan(const characterInfoStruct& info);
    static std::vector<std::string> animationNames();

    void initShot(engine::Vec2 point) override;
    void beginSA() override;
    void endSA() override;
};
