#pragma once

#include "engine/base/Geometry.h"

#include <memory>

// Users include the headers of the members they reach.
class Stash;
class Store;
class EnemiesFactory;
class CharacterFactory;
class PlayerStats;
class LevelManager;
class HintFactory;

// The process-wide owner of the long-lived game objects, and of a few layout values and flags.
// Created by the first `getInstance()` (in practice the splash scene's first frame); never destroyed.
class GameCore {
public:
    static GameCore* getInstance();

    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // Once per frame from every scene: applies the timer registry's deferred removals.
    void update(float dt);
    // Pauses (or resumes) every timer that is not locked; the energy timers are locked and run on.
    void setPauseGame(bool pause);
    // True exactly once per process.
    bool isFirstRun();
    // The main menu's layout values for a visible area `visibleWidth` points wide (the design area is
    // 1920 x 1080); development entries that skip the menu compute them the same way.
    void setLayoutValues(float visibleWidth);

    // Created in this order; the store pays through the stash.
    std::shared_ptr<Stash> stash;
    std::shared_ptr<Store> store;
    std::shared_ptr<EnemiesFactory> enemiesFactory;
    std::shared_ptr<CharacterFactory> characterFactory;
    std::shared_ptr<PlayerStats> playerStats;
    std::shared_ptr<LevelManager> levelManager;
    std::shared_ptr<HintFactory> hintFactory;

    // Written by the main menu when it is built; 0 until then.
    float layoutScale = 0;   // visible width / 1920
    float verticalInset = 0; // (1080 - 1080 / layoutScale) * 0.5
    engine::Vec2 screenCentre;
    bool gamePaused = true;
    bool firstRun = true;

private:
    GameCore();
    static GameCore* _instance;
};
