/*
 * Picks the asset folder from up to three candidates, checking on disk only the installed one; an
 * override is taken as given.
 */
#include "game/app/AssetDirectory.h"

#ifndef OSTREVAN_ASSET_DIR
#define OSTREVAN_ASSET_DIR "assets"
#endif
#ifndef OSTREVAN_INSTALLED_ASSETS
#define OSTREVAN_INSTALLED_ASSETS "../share/ostrevan/assets"
#endif

std::filesystem::path assetDirectory(const std::string& override,
                                     const std::filesystem::path& programFolder) {
    if (!override.empty()) {
        return override;
    }
    if (!programFolder.empty()) {
        // From /usr/bin the default gives /usr/share/ostrevan/assets.
        const auto installed = (programFolder / OSTREVAN_INSTALLED_ASSETS).lexically_normal();
        std::error_code error;
        // The error argument keeps a failed check from throwing, so the built-in folder is used.
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return OSTREVAN_ASSET_DIR;
}

std::filesystem::path programFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}
