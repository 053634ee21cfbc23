/*
 * Differs from the previous lesson in the hero it introduces.
 */
#include "game/battle/model/TrainingLevel5.h"

void TrainingLevel5::run() {
    introduceHero("character-4");
}
