/*
 * Checks the table that turns a hero and a weapon name into the way a shot is drawn: its path,
 * impact, projectile, flight animation, launch point and delay. Each row goes through
 * ShotStyle::forWeapon and is compared field by field, without a scene or any shared state.
 */
#include "game/battle/scene/ShotStyle.h"

#include <gtest/gtest.h>

namespace {

using Path = ShotStyle::Path;
using Impact = ShotStyle::Impact;

struct Case {
    const char* hero;
    const char* weapon;
    Path path;
    Impact impact;
    const char* projectile;
    const char* flightAnimation;
    engine::Vec2 launchOffset;
    float launchDelay;
    bool rocket;
    bool areaHit;
};

} // namespace

TEST(ShotStyle, EachWeaponNameGivesTheShotItIsDrawnAs) {
    // The projectile is not always the weapon's own name: Stone2 flies as Stone and Waterball2 as
    // Waterball, while Waterball3 and Sword2 keep theirs. Rocket and MiniRocket share path, offset
    // and delay, but Rocket alone ends in an explosion. Stone2 is the one row that hits an area.
    const Case cases[] = {
        {"character-1",
         "FlameThrower",
         Path::Flame,
         Impact::None,
         "FlameThrower",
         "",
         {200, 0},
         0,
         false,
         false},
        {"character-1", "ak47", Path::Tracer, Impact::None, "ak47", "", {200, 0}, 0, false, false},
        // Only Arsus fires the ak47 as a tracer; anyone else launches it as a plain projectile.
        {"character-2", "ak47", Path::Straight, Impact::None, "ak47", "", {200, 0}, 0, false, false},
        {"character-1",
         "Rocket",
         Path::Straight,
         Impact::Explosion,
         "Rocket",
         "idle",
         {50, 50},
         0.2f,
         true,
         false},
        {"character-1",
         "MiniRocket",
         Path::Straight,
         Impact::None,
         "MiniRocket",
         "idle",
         {50, 50},
         0.2f,
         true,
         false},
        {"character-2", "Sword2", Path::Blade, Impact::None, "Sword2", "sword", {200, 0}, 0, false, false},
        {"character-3",
         "Stone2",
         Path::Straight,
         Impact::StoneBurst,
         "Stone",
         "animation",
         {50, 15},
         0,
         false,
         true},
        {"character-4",
         "Waterball2",
         Path::Straight,
         Impact::WaterSplash,
         "Waterball",
         "A2",
         {200, 0},
         0.2f,
         false,
         false},
        {"character-4",
         "Waterball3",
         Path::Straight,
         Impact::WaterSplash,
         "Waterball3",
         "A1",
         {200, 0},
         0.2f,
         false,
         false},
    };
    for (const Case& c : cases) {
        // The checks below are shared by all rows, so the trace adds hero and weapon to a failure
        // to show which row it came from.
        SCOPED_TRACE(std::string(c.hero) + " " + c.weapon);
        const ShotStyle style = ShotStyle::forWeapon(c.hero, c.weapon);
        EXPECT_EQ(style.path, c.path);
        EXPECT_EQ(style.impact, c.impact);
        EXPECT_EQ(style.projectile, c.projectile);
        EXPECT_EQ(style.flightAnimation, c.flightAnimation);
        EXPECT_EQ(style.launchOffset, c.launchOffset);
        EXPECT_FLOAT_EQ(style.launchDelay, c.launchDelay);
        EXPECT_EQ(style.rocket, c.rocket);
        EXPECT_EQ(style.areaHit, c.areaHit);
    }
}
