#pragma once

class GameScene;
class LevelManager;

// Connects the level manager's events to the battle scene's handlers, and replaces them with
// handlers that do nothing once the scene goes (the model may keep raising them).
class BattleEvents {
public:
    static void connect(GameScene& scene, LevelManager& manager);
    static void disconnect(LevelManager& manager);
};
