#pragma once

#include "game/battle/model/TrainingLevel.h"

// Lesson 5: hero "character-4" joins with a stock of super-attack items; no stop.
class TrainingLevel5 : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    void run() override;
};
