#pragma once

#include <filesystem>
#include <string>

// Where the game's assets are: --assets when given; else the copy installed beside the program
// ("../share/ostrevan/assets" from its folder, wherever the prefix is); else the folder of the source
// tree that the program was built from, so a build runs without being installed.
std::filesystem::path assetDirectory(const std::string& override, const std::filesystem::path& programFolder);

// The folder that holds the running program, or an empty path when the system does not say.
std::filesystem::path programFolder();
