#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CatalogValue;
class Character;

// One weapon of a hero.
struct characterWeapons {
    std::string name;       // also chooses how the scene draws its shots
    int damage = 0;         // of one hit, before double damage and the damage-type rule
    int holder = 0;         // bullets in a full holder
    float rechargeTime = 0; // seconds without shooting before the holder is refilled
    int bulletsInShot = 0;  // points per volley (shots per burst for the machine gun)
    int circleScaterWidth = 0;
    int circleScaterHeight = 0;
    float delayShot = 0; // seconds between volleys while the touch is held
};

// One hero of "characters.json"; the battle uses the weapon at position 0.
struct characterInfoStruct {
    std::string name;
    std::string title;
    std::string typeDamage;
    int hp = 0;
    float chanceDropMoney = 0;
    int pointSaPerKilling = 0;
    int saValueToUsing = 0;
    std::vector<characterWeapons> weapons;
};

// The hero catalog, read once from "characters.json", and the only place heroes are made. It keeps the
// first hero made under each name for the whole run.
class CharacterFactory {
public:
    static const char* const fileName;

    CharacterFactory();

    // Refuses, besides malformed members, a hero without weapons: no hero is ever built without one.
    void loadCharactersData();
    characterInfoStruct parseItemLevel(const CatalogValue& record) const;

    // A new hero of the class that belongs to `name` (an empty pointer for a name no class belongs
    // to); std::out_of_range for a name that is not in the catalog.
    std::shared_ptr<Character> initCharacter(const std::string& name);
    // The record of the first hero made under `name`, shop bonuses included; std::out_of_range when
    // none was made.
    characterInfoStruct getInfoCharacter(const std::string& name) const;
    // The 1-based position of `name` in name order; 0 when it is not in the catalog.
    int getIndexCharacter(const std::string& name) const;
    void foreachInCharactersData(const std::function<void(int, const characterInfoStruct&)>& callback) const;
    std::map<std::string, std::shared_ptr<Character>> getAllCharacters();

    // Every animation name the hero class of `name` can ask its skeleton for; empty for a name no
    // class belongs to.
    static std::vector<std::string> getAnimationNames(const std::string& name);

private:
    std::map<std::string, characterInfoStruct> charactersData;
    std::map<std::string, std::shared_ptr<Character>> characters;
};
