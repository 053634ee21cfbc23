/*
 * Plays the attacks of both sides: it animates the shooter, flies tracers, projectiles, flames,
 * rockets and grenades, and tells the level manager who was struck. A hero's weapon style picks
 * the route, and tracers, straight projectiles and flames end in a hit test at a point. An enemy's
 * attack settles on its hero first and reports the hit after a delay or on arrival. Finished
 * effects, flames, blades, rockets and enemies are queued in the scene's removal lists instead of
 * being erased on the spot, so loops over the live sets are not disturbed. Delayed steps depend on
 * the scene's lifetime token.
 */
#include "game/battle/scene/BattleShots.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BattleViews.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/OneShotEffect.h"
#include "game/battle/scene/RemovalQueue.h"
#include "game/battle/scene/SceneControls.h"
#include "game/battle/scene/ShotStyle.h"
#include "game/battle/scene/TracerShot.h"
#include "game/core/TimerManager.h"
#include "game/media/SoundHelper.h"
#include "game/media/SpineData.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace actions = engine::actions;

namespace {

constexpr const char* hitPath = "Interface/Shooting/Hit/skeleton";
constexpr const char* cloudPath = "Interface/Shooting/Cloud/skeleton";
constexpr const char* boomPath = "Interface/Weapons/Boom/skeleton";
constexpr float boomScale = 0.9f;
constexpr const char* waterSplashPath = "Interface/Weapons/WaterballBang/skeleton";
constexpr const char* stoneBurstPath = "Interface/Weapons/Stone/skeleton";
constexpr const char* rocketPath = "Interface/Weapons/Rocket/skeleton";
constexpr float rocketScale = 0.9f;
constexpr const char* grenadePath = "Interface/Weapons/Granate/skeleton";
constexpr float grenadeScale = 0.03f;

} // namespace

void BattleShots::after(float seconds, std::function<void()> action) {
    // The timer belongs to a shared manager and can outlive the scene. The weak token lets a late
    // timer see that the scene is gone and drop the action, whose captured `this` would then
    // dangle.
    std::weak_ptr<bool> alive = scene_.lifetime();
    TimerManager::getInstance()->addBasicTimer(
        seconds,
        [alive, action = std::move(action)] {
            if (!alive.expired()) {
                action();
            }
        },
        nullptr);
}

// Starts a one-shot effect under `parent`, or under the scene when there is none, so `point` is in
// that node's coordinates. `kept` must choose the same pair on both sides: the set the effect
// joins here and the removal list it is queued in when it finishes.
engine::SkeletonAnimation* BattleShots::playEffect(const std::string& path, float scale,
                                                   const std::string& animation, engine::Vec2 point,
                                                   Kept kept, engine::Node* parent) {
    auto* effect = OneShotEffect::play(parent != nullptr ? *parent : scene_, path, scale, animation, point,
                                       [this, kept](engine::SkeletonAnimation* finished) {
                                           if (kept == Kept::Effects) {
                                               scene_.effectRemovals.push_back(finished);
                                           } else {
                                               scene_.effectSkeletonRemovals.push_back(finished);
                                           }
                                       });
    if (kept == Kept::Effects) {
        scene_.effects.insert(effect);
    } else {
        scene_.effectSkeletons.insert(effect);
    }
    return effect;
}

// The middle of the hero's button, taken from the slot's world position; without a button the
// slot's own position serves.
engine::Vec2 BattleShots::heroOrigin(engine::Node& slot) const {
    engine::Vec2 origin = BattleGeometry::worldPosition(slot);
    if (auto* button = findControl(&slot, "btnCharacter")) {
        origin += engine::Vec2(button->contentSize().width * 0.5f, button->contentSize().height * 0.5f);
    }
    return origin;
}

