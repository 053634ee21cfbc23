/*
 * Supplies enemy tests with a common field size, complete records and repeatable random draws, so
 * that a test spells out only the figures it is about.
 */
#pragma once

#include "engine/base/Random.h"
#include "game/battle/model/EnemiesFactory.h"

#include <string>

inline const engine::Size fieldSize{960, 640};

// A record with the figures a test cares about and harmless others.
inline enemyInfoStruct enemyRecord(const std::string& name, int hp = 100, float speed = 1,
                                   int attackDistance = 500, int stopDistance = 300,
                                   const std::string& type = "") {
    enemyInfoStruct info;
    info.name = name;
    info.hp = hp;
    info.movementSpeed = speed;
    info.damage = 5;
    info.attackSpeed = 1;
    info.attackDistance = attackDistance;
    info.stopDistance = stopDistance;
    info.scale = 1;
    info.loot = 2;
    info.type = type;
    return info;
}

// The two generators keep separate states, so both are seeded, before any enemy is created.
inline void seedGenerators() {
    engine::Random::shared().seed(7);
    engine::Rand48::shared().seed(7);
}
