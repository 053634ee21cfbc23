/*
 * Hands the whole lesson to introduceHero, naming its new hero.
 */
#include "game/battle/model/TrainingLevel4.h"

void TrainingLevel4::run() {
    introduceHero("character-3");
}