// Track 1 carries the attack. Flames and tracers leave before the check on `entry`, so they fire
// even when the animation could not be set, while projectiles need it. A hero that has a skeleton
// is taken to have a slot as well.
void BattleShots::initShotsCharacter(const std::string& hero, const Points& targets,
                                     const std::string& weapon, const std::string& animation) {
    auto* skeleton = scene_.views().heroSkeleton(hero);
    if (skeleton == nullptr) {
        return;
    }
    SoundHelper::getInstance()->playCharacterShotSound(hero, weapon);
    const engine::Vec2 origin = heroOrigin(*scene_.heroSlots[hero]);
    skeleton->clearTrack(1);
    auto* entry = skeleton->setAnimation(1, animation, false);
    const ShotStyle style = ShotStyle::forWeapon(hero, weapon);
    if (style.path == ShotStyle::Path::Flame) {
        shotsFlameThrower(targets, origin);
        return;
    }
    if (style.path == ShotStyle::Path::Tracer) {
        shotsSimpleBullet(hero, targets, origin);
        return;
    }
    if (entry == nullptr) {
        return;
    }
    // Attacks other than rockets play 2.3 times as fast, which also brings forward the blade's
    // launch, since that waits for the animation to complete.
    if (!style.rocket) {
        entry->setTimeScale(2.3f);
    }
    if (style.path == ShotStyle::Path::Blade) {
        // The seventh character of the animation's name is its variant: "attack2" is followed by
        // "attack_end2", and plain "attack", with only six characters, by "attack_end".
        const std::string variant = animation.size() > 6 ? animation.substr(6, 1) : "";
        skeleton->addAnimation(1, std::string("attack") + "_end" + variant, false, 0);
        // The blade leaves the hand when the swing is over. The listener captures copies, because
        // the arguments of this call are gone by then.
        entry->setCompleteListener(
            [this, hero, targets, style, origin] { shotsCustomBullet(hero, targets, style, origin); });
    } else if (style.launchDelay > 0) {
        after(style.launchDelay,
              [this, hero, targets, style, origin] { shotsCustomBullet(hero, targets, style, origin); });
    } else {
        shotsCustomBullet(hero, targets, style, origin);
    }
}

// The hit is decided at once, before the tracer is drawn, so the tracer is only a picture. Every
// target gets the hit effect, and a shot that struck nothing gets a cloud on top of it.
void BattleShots::shotsSimpleBullet(const std::string&, const Points& targets, engine::Vec2 origin) {
    origin.y += 5;
    for (const engine::Vec2 target : targets) {
        const bool hit = checkHitOnEnemy(target);
        TracerShot::fly(scene_, origin, target);
        playEffect(hitPath, BattleViews::skeletonScale, "shot", target, Kept::Effects);
        if (!hit) {
            playEffect(cloudPath, BattleViews::skeletonScale, "shot", target, Kept::Effects);
        }
    }
}

void BattleShots::shotsCustomBullet(const std::string& hero, const Points& targets, const ShotStyle& style,
                                    engine::Vec2 origin) {
    for (const engine::Vec2 target : targets) {
        launchProjectile(hero, style, origin, target);
    }
}

// Sends one projectile to one target. A blade flies out and back and is tracked in the scene's set
// of flying blades, without a call to `impact`; the other projectiles fly straight and resolve
// their hit in `impact` on arrival.
void BattleShots::launchProjectile(const std::string& hero, const ShotStyle& style, engine::Vec2 origin,
                                   engine::Vec2 target) {
    const auto [path, scale] = projectileSkeleton(style);
    auto projectile = SpineData::getInstance()->createSkeletonAnimation(path, scale);
    projectile->setAnimation(0, style.flightAnimation, true);
    // A negative scale mirrors the skeleton on both axes, so code that measures such a node has to
    // take the absolute scale.
    projectile->setScale(-1);
    projectile->setPosition(origin.x - style.launchOffset.x, origin.y + style.launchOffset.y);
    projectile->setRotation(BattleGeometry::shotRotation(origin, target));
    const float distance = BattleGeometry::distance(origin, target);
    // Flight time grows with distance, so the speed is constant along a straight path: 1000 points
    // take 0.2 seconds. A blade spends that time on each of its two legs.
    const float flight = distance * 0.0002f;
    auto* shot = scene_.addChild(std::move(projectile));
    if (style.path == ShotStyle::Path::Blade) {
        scene_.flyingBlades.insert(shot);
        shot->runAction(actions::sequence(
            actions::bezierTo(flight, {distance * 0.25f, target.y + 20}, {distance * 0.5f, target.y + 100},
                              target),
            actions::moveTo(flight, {origin.x - 100, origin.y}),
            actions::callFunc([this, shot] { scene_.flyingBladeRemovals.push_back(shot); })));
    } else {
        shot->runAction(actions::sequence(
            actions::moveTo(flight, target),
            actions::callFunc([this, style, shot, target] { impact(style, *shot, target); })));
    }
    // The hero's attack is reported as ended at launch, once for each projectile, without waiting
    // for the flight or the impact.
    scene_.level().endAttackCharacter(hero);
}

