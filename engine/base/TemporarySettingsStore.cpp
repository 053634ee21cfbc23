/*
 * Makes a folder with a unique name, keeps a settings file in it and routes the shared store there
 * until destruction.
 */
#include "engine/base/TemporarySettingsStore.h"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace engine {

TemporarySettingsStore::TemporarySettingsStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrevan-settings-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder for settings");
    }
    folder_ = pattern;
    file_ = folder_ / "settings.sqlite3";
    reopen();
}

TemporarySettingsStore::~TemporarySettingsStore() {
    SettingsStore::installShared(nullptr);
    store_.reset();
    std::error_code ignored;
    // The error code overload keeps a failed deletion from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

SettingsStore& TemporarySettingsStore::reopen() {
    SettingsStore::installShared(nullptr); // the old connection closes before the new one opens
    store_.reset();
    store_ = std::make_shared<SettingsStore>(file_);
    SettingsStore::installShared(store_);
    return *store_;
}

} // namespace engine
