#pragma once

#include "game/data/SaveDocument.h"

#include <cstdint>
#include <filesystem>

namespace engine {
class SettingsStore;
}

// Carries the player's progress and balances between a settings store and a save document. An
// import replaces those entries only when the whole document is good, and keeps a copy of the store
// as it was beside it; the player's own preferences (sound, language) stay as they are.
class SaveTransfer {
public:
    explicit SaveTransfer(SaveCatalog catalog) : catalog_(std::move(catalog)) {}

    // What the store holds, each value brought inside the range a document allows.
    SaveDocument read(const engine::SettingsStore& store) const;
    // Replaces every progress and balance entry of the store by the document's.
    void write(const SaveDocument& save, engine::SettingsStore& store) const;

    // Writes the store's progress to `saveFile` (through a temporary file, so a failed export
    // leaves no half document). Throws std::runtime_error with a message for the player.
    void exportSave(const std::filesystem::path& storeFile, const std::filesystem::path& saveFile,
                    const std::string& gameVersion) const;
    // Reads and checks `saveFile` whole, then replaces the store's progress by it; returns where the
    // old store was kept. A bad file changes nothing: SaveDocument::Error says what is wrong, and
    // std::runtime_error tells of a file that cannot be read or written.
    std::filesystem::path importSave(const std::filesystem::path& saveFile,
                                     const std::filesystem::path& storeFile, std::int64_t now) const;

private:
    SaveCatalog catalog_;
};
