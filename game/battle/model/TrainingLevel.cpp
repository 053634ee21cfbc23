/*
 * Supplies steps that the lesson classes call from their own run and selection code; introduceHero
 * is a whole opening in one call, with no waiting for the player.
 */
#include "game/battle/model/TrainingLevel.h"

#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/data/Stash.h"

namespace {

constexpr int lessonSuperAttackItems = 4;

} // namespace

std::string TrainingLevel::getLvlType() {
    return "training";
}

void TrainingLevel::raiseVictory() {
    onTrainingLevelComplete();
}

void TrainingLevel::stockSuperAttack(const std::string& hero) {
    GameCore::getInstance()->stash->setSuperattackItem(hero, lessonSuperAttackItems);
}

void TrainingLevel::selectOnly(const std::string& name) {
    unselectAllCharacters();
    selectedName = name;
    // A name with no hero stays in selectedName, but then no hero is left selected.
    const auto found = characters.find(name);
    if (found != characters.end()) {
        found->second->setSelect(true);
    }
}

void TrainingLevel::introduceHero(const std::string& hero) {
    initBlockage();
    stockSuperAttack(hero);
    announceCharacters();
    startOrdinaryWaves();
}
