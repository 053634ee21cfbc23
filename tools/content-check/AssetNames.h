#pragma once

#include <string>
#include <vector>

// The asset files the game builds from catalog names: hero and enemy skeletons, the way a hero
// weapon's shots are drawn, and the sound files of heroes and weapons.
class AssetNames {
public:
    // The two files of the skeleton at `path` (a path without extension).
    static std::vector<std::string> skeletonFiles(const std::string& path);
    static std::string heroSkeleton(const std::string& hero);
    static std::string enemySkeleton(const std::string& enemy);

    // What a hero's shots with `weapon` are drawn with, then what they show on impact: skeleton
    // paths without extension, or picture files (ending in ".png").
    static std::vector<std::string> weaponDrawings(const std::string& hero, const std::string& weapon);

    // "Sounds/shot_" + the weapon's name in lower case; heroes other than the first drop its last letter.
    static std::string heroShotSound(const std::string& hero, const std::string& weapon);
    static std::string heroSound(const std::string& hero, const std::string& event);

    // The pictures of the hero information popup, by catalog index.
    static std::vector<std::string> heroInfoPictures(int index);
};
