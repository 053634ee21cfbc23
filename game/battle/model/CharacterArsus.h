#pragma once

#include "game/battle/model/Character.h"

// "character-1": his machine gun fires a burst of `bulletsInShot` single shots for one bullet; his
// rage takes half damage and strikes up to five times.
class CharacterArsus : public Character {
public:
    static const AnimationTable animationTable;
    static constexpr float superAttackSeconds = 1.6f;
    static constexpr float windUpSeconds = 1.0f;
    static constexpr float burstInterval = 0.1f;
    static const char* const burstKey;

    explicit CharacterArsus(const characterInfoStruct& info);
    static std::vector<std::string> animationNames();

    void initShot(engine::Vec2 point) override;
    void beginSA() override;
    void endSA() override;
    void obtainDamage(int damage) override;
    void addBulletInHolder() override;

    int burstCount = 0;

private:
    void continueBurst(engine::Vec2 aim);
};
