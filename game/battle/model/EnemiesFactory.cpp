/*
 * Builds enemies from two sources that share the catalog name as their key. The constructor fills
 * a map with the records of the "enemies" and "bosses" arrays, while a fixed table ties names to
 * classes. Creating an enemy needs both: the map supplies its numbers, the table its constructor.
 * The static queries read the table alone, so they work without a factory object or a loaded
 * catalog.
 */
#include "game/battle/model/EnemiesFactory.h"

#include "game/battle/model/EnemyBossKiborg.h"
#include "game/battle/model/EnemyBossMezzaran.h"
#include "game/battle/model/EnemyBossVorhalt.h"
#include "game/battle/model/EnemyClone.h"
#include "game/battle/model/EnemyCloneBomb.h"
#include "game/battle/model/EnemyCloneExso.h"
#include "game/battle/model/EnemyCloneRocket.h"
#include "game/battle/model/EnemyHardSoldier.h"
#include "game/battle/model/EnemyQuadroShield.h"
#include "game/battle/model/EnemyQuadroShot.h"
#include "game/battle/model/EnemyRobospider.h"
#include "game/battle/model/EnemyRobowheels.h"
#include "game/battle/model/EnemyShooter.h"
#include "game/battle/model/EnemySoldier.h"
#include "game/battle/model/EnemySoldierShield.h"
#include "game/data/CatalogAsset.h"

#include <array>

namespace {

// One table row. The two members after the name are plain function pointers, so a row holds no
// state and can be called through a const reference.
struct EnemyKind {
    const char* name;
    std::shared_ptr<Enemy> (*create)(const enemyInfoStruct&, engine::Size);
    std::vector<std::string> (*animationNames)();
};

// Fills a row for one class. The lambda captures nothing, which is what lets it convert to the
// plain pointer in `create`. `Kind` must have a constructor taking the record and the field size,
// and a static `animationNames()`.
template <class Kind> EnemyKind kind(const char* name) {
    return {name,
            [](const enemyInfoStruct& info, engine::Size fieldSize) -> std::shared_ptr<Enemy> {
                return std::make_shared<Kind>(info, fieldSize);
            },
            &Kind::animationNames};
}

// Catalog names and their classes, matched in this order.
const std::array<EnemyKind, 15>& kinds() {
    // Built on the first call, so it is ready even if another static initializer asks for it. The
    // size must match the rows: a larger number would leave rows with a null name, which
    // `findKind` cannot compare.
    static const std::array<EnemyKind, 15> table{
        kind<EnemySoldier>("enemy-1"),       kind<EnemyShooter>("enemy-2"),
        kind<EnemySoldierShield>("enemy-3"), kind<EnemyHardSoldier>("enemy-4"),
        kind<EnemyClone>("enemy-5"),         kind<EnemyQuadroShot>("enemy-6"),
        kind<EnemyCloneExso>("enemy-7"),     kind<EnemyCloneBomb>("enemy-8"),
        kind<EnemyRobowheels>("enemy-9"),    kind<EnemyCloneRocket>("enemy-10"),
        kind<EnemyQuadroShield>("enemy-11"), kind<EnemyRobospider>("enemy-12"),
        kind<EnemyBossKiborg>("boss-1"),     kind<EnemyBossVorhalt>("boss-2"),
        kind<EnemyBossMezzaran>("boss-3"),
    };
    return table;
}

// The pointer leads into the static table, so callers may keep it and must not delete it.
const EnemyKind* findKind(const std::string& name) {
    for (const EnemyKind& entry : kinds()) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const char* const EnemiesFactory::fileName = "enemies.json";

EnemiesFactory::EnemiesFactory() {
    loadEnemiesData();
}

// Calling this again does not refresh anything: names already in the map keep their first record.
// "enemies" is read before "bosses", so a name found in both keeps the record from "enemies".
void EnemiesFactory::loadEnemiesData() {
    const CatalogAsset catalog(fileName);
    for (const char* array : {"enemies", "bosses"}) {
        for (const CatalogValue& record : catalog.root().member(array).elements()) {
            enemyInfoStruct info = parseItemLevel(record);
            // Passing `info.name` beside the moved record works because both go in by reference
            // and the pair builds its key first, copying the name before the record is emptied.
            enemiesData.emplace(info.name, std::move(info)); // the first record of a name wins
        }
    }
}

enemyInfoStruct EnemiesFactory::parseItemLevel(const CatalogValue& record) const {
    enemyInfoStruct info;
    info.name = record.member("name").text();
    info.title = record.member("title").text();
    info.hp = record.member("hp").amount();
    info.movementSpeed = record.member("movementSpeed").number();
    info.damage = record.member("damage").amount();
    info.attackSpeed = record.member("attackSpeed").amount();
    info.attackDistance = record.member("attackDistance").amount();
    info.stopDistance = record.member("stopDistance").amount();
    info.scale = record.member("scale").number();
    info.loot = record.member("loot").amount();
    info.type = record.member("type").text();
    return info;
}

std::shared_ptr<Enemy> EnemiesFactory::createEnemyWithName(const std::string& name,
                                                           engine::Size fieldSize) const {
    // Looked up before the class, so an unknown name throws here and the empty pointer is left for
    // a record without a table row.
    const enemyInfoStruct& info = enemiesData.at(name);
    const EnemyKind* entry = findKind(name);
    return entry ? entry->create(info, fieldSize) : nullptr;
}

const enemyInfoStruct& EnemiesFactory::getInfoByName(const std::string& name) const {
    return enemiesData.at(name);
}

// Name order is text order, not numeric. If the catalog holds the same names as the table, the
// three bosses take indexes 0 to 2, "enemy-1" is 3, "enemy-10" is 4 and "enemy-2" comes only at 7.
void EnemiesFactory::foreachInEnemiesData(
    const std::function<void(int, const enemyInfoStruct&)>& callback) const {
    int index = 0;
    for (const auto& entry : enemiesData) {
        callback(index++, entry.second);
    }
}

std::vector<std::string> EnemiesFactory::getAnimationNames(const std::string& name) {
    const EnemyKind* entry = findKind(name);
    return entry ? entry->animationNames() : std::vector<std::string>();
}

std::vector<std::string> EnemiesFactory::getKindNames() {
    std::vector<std::string> names;
    for (const EnemyKind& entry : kinds()) {
        names.emplace_back(entry.name);
    }
    return names;
}
