#pragma once

class GameScene;
class LevelManager;

// Connects the level manager's events to the battle scene's handlers, and replaces them with
// handlers that do nothing once the scene goes (the model may keep raising them). A scene going
// after the next one has connected leaves the next one's handlers alone.
class BattleEvents {
public:
    static void connect(GameScene& scene, LevelManager& manager);
    static void disconnect(GameScene& scene, LevelManager& manager);

private:
    static const GameScene* connected_; // the scene whose handlers are installed
};
