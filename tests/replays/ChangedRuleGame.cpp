// The game with one rule deliberately changed, for the replay corpus to catch: the blade enemy, first
// met in level_2, strikes harder. Only this test program has the change; no option of the game does.
#include "game/app/GameCore.h"
#include "game/app/GameProgram.h"
#include "game/battle/model/EnemiesFactory.h"

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // OSTREVAN_UNCHANGED_RULE runs the same program with the rule as it is (the control).
    const bool changed = std::getenv("OSTREVAN_UNCHANGED_RULE") == nullptr;
    return GameProgram::run(std::vector<std::string>(argv + 1, argv + argc), [changed] {
        // The catalog has no setter: the game never changes it while it runs.
        auto& blade =
            const_cast<enemyInfoStruct&>(GameCore::getInstance()->enemiesFactory->getInfoByName("enemy-2"));
        blade.damage += changed ? 10 : 0;
    });
}
