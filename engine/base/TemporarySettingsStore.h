#pragma once

#include "engine/base/SettingsStore.h"

#include <filesystem>
#include <memory>

namespace engine {

// A settings store in a fresh temporary folder, installed as the shared store for as long as this
// object lives (tests). The folder is deleted afterwards.
class TemporarySettingsStore {
public:
    TemporarySettingsStore();
    ~TemporarySettingsStore();
    TemporarySettingsStore(const TemporarySettingsStore&) = delete;
    TemporarySettingsStore& operator=(const TemporarySettingsStore&) = delete;

    SettingsStore& store() { return *store_; }
    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Closes and opens the file again, as a restart of the game would.
    SettingsStore& reopen();

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::shared_ptr<SettingsStore> store_;
};

} // namespace engine
