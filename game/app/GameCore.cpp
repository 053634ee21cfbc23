/*
 * Builds the long-lived game objects together on first request and passes frame and pause calls on
 * to the timer registry.
 */
#include "game/app/GameCore.h"

#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/TimerManager.h"
#include "game/data/HintFactory.h"
#include "game/data/PlayerStats.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

GameCore* GameCore::_instance = nullptr;

GameCore* GameCore::getInstance() {
    if (!_instance) {
        _instance = new GameCore();
    }
    return _instance;
}

// Members are initialised in the order the header declares them, so `stash` has to stay declared
// above `store`, which takes a reference to it here.
GameCore::GameCore()
    : stash(std::make_shared<Stash>()), store(std::make_shared<Store>(*stash)),
      enemiesFactory(std::make_shared<EnemiesFactory>()),
      characterFactory(std::make_shared<CharacterFactory>()), playerStats(std::make_shared<PlayerStats>()),
      levelManager(std::make_shared<LevelManager>()), hintFactory(std::make_shared<HintFactory>()) {}

void GameCore::update(float dt) {
    TimerManager::getInstance()->update(dt);
}

void GameCore::setPauseGame(bool pause) {
    gamePaused = pause;
    if (pause) {
        TimerManager::getInstance()->pauseAllTimers();
    } else {
        TimerManager::getInstance()->resumeAllTimers();
    }
}

bool GameCore::isFirstRun() {
    const bool first = firstRun;
    firstRun = false;
    return first;
}

void GameCore::setLayoutValues(float visibleWidth) {
    layoutScale = visibleWidth / 1920.0f;
    // A width of 2400 gives a scale of 1.25 and an inset of (1080 - 864) * 0.5 = 108; 1920 gives
    // 0, and a narrower area a negative inset. The width must not be zero, as the scale divides
    // here.
    verticalInset = (1080.0f - 1080.0f / layoutScale) * 0.5f;
    screenCentre = {1920 * 0.5f, 1080 * 0.5f};
}