BattleShots::SkeletonAtScale BattleShots::projectileSkeleton(const ShotStyle& style) {
    return {"Interface/Weapons/" + style.projectile + "/skeleton",
            style.rocket ? rocketScale : BattleViews::skeletonScale};
}

// Lists the skeletons a hero's shots with this weapon can show, at the scales used to play them.
// It mirrors `launchProjectile` and `impact`, so a new effect or scale there needs the same change
// here. Flames and tracers add no projectile, since they are not drawn as skeletons.
std::vector<BattleShots::SkeletonAtScale> BattleShots::skeletonsOfShots(const std::string& hero,
                                                                        const std::string& weapon) {
    std::vector<SkeletonAtScale> skeletons{{hitPath, BattleViews::skeletonScale},
                                           {cloudPath, BattleViews::skeletonScale}};
    const ShotStyle style = ShotStyle::forWeapon(hero, weapon);
    if (style.path == ShotStyle::Path::Blade || style.path == ShotStyle::Path::Straight) {
        skeletons.push_back(projectileSkeleton(style));
    }
    switch (style.impact) {
    case ShotStyle::Impact::Explosion:
        skeletons.emplace_back(boomPath, boomScale);
        break;
    case ShotStyle::Impact::WaterSplash:
        skeletons.emplace_back(waterSplashPath, BattleViews::skeletonScale);
        break;
    case ShotStyle::Impact::StoneBurst:
        skeletons.emplace_back(stoneBurstPath, BattleViews::skeletonScale);
        break;
    case ShotStyle::Impact::None:
        break;
    }
    return skeletons;
}

// The counterpart for enemies: the hit effect of simple shots, the rocket, the grenade, and the
// explosion that both of those end in.
std::vector<BattleShots::SkeletonAtScale> BattleShots::skeletonsOfEnemyShots() {
    return {{hitPath, BattleViews::skeletonScale},
            {rocketPath, rocketScale},
            {grenadePath, grenadeScale},
            {boomPath, boomScale}};
}

// Ends a straight flight. The effect plays where the projectile is, while the hit is tested at the
// target it was sent to: an area hit strikes the enemies within the blast radius, any other at
// most one enemy or rocket. The projectile is removed last because its position is needed first.
void BattleShots::impact(const ShotStyle& style, engine::Node& projectile, engine::Vec2 target) {
    const engine::Vec2 at = projectile.position();
    switch (style.impact) {
    case ShotStyle::Impact::Explosion:
        playEffect(boomPath, boomScale, "bang-1", at, Kept::EffectSkeletons);
        SoundHelper::getInstance()->playSound("boom", false);
        break;
    case ShotStyle::Impact::WaterSplash:
        playEffect(waterSplashPath, BattleViews::skeletonScale, "bang", at, Kept::EffectSkeletons);
        break;
    case ShotStyle::Impact::StoneBurst:
        playEffect(stoneBurstPath, BattleViews::skeletonScale, "hit", at, Kept::EffectSkeletons);
        break;
    case ShotStyle::Impact::None:
        break;
    }
    if (style.areaHit) {
        checkHitBangOnEnemy(target);
    } else {
        checkHitOnEnemy(target);
    }
    projectile.removeFromParent();
}

