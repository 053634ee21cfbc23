// ostrevan-content-check [ASSET_DIR [KEY_LIST]]: checks the catalogs of an asset root (by default the
// game's own) and prints every problem; the exit status is 1 when there is one.
#include "tools/content-check/ContentChecker.h"
#include "tools/content-check/LocalizationCheck.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : OSTREVAN_ASSET_DIR;
    const std::string keys = argc > 2 ? argv[2] : ContentChecker::sharedKeyList();
    const ContentReport report = ContentChecker(assets, LocalizationCheck::readKeyList(keys)).run();
    std::cout << report.text();
    std::cout << (report.passed() ? "content check passed\n" : "content check failed\n");
    return report.passed() ? 0 : 1;
}
