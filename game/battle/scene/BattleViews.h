#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

class GameScene;

namespace engine {
class Node;
class SkeletonAnimation;
} // namespace engine

// The views of heroes and enemies: their creation from the level manager's events, their place on
// the field, the wall-line stop and every animation request of the model.
class BattleViews {
public:
    using Completion = std::function<void()>;

    // Hero skeletons and most effects are drawn at this scale.
    static constexpr float skeletonScale = 0.23f;
    static constexpr float hpBarHeight = 12;
    // Each enemy's view: its shadow, hit box and health bar.
    static constexpr const char* enemyLayout = "Nodes/EnemyNodes/EnemyNode.csb";

    explicit BattleViews(GameScene& scene) : scene_(scene) {}

    void initCharacter(const std::string& hero, const std::string& animation);
    void sortCharactersItemPosition();
    // Shows the marker over the hero the player has chosen, and on no other.
    void markSelectedHero();
    void respawnEnemy(long id, const std::string& kind, const std::string& animation);
    void updateEnemyPosition(long id, engine::Vec2 point, int zOrder);
    void changeEnemyBoxPosition(long id, engine::Vec2 offset);
    void updateHpEnemy(long id, int percent);

    void playAnimationEnemy(long id, int track, const std::string& name, bool loop);
    void playAndPauseAnimationEnemy(long id, int track, const std::string& name, bool loop);
    void playAnimationEnemyCallback(long id, int track, const std::string& name, bool loop,
                                    Completion callback);
    void addAnimationEnemyToStack(long id, int track, const std::string& name, bool loop);
    void clearAnimationEnemy(long id, int track);
    void setupPoseAnimationEnemy(long id);
    void onPausedEnemy(long id, bool paused);

    void playAnimationCharacter(const std::string& hero, int track, const std::string& name, bool loop);
    void playAndPauseAnimationCharacter(const std::string& hero, int track, const std::string& name,
                                        bool loop);
    void playAnimationCharacterCallback(const std::string& hero, int track, const std::string& name,
                                        bool loop, Completion callback);
    void addAnimationCharacterToStack(const std::string& hero, int track, const std::string& name, bool loop);
    void clearAnimationCharacter(const std::string& hero, int track);
    void setupPoseAnimationCharacter(const std::string& hero);

    engine::SkeletonAnimation* enemySkeleton(long id) const;
    engine::SkeletonAnimation* heroSkeleton(const std::string& hero) const;

private:
    void wireHeroButtons(const std::string& hero, engine::Node& slot, engine::Node& saGroup);
    void placeHeroBars(engine::Node& slot);
    void checkWall(long id, engine::Node& view);

    GameScene& scene_;
};