// Throws one flame, at the first target only, with its height shifted by up to 50 points either
// way so that repeated flames spread.
void BattleShots::shotsFlameThrower(const Points& targets, engine::Vec2 origin) {
    if (targets.empty()) {
        return;
    }
    engine::Vec2 target = targets.front();
    target.y += static_cast<float>(engine::Random::shared().range(-50, 50));
    auto flame = std::make_unique<engine::Sprite>("Interface/Weapons/Fire/fire1.png");
    flame->setBlendMode(engine::BlendMode::Additive);
    flame->setScale(0.1f);
    // The anchor is the middle of the right edge, so the position that travels, and that
    // `checkHitFire` tests, is that end of the picture.
    flame->setAnchorPoint({1, 0.5f});
    flame->setPosition(origin);
    flame->setRotation(BattleGeometry::shotRotation(origin, target));
    auto* sprite = scene_.addChild(std::move(flame));
    scene_.flames.insert(sprite);
    // Growth and flight are separate actions and run side by side. The flight takes 0.9 seconds
    // for 1000 points, after which the flame shrinks and fades in 0.1 seconds; hiding it ends its
    // hits even before the queue is drained.
    sprite->runAction(actions::scaleTo(0.4f, 0.6f));
    sprite->runAction(
        actions::sequence(actions::moveTo(BattleGeometry::distance(origin, target) * 0.0009f, target),
                          actions::spawn(actions::scaleTo(0.1f, 0), actions::fadeOut(0.1f)), actions::hide(),
                          actions::callFunc([this, sprite] { scene_.flameRemovals.insert(sprite); })));
}

// Each call tests every visible flame again, so one flame can strike repeatedly while it passes
// over an enemy. Finished flames are dropped first so that the loop does not visit them.
void BattleShots::checkHitFire() {
    drainRemovals(scene_.flameRemovals, scene_.flames);
    for (engine::Node* flame : scene_.flames) {
        if (flame->isVisible()) {
            checkHitOnEnemy(flame->position());
        }
    }
}

// Strikes at most one thing at `point` and tells whether it did. Enemies come before rockets: of
// the enemies whose boxes contain the point the frontmost is hit, and a rocket is tried only when
// there is none.
bool BattleShots::checkHitOnEnemy(engine::Vec2 point) {
    std::vector<BattleGeometry::HitCandidate> candidates;
    for (const auto& [id, view] : scene_.enemyNodes) {
        // An enemy stays in the map while its death animation plays, so it has to be skipped here
        // or it would soak up shots meant for those behind it.
        if (std::find(scene_.dyingEnemies.begin(), scene_.dyingEnemies.end(), id) !=
            scene_.dyingEnemies.end()) {
            engine::Log::debug("enemy was destroyed");
            continue;
        }
        const auto* box = findControl(view, "box");
        if (box != nullptr && BattleGeometry::boxRect(*box).contains(point)) {
            candidates.push_back({id, view->localZOrder()});
        }
    }
    if (const auto chosen = BattleGeometry::frontmost(candidates)) {
        // The id passed is that of the enemy being struck, not of an attacker.
        scene_.levelManager->hitByEnemy(*chosen);
        if (auto* hp = findControl(scene_.enemyNodes[*chosen], "progressHp")) {
            // Stopping the earlier fade restarts the wait: the bar stays fully opaque for 2
            // seconds after the latest hit, then returns to its usual opacity over 1 second.
            hp->stopAllActions();
            hp->setOpacity(255);
            hp->runAction(actions::sequence(actions::delay(2), actions::fadeTo(1, scene_.hpBarOpacity)));
        }
        return true;
    }
    for (engine::Node* rocket : scene_.shootables) {
        // Rockets are hidden during their launch delay and after they burst, and cannot be shot
        // down at either time.
        if (rocket->isVisible() && shootableRect(*rocket).contains(point)) {
            bangBomb(rocket->position());
            rocket->setVisible(false);
            scene_.shootableRemovals.insert(rocket);
            return true;
        }
    }
    return false;
}

