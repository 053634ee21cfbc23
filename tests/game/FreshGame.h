#pragma once

#include "game/app/GameCore.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/core/TimerManager.h"
#include "game/data/HintFactory.h"
#include "game/data/PlayerStats.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "game/media/SoundHelper.h"
#include "game/popup/Navigation.h"
#include "tests/game/FreshTimers.h"

#include <memory>

// The game's process-wide objects outlive a test when the tests of a binary run in one process. These
// put them back to what a launch starts from, so that no test leans on the ones before it.
namespace fresh_game {

// Reads the player's data again from the shared settings store, as a launch would.
inline void reloadPlayer() {
    GameCore* core = GameCore::getInstance();
    core->store.reset();
    core->stash.reset(); // its energy timers go with it
    core->stash = std::make_shared<Stash>();
    core->store = std::make_shared<Store>(*core->stash);
}

// A launch on the settings store now installed (a harness's fresh one): no timer left from earlier
// tests, the long-lived objects made anew, no layout values, the battle paused until one starts and
// nowhere navigated to.
inline void start() {
    GameCore* core = GameCore::getInstance();
    core->store.reset();
    core->stash.reset();
    clearTimers();
    reloadPlayer();
    core->enemiesFactory = std::make_shared<EnemiesFactory>();
    core->characterFactory = std::make_shared<CharacterFactory>();
    core->playerStats = std::make_shared<PlayerStats>();
    core->levelManager = std::make_shared<LevelManager>();
    core->hintFactory = std::make_shared<HintFactory>();
    core->layoutScale = 0;
    core->verticalInset = 0;
    core->screenCentre = {};
    core->gamePaused = true;
    core->firstRun = true;
    Navigation::shared().reset();
}

// `start`, and what a screen shows and plays as at a launch: English texts (their load function must
// be set) and music and sound on.
inline void startScreens() {
    start();
    Localization::getInstance()->currentLocale = "en";
    SoundHelper* sound = SoundHelper::getInstance();
    if (!sound->isSoundOn()) {
        sound->changeSoundState();
    }
    if (!sound->isMusicOn()) {
        sound->changeMusicState();
    }
}

} // namespace fresh_game
