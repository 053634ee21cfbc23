/*
 * Turns a weapon name into the settings for drawing its shot. Exact names are tried first and
 * return at once with the other defaults kept; the name parts after them each overwrite only the
 * fields they set.
 */
#include "game/battle/scene/ShotStyle.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

ShotStyle ShotStyle::forWeapon(const std::string& hero, const std::string& weapon) {
    ShotStyle style;
    style.projectile = weapon;
    if (weapon == "FlameThrower") {
        style.path = Path::Flame;
        return style;
    }
    if (hero == "character-1" && weapon == "ak47") {
        style.path = Path::Tracer;
        return style;
    }
    // Later rules win, as a name could in principle match several.
    if (contains(weapon, "Sword")) {
        style.path = Path::Blade;
        style.flightAnimation = "sword";
    }
    if (contains(weapon, "Waterball")) {
        // Only "Waterball3" keeps its own skeleton; a name such as "Waterball2" is drawn with the
        // shared "Waterball".
        const bool large = weapon == "Waterball3";
        style.projectile = large ? weapon : "Waterball";
        style.flightAnimation = large ? "A1" : "A2";
        style.impact = Impact::WaterSplash;
        style.launchDelay = 0.2f;
    }
    if (contains(weapon, "Stone")) {
        style.projectile = "Stone";
        style.flightAnimation = "animation";
        style.launchOffset = {50, 15};
        style.impact = Impact::StoneBurst;
        style.areaHit = true;
    }
    if (contains(weapon, "Rocket")) {
        style.rocket = true;
        style.flightAnimation = "idle";
        // Builds on the height set so far: {50, 50} from the default, or {50, 65} if the stone
        // rule matched as well.
        style.launchOffset = {50, style.launchOffset.y + 50};
        style.launchDelay = 0.2f;
        // Only the plain "Rocket" explodes; a longer name containing it gets no impact, even if an
        // earlier rule set one.
        style.impact = weapon == "Rocket" ? Impact::Explosion : Impact::None;
    }
    return style;
}