engine::Rect BattleShots::shootableRect(const engine::Node& rocket) {
    // A skeleton has no content box of its own: its drawn size, centred on where it flies.
    engine::Size size;
    if (const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(&rocket)) {
        // Rockets are mirrored with a scale of -1, and without the absolute value their size would
        // be negative. A skeleton 120 wide gives a rectangle from 60 left to 60 right of the
        // centre.
        size = {skeleton->data().width() * std::abs(rocket.scaleX()),
                skeleton->data().height() * std::abs(rocket.scaleY())};
    }
    const engine::Vec2 centre = BattleGeometry::worldPosition(rocket);
    return {centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height};
}

// Strikes each enemy whose box touches the blast circle. The ids are collected first, so nothing a
// hit does to the enemy map can upset the loop over it.
void BattleShots::checkHitBangOnEnemy(engine::Vec2 point) {
    std::vector<long> struck;
    for (const auto& [id, view] : scene_.enemyNodes) {
        const auto* box = findControl(view, "box");
        if (box != nullptr &&
            BattleGeometry::rectIntersectsCircle(BattleGeometry::boxRect(*box, false), point, bangRadius)) {
            struck.push_back(id);
        }
    }
    for (const long id : struck) {
        scene_.levelManager->hitByEnemy(id);
    }
}

// Shows a hero's attack on the enemy `id`: "character-1" fires a tracer at the enemy's middle,
// "character-3" has a copy of itself appear on the enemy. Other heroes show nothing here, and an
// enemy no longer in the map is ignored.
void BattleShots::hitByEnemy(const std::string& hero, long id) {
    const auto found = scene_.enemyNodes.find(id);
    if (found == scene_.enemyNodes.end()) {
        return;
    }
    engine::Node& view = *found->second;
    const auto* box = findControl(&view, "box");
    const engine::Size boxSize = box != nullptr ? box->boundingBox().size : engine::Size();
    if (hero == "character-1") {
        const auto slot = scene_.heroSlots.find(hero);
        if (slot == scene_.heroSlots.end()) {
            return;
        }
        SoundHelper::getInstance()->playPulemetSound();
        const engine::Vec2 world = BattleGeometry::worldPosition(view);
        const engine::Vec2 target(world.x,
                                  world.y + static_cast<float>(static_cast<int>(boxSize.height * 0.5f)));
        const engine::Vec2 slotWorld = BattleGeometry::worldPosition(*slot->second);
        const auto* button = findControl(slot->second, "btnCharacter");
        const engine::Size buttonSize = button != nullptr ? button->contentSize() : engine::Size();
        shotsSimpleBullet(
            hero, {target},
            {slotWorld.x + buttonSize.width * 0.5f + 20, slotWorld.y + buttonSize.height * 0.5f + 40});
    } else if (hero == "character-3") {
        // The spans are divisors for the remainder below, so they are kept at 1 or more even
        // without a box. A box of 100 by 200 gives x from 0 to 49 and y from 0 to 99, in the enemy
        // view's own coordinates.
        const int spanX = std::max(1, static_cast<int>(boxSize.width * 0.5f));
        const int spanY = std::max(1, static_cast<int>(boxSize.height * 0.5f));
        auto& random = engine::Random::shared();
        const engine::Vec2 at(
            static_cast<float>(static_cast<int>(random.next() % static_cast<unsigned>(spanX))),
            static_cast<float>(static_cast<int>(random.next() % static_cast<unsigned>(spanY))));
        auto* clone = playEffect("Interface/Characters/character-3/skeleton", BattleViews::skeletonScale,
                                 "super_attack2", at, Kept::EffectSkeletons, &view);
        clone->setScaleX(-1);
        clone->setName("animHan");
        SoundHelper::getInstance()->playCharacterSaSound(hero);
    }
}

