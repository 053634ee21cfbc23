/*
 * Keeps one flag per level in the settings store; a level without a flag reads as not won.
 */
#include "game/data/LevelProgress.h"

#include "engine/base/SettingsStore.h"

bool LevelProgress::isComplete(const std::string& levelName) {
    return engine::SettingsStore::shared().getBool(keyPrefix + levelName, false);
}

void LevelProgress::saveComplete(const std::string& levelName) {
    engine::SettingsStore::shared().setBool(keyPrefix + levelName, true);
}
