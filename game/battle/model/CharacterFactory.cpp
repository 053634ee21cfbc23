/*
 * Loads the hero records and builds hero objects of the class registered for each name.
 * Construction parses the catalog into charactersData; initCharacter looks a record up there,
 * picks its class through findHeroClass and remembers the first result. getInfoCharacter reads
 * that remembered hero, so initCharacter must have run for the name. Both maps are sorted by name,
 * and that order gives the positions used by getIndexCharacter and foreachInCharactersData.
 */
#include "game/battle/model/CharacterFactory.h"

#include "game/battle/model/CharacterArsus.h"
#include "game/battle/model/CharacterHan.h"
#include "game/battle/model/CharacterKsenya.h"
#include "game/battle/model/CharacterLer.h"
#include "game/core/CatalogError.h"
#include "game/data/CatalogAsset.h"

#include <array>

namespace {

// One row of the name-to-class table. Plain function pointers let animation names be listed
// without building a hero.
struct HeroClass {
    const char* name;
    std::shared_ptr<Character> (*create)(const characterInfoStruct&);
    std::vector<std::string> (*animationNames)();
};

// A class fits here if it can be built from a record and has a static animationNames. The lambda
// captures nothing, which is what lets it become a function pointer.
template <class Hero> HeroClass heroClass(const char* name) {
    return {name,
            [](const characterInfoStruct& info) -> std::shared_ptr<Character> {
                return std::make_shared<Hero>(info);
            },
            &Hero::animationNames};
}

// A new hero class needs a row here; without one, its name gets an empty pointer from
// initCharacter.
const HeroClass* findHeroClass(const std::string& name) {
    static const std::array<HeroClass, 4> classes{
        heroClass<CharacterArsus>("character-1"),
        heroClass<CharacterLer>("character-2"),
        heroClass<CharacterHan>("character-3"),
        heroClass<CharacterKsenya>("character-4"),
    };
    for (const HeroClass& entry : classes) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const char* const CharacterFactory::fileName = "characters.json";

// Only records are loaded here. A hero's constructor asks GameCore's characterFactory for its
// position, so that pointer must be set before any hero is made.
CharacterFactory::CharacterFactory() {
    loadCharactersData();
}

void CharacterFactory::loadCharactersData() {
    const CatalogAsset catalog(fileName);
    for (const CatalogValue& record : catalog.root().member("characters").elements()) {
        characterInfoStruct info = parseItemLevel(record);
        if (info.weapons.empty()) {
            throw CatalogError(fileName, "hero \"" + info.name + "\" (" + record.path() + ") has no weapons");
        }
        // The key is copied before the record is moved from, because a pair builds its first
        // member before its second.
        charactersData.emplace(info.name, std::move(info)); // the first record of a name wins
    }
}

// Values are kept as the catalog gives them; a hero adds the shop bonuses later, to its own copy.
characterInfoStruct CharacterFactory::parseItemLevel(const CatalogValue& record) const {
    characterInfoStruct info;
    info.name = record.member("name").text();
    info.title = record.member("title").text();
    info.typeDamage = record.member("typeDamage").text();
    info.hp = record.member("hp").amount();
    info.chanceDropMoney = record.member("chanceDropMoney").number();
    info.pointSaPerKilling = record.member("pointSaPerKilling").amount();
    info.saValueToUsing = record.member("saValueToUsing").amount();
    for (const CatalogValue& weaponRecord : record.member("weapons").elements()) {
        characterWeapons weapon;
        weapon.name = weaponRecord.member("name").text();
        weapon.damage = weaponRecord.member("damage").amount();
        weapon.holder = weaponRecord.member("holder").amount();
        weapon.rechargeTime = weaponRecord.member("rechargeTime").number();
        weapon.bulletsInShot = weaponRecord.member("bulletsInShot").amount();
        weapon.circleScaterWidth = weaponRecord.member("circleScaterWidth").amount();
        weapon.circleScaterHeight = weaponRecord.member("circleScaterHeight").amount();
        weapon.delayShot = weaponRecord.member("delayShot").number();
        info.weapons.push_back(std::move(weapon));
    }
    return info;
}

// An unknown name throws at the lookup, before anything is built or remembered.
std::shared_ptr<Character> CharacterFactory::initCharacter(const std::string& name) {
    const characterInfoStruct& info = charactersData.at(name);
    const HeroClass* heroClass = findHeroClass(name);
    std::shared_ptr<Character> hero = heroClass ? heroClass->create(info) : nullptr;
    // An empty pointer is stored as well, which lets getInfoCharacter find the name and fall back
    // to the catalog record.
    characters.emplace(name, hero); // only the first hero of a name is remembered
    return hero;
}

characterInfoStruct CharacterFactory::getInfoCharacter(const std::string& name) const {
    const std::shared_ptr<Character>& hero = characters.at(name);
    // No class belongs to the name: the catalog's record is all there is.
    return hero ? hero->info : charactersData.at(name);
}

// The order is that of strings, not numbers: "character-10" sorts between "character-1" and
// "character-2", so adding it would move "character-2" from position 2 to 3.
int CharacterFactory::getIndexCharacter(const std::string& name) const {
    const auto found = charactersData.find(name);
    if (found == charactersData.end()) {
        return 0;
    }
    return static_cast<int>(std::distance(charactersData.begin(), found)) + 1;
}

// Numbers the heroes as getIndexCharacter does, but passes the catalog records, without shop
// bonuses.
void CharacterFactory::foreachInCharactersData(
    const std::function<void(int, const characterInfoStruct&)>& callback) const {
    int index = 1;
    for (const auto& entry : charactersData) {
        callback(index++, entry.second);
    }
}

// Every call builds new heroes, while the remembered ones stay as they were. Names without a class
// appear with an empty pointer.
std::map<std::string, std::shared_ptr<Character>> CharacterFactory::getAllCharacters() {
    std::map<std::string, std::shared_ptr<Character>> heroes;
    for (const auto& entry : charactersData) {
        heroes.emplace(entry.first, initCharacter(entry.first));
    }
    return heroes;
}

std::vector<std::string> CharacterFactory::getAnimationNames(const std::string& name) {
    const HeroClass* heroClass = findHeroClass(name);
    return heroClass ? heroClass->animationNames() : std::vector<std::string>();
}