// Plays the enemy's attack and chooses what it fires by the name of `shot`: "bomb" a grenade, a
// name containing "rocket" one or two rockets, anything else simple shots. The attack is reported
// as ended when the animation completes, whether or not its shots have landed.
void BattleShots::initShotsEnemy(long id, const Points& targets, const std::string& shot,
                                 const std::string& animation) {
    auto* skeleton = scene_.views().enemySkeleton(id);
    if (skeleton == nullptr) {
        return;
    }
    SoundHelper::getInstance()->playShotSound(shot);
    skeleton->clearTrack(1);
    if (auto* entry = skeleton->setAnimation(1, animation, false)) {
        entry->setCompleteListener([this, id] { scene_.levelManager->endAttackEnemy(id); });
    }
    std::string hero = scene_.level().getRandomCharacter();
    engine::Node& view = *scene_.enemyNodes[id];
    const auto* box = findControl(&view, "box");
    const engine::Size boxSize = box != nullptr ? box->boundingBox().size : engine::Size();
    const engine::Vec2 world = BattleGeometry::worldPosition(view);
    engine::Vec2 start(world.x - boxSize.width * 0.5f, world.y + boxSize.height * 0.5f);
    const auto slotOf = [this](const std::string& name) -> engine::Node* {
        const auto slot = scene_.heroSlots.find(name);
        return slot == scene_.heroSlots.end() ? nullptr : slot->second;
    };
    if (shot == "bomb") {
        // A bomb replaces the randomly chosen hero with the one nearest in height to the enemy.
        hero = nearestHero(start.y);
        if (auto* slot = slotOf(hero)) {
            castBomb(id, start, BattleGeometry::worldPosition(*slot), hero);
        }
        return;
    }
    auto* slot = slotOf(hero);
    if (slot == nullptr) {
        return;
    }
    const engine::Vec2 target = BattleGeometry::worldPosition(*slot) + engine::Vec2(30, 90);
    if (shot.find("rocket") == std::string::npos) {
        castSimpleShot(id, target, hero, targets);
        return;
    }
    if (shot == "rocket_clone") {
        start += engine::Vec2(30, -20);
        castRocket(id, start, target, hero);
        // The second rocket leaves 0.6 seconds later from the same shifted start, at the same
        // hero; the spider's pair below is 0.3 seconds apart and starts from two different points.
        after(0.6f, [this, id, start, target, hero] { castRocket(id, start, target, hero); });
    } else if (shot == "rocket_spider") {
        castRocket(id, {start.x + 80, start.y + 60}, target, hero);
        after(0.3f, [this, id, start, target, hero] {
            castRocket(id, {start.x, start.y + 20}, target, hero);
        });
    } else if (shot == "rocket_mezzaran") {
        castRocket(id, {start.x - 200, start.y}, target, hero);
    } else {
        castRocket(id, start, target, hero);
    }
}

// Compares heights only, in whole points, so gaps of 40.7 and 40.2 count as equal and the first
// slot in the map's order wins. The name is empty when there are no slots.
std::string BattleShots::nearestHero(float y) const {
    std::string nearest;
    int best = std::numeric_limits<int>::max();
    for (const auto& [name, slot] : scene_.heroSlots) {
        const int gap = static_cast<int>(std::abs(BattleGeometry::worldPosition(*slot).y - y));
        if (gap < best) {
            best = gap;
            nearest = name;
        }
    }
    return nearest;
}

void BattleShots::castSimpleShot(long id, engine::Vec2 target, const std::string& hero,
                                 const Points& targets) {
    // Only the number of `targets` matters here: three of them mean hits at 0.1, 0.35 and 0.6
    // seconds, all on the one chosen hero and all shown at `target`.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        after(0.1f + 0.25f * static_cast<float>(i), [this, id, target, hero] {
            scene_.levelManager->hitByCharacter(id, hero);
            playEffect(hitPath, BattleViews::skeletonScale, "shot", target, Kept::Effects);
        });
    }
}

// The rocket waits hidden for 0.4 seconds, then flies at a constant speed, 2 seconds for 1000
// points. It joins the scene's shootables, which is what lets a hero's shot burst it on the way;
// the hero is hit only when the flight ends.
void BattleShots::castRocket(long id, engine::Vec2 start, engine::Vec2 target, const std::string& hero) {
    auto rocket = SpineData::getInstance()->createSkeletonAnimation(rocketPath, rocketScale);
    rocket->setAnimation(0, "idle", true);
    rocket->setScale(-1);
    rocket->setPosition(start);
    rocket->setRotation(BattleGeometry::shotRotation(start, target));
    rocket->setVisible(false);
    auto* shot = scene_.addChild(std::move(rocket));
    scene_.shootables.insert(shot);
    shot->runAction(
        actions::sequence(actions::delay(0.4f), actions::show(),
                          actions::moveTo(BattleGeometry::distance(start, target) * 0.002f, target),
                          actions::callFunc([this, shot, id, hero] {
                              bangBomb(shot->position());
                              scene_.levelManager->hitByCharacter(id, hero);
                              shot->setVisible(false);
                              scene_.shootableRemovals.insert(shot);
                          })));
}

