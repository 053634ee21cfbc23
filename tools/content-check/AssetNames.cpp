/*
 * Turns catalog names into asset paths by string building alone; nothing here looks at the file
 * system, so a returned path says nothing about whether the file exists. Skeleton paths come back
 * without an extension and are expanded into their two files by a separate call, while pictures
 * and sounds come back as complete file names.
 */
#include "tools/content-check/AssetNames.h"

#include <algorithm>

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Water balls other than the third share one skeleton, all stones another.
std::string projectileName(const std::string& weapon) {
    // "Waterball1" becomes "Waterball", while "Waterball3" passes through unchanged and keeps a
    // skeleton of its own.
    if (contains(weapon, "Waterball") && weapon != "Waterball3") {
        return "Waterball";
    }
    if (contains(weapon, "Stone")) {
        return "Stone";
    }
    return weapon;
}

} // namespace

std::vector<std::string> AssetNames::skeletonFiles(const std::string& path) {
    return {path + ".json", path + ".atlas"};
}

std::string AssetNames::heroSkeleton(const std::string& hero) {
    return "Interface/Characters/" + hero + "/skeleton";
}

std::string AssetNames::enemySkeleton(const std::string& enemy) {
    return "Interface/Enemies/" + enemy + "/skeleton";
}

// The two special cases return early and bypass the general rule. The second needs both names to
// match: "ak47" with another hero gives "Interface/Weapons/ak47/skeleton".
std::vector<std::string> AssetNames::weaponDrawings(const std::string& hero, const std::string& weapon) {
    if (weapon == "FlameThrower") {
        return {"Interface/Weapons/Fire/fire1.png"};
    }
    if (hero == "character-1" && weapon == "ak47") {
        return {"Interface/Shooting/shoot_line.png", "Interface/Shooting/Hit/skeleton",
                "Interface/Shooting/Cloud/skeleton"};
    }
    std::vector<std::string> drawings = {"Interface/Weapons/" + projectileName(weapon) + "/skeleton"};
    if (weapon == "Rocket") {
        drawings.push_back("Interface/Weapons/Boom/skeleton");
    } else if (contains(weapon, "Waterball")) {
        drawings.push_back("Interface/Weapons/WaterballBang/skeleton");
    }
    return drawings;
}

// For "character-2", a weapon "Rocket2" gives "Sounds/shot_rocket.mp3"; for "character-1" it would
// keep the digit. The test for an empty name is needed because pop_back on an empty string is
// undefined.
std::string AssetNames::heroShotSound(const std::string& hero, const std::string& weapon) {
    std::string name = weapon;
    // Only A to Z are changed, so the result does not depend on the locale.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (hero != "character-1" && !name.empty()) {
        name.pop_back();
    }
    return "Sounds/shot_" + name + ".mp3";
}

std::string AssetNames::heroSound(const std::string& hero, const std::string& event) {
    return "Sounds/" + hero + "_" + event + ".mp3";
}

std::vector<std::string> AssetNames::heroInfoPictures(int index) {
    const std::string base = "Interface/Popups/Training/character-" + std::to_string(index);
    return {base + ".png", base + "-sa.png"};
}
