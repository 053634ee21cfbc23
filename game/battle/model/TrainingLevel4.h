#pragma once

#include "game/battle/model/TrainingLevel.h"

// Lesson 4: hero "character-3" joins with a stock of super-attack items; no stop.
class TrainingLevel4 : public TrainingLevel {
public:
    using TrainingLevel::TrainingLevel;

    void run() override;
};
