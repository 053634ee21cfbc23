#pragma once

#include "engine/base/Geometry.h"

#include <string>

// How a hero's weapon is drawn, worked out once from its name (and, for the tracer, the hero's).
struct ShotStyle {
    enum class Path {
        Flame,    // an additive flame sprite that hits on every frame it touches an enemy
        Tracer,   // an instant line to each target
        Blade,    // a projectile on a curved path out and back, hitting whatever it crosses
        Straight, // a projectile that hits where it lands
    };
    enum class Impact { None, Explosion, WaterSplash, StoneBurst };

    Path path = Path::Straight;
    Impact impact = Impact::None;
    std::string projectile;      // skeleton folder under "Interface/Weapons/"
    std::string flightAnimation; // loops while the projectile flies
    engine::Vec2 launchOffset{200, 0};
    bool rocket = false;   // large projectile, no sped-up wind-up
    float launchDelay = 0; // seconds between the attack animation and the launch
    bool areaHit = false;  // hits every enemy around the target, not only the front-most

    static ShotStyle forWeapon(const std::string& hero, const std::string& weapon);
};