// Unlike a rocket, a grenade is not added to the shootables, so heroes cannot shoot it down. It
// appears after 0.6 seconds and covers 1000 points in 1 second.
void BattleShots::castBomb(long id, engine::Vec2 start, engine::Vec2 target, const std::string& hero) {
    auto grenade = SpineData::getInstance()->createSkeletonAnimation(grenadePath, grenadeScale);
    grenade->setAnimation(0, "animation", true);
    grenade->setPosition(start);
    grenade->setVisible(false);
    auto* bomb = scene_.addChild(std::move(grenade));
    bomb->runAction(
        actions::sequence(actions::delay(0.6f), actions::show(),
                          actions::moveTo(BattleGeometry::distance(start, target) * 0.001f, target),
                          actions::callFunc([this, bomb, id, hero] {
                              const engine::Vec2 at = bomb->position();
                              bomb->removeFromParent();
                              bangBomb(at);
                              scene_.levelManager->hitByCharacter(id, hero);
                          })));
}

void BattleShots::bangBomb(engine::Vec2 point) {
    playEffect(boomPath, boomScale, "bang-1", point, Kept::Effects);
}

// An enemy that blows itself up: the hero nearest in height to `point` takes the hit, then the
// enemy goes through the usual death. An id no longer in the map does nothing.
void BattleShots::onDetonationBombEnemy(long id, engine::Vec2 point, const std::string& sound,
                                        const std::string& animation) {
    if (scene_.enemyNodes.count(id) == 0) {
        return;
    }
    SoundHelper::getInstance()->playShotSound(sound);
    scene_.levelManager->hitByCharacter(id, nearestHero(point.y));
    destroyEnemy(id, animation);
}

// Starts an enemy's death. The id is marked as dying at once, which stops `checkHitOnEnemy` from
// choosing it, but it is queued for removal only when the animation completes, or straight away
// when there is no animation to wait for.
void BattleShots::destroyEnemy(long id, const std::string& animation) {
    auto* skeleton = scene_.views().enemySkeleton(id);
    if (skeleton == nullptr) {
        return;
    }
    scene_.feel().enemyKilled(id);
    scene_.hud().hideBossHealth(id);
    skeleton->clearTracks();
    auto* entry = skeleton->setAnimation(1, animation, false);
    if (entry != nullptr) {
        entry->setCompleteListener([this, id, skeleton] {
            skeleton->setVisible(false);
            scene_.enemyRemovals.push_back(id);
            // A death may finish while the game-over popup or the training bonus is on screen, so
            // the matching pause is applied at this point too.
            if (scene_.isGameOverShown) {
                scene_.pauseAllAnimation();
            }
            if (scene_.trainingBonusShown) {
                scene_.levelManager->pauseGame();
            }
        });
    } else {
        scene_.enemyRemovals.push_back(id);
    }
    scene_.dyingEnemies.push_back(id);
}

// The fallen hero's slot stays in the scene: the death animation runs once, the lying pose then
// loops on the same track, and only the two bars are hidden. A slot without one of the bars is
// fine.
void BattleShots::destroyedCharacter(const std::string& hero, const std::string& animation) {
    auto* skeleton = scene_.views().heroSkeleton(hero);
    if (skeleton == nullptr) {
        return;
    }
    SoundHelper::getInstance()->playCharacterDeathSound(hero);
    skeleton->setAnimation(1, animation, false);
    skeleton->addAnimation(1, "death_lying", true, 0);
    engine::Node* slot = scene_.heroSlots[hero];
    for (const char* bar : {"holderBar", "rechargeBar"}) {
        if (auto* node = findControl(slot, bar)) {
            node->setVisible(false);
        }
    }
}
