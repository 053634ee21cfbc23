#pragma once

#include <filesystem>
#include <string>

// Where the player's progress lives: --data-dir when given, else $XDG_DATA_HOME/ostrevan, else
// ~/.local/share/ostrevan.
std::filesystem::path dataDirectory(const std::string& override);
