#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameScene;
struct ShotStyle;

namespace engine {
class Node;
class SkeletonAnimation;
} // namespace engine

// Shots and hits: the heroes' tracers, projectiles, blades and flames, the enemies' bullets, rockets
// and grenades, explosions and deaths. The scene decides geometrically which enemy a hero's shot
// touches and tells the level manager; it never computes damage.
class BattleShots {
public:
    using Points = std::vector<engine::Vec2>;

    // Radius of a stone's area hit.
    static constexpr float bangRadius = 60;

    explicit BattleShots(GameScene& scene) : scene_(scene) {}

    void initShotsCharacter(const std::string& hero, const Points& targets, const std::string& weapon,
                            const std::string& animation);
    void shotsSimpleBullet(const std::string& hero, const Points& targets, engine::Vec2 origin);
    void shotsCustomBullet(const std::string& hero, const Points& targets, const ShotStyle& style,
                           engine::Vec2 origin);
    void shotsFlameThrower(const Points& targets, engine::Vec2 origin);
    bool checkHitOnEnemy(engine::Vec2 point);
    void checkHitBangOnEnemy(engine::Vec2 point);
    void checkHitFire();
    void hitByEnemy(const std::string& hero, long id);

    void initShotsEnemy(long id, const Points& targets, const std::string& shot,
                        const std::string& animation);
    void castSimpleShot(long id, engine::Vec2 target, const std::string& hero, const Points& targets);
    void castRocket(long id, engine::Vec2 start, engine::Vec2 target, const std::string& hero);
    void castBomb(long id, engine::Vec2 start, engine::Vec2 target, const std::string& hero);
    void bangBomb(engine::Vec2 point);
    void onDetonationBombEnemy(long id, engine::Vec2 point, const std::string& sound,
                               const std::string& animation);

    void destroyEnemy(long id, const std::string& animation);
    void destroyedCharacter(const std::string& hero, const std::string& animation);

    // The hero whose slot's world y is nearest to `y` (the first in name order on a tie); empty
    // when there are no heroes.
    std::string nearestHero(float y) const;
    // Where a rocket in flight can be shot down.
    static engine::Rect shootableRect(const engine::Node& rocket);

    // A skeleton's path and the scale it is drawn at.
    using SkeletonAtScale = std::pair<std::string, float>;
    // What the shots of `hero` with `weapon` play (hits, projectile, impact) and what the enemies'
    // rockets and grenades play: the battle reads them while it is built.
    static std::vector<SkeletonAtScale> skeletonsOfShots(const std::string& hero, const std::string& weapon);
    static std::vector<SkeletonAtScale> skeletonsOfEnemyShots();

private:
    enum class Kept { Effects, EffectSkeletons };

    // A one-shot effect skeleton at `point` in the scene, removed by the next update after it ends.
    engine::SkeletonAnimation* playEffect(const std::string& path, float scale, const std::string& animation,
                                          engine::Vec2 point, Kept kept, engine::Node* parent = nullptr);
    void impact(const ShotStyle& style, engine::Node& projectile, engine::Vec2 target);
    static SkeletonAtScale projectileSkeleton(const ShotStyle& style);
    void launchProjectile(const std::string& hero, const ShotStyle& style, engine::Vec2 origin,
                          engine::Vec2 target);
    engine::Vec2 heroOrigin(engine::Node& slot) const;
    // Runs `action` after `seconds` on the timer registry while the scene lives.
    void after(float seconds, std::function<void()> action);

    GameScene& scene_;
};
