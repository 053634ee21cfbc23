#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CatalogValue;
class Enemy;

// One enemy kind or boss of "enemies.json".
struct enemyInfoStruct {
    std::string name;
    std::string title;
    int hp = 0;
    float movementSpeed = 0; // scene units per battle-clock step (0.01 s)
    int damage = 0;
    int attackSpeed = 0; // seconds between attacks
    int attackDistance = 0;
    int stopDistance = 0;
    float scale = 0;
    int loot = 0;
    std::string type;
};

// The enemy catalog, read once from "enemies.json", and the only place enemies are made.
class EnemiesFactory {
public:
    static const char* const fileName;

    EnemiesFactory();
    virtual ~EnemiesFactory() = default;

    void loadEnemiesData();
    enemyInfoStruct parseItemLevel(const CatalogValue& record) const;

    // A new enemy of the class that belongs to `name`, on a field of `fieldSize` (the level passes its
    // battlefield size); an empty pointer for a catalog name no class belongs to. Throws
    // std::out_of_range for a name that is not in the catalog.
    std::shared_ptr<Enemy> createEnemyWithName(const std::string& name,
                                               engine::Size fieldSize = {960, 640}) const;
    const enemyInfoStruct& getInfoByName(const std::string& name) const;
    // Every record in name order, indexes from 0.
    void foreachInEnemiesData(const std::function<void(int, const enemyInfoStruct&)>& callback) const;

    // Every animation name the enemy class of `name` can ask its skeleton for; empty for a name no
    // class belongs to.
    static std::vector<std::string> getAnimationNames(const std::string& name);
    // The catalog names that have an enemy class, in the order they are matched.
    static std::vector<std::string> getKindNames();

private:
    std::map<std::string, enemyInfoStruct> enemiesData;
};
