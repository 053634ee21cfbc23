#pragma once

#include "tools/content-check/ContentReport.h"

#include <filesystem>
#include <string>
#include <vector>

// Runs every content check over one asset root.
class ContentChecker {
public:
    // The list of localization keys shared with the code, one per line.
    static std::string sharedKeyList() { return OSTREVAN_LOCALIZATION_KEYS; }

    ContentChecker(std::filesystem::path assetRoot, std::vector<std::string> codeKeys);

    ContentReport run() const;

private:
    std::filesystem::path assetRoot_;
    std::vector<std::string> codeKeys_;
};
