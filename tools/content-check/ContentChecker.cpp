/*
 * Runs the content checks one after another over a single asset root and gathers their findings in
 * one report. One set of catalogs is built and shared by the checks that compare records; the
 * loader check takes the root path instead, and the localization check also gets the keys used by
 * the code.
 */
#include "tools/content-check/ContentChecker.h"

#include "tools/content-check/AssetPresenceCheck.h"
#include "tools/content-check/ContentCatalogs.h"
#include "tools/content-check/HintCheck.h"
#include "tools/content-check/LayoutCheck.h"
#include "tools/content-check/LevelMapCheck.h"
#include "tools/content-check/LoaderCheck.h"
#include "tools/content-check/LocalizationCheck.h"
#include "tools/content-check/RosterCheck.h"
#include "tools/content-check/ShopCheck.h"

ContentChecker::ContentChecker(std::filesystem::path assetRoot, std::vector<std::string> codeKeys)
    : assetRoot_(std::move(assetRoot)), codeKeys_(std::move(codeKeys)) {}

ContentReport ContentChecker::run() const {
    ContentReport report;
    const engine::AssetFiles assets(assetRoot_);
    const ContentCatalogs catalogs(assets, report);
    LoaderCheck().run(assetRoot_, report);
    RosterCheck().run(catalogs, report);
    LevelMapCheck().run(catalogs, report);
    ShopCheck().run(catalogs, report);
    LocalizationCheck(codeKeys_).run(catalogs, report);
    HintCheck().run(catalogs, report);
    AssetPresenceCheck().run(catalogs, report);
    LayoutCheck().run(catalogs, report);
    return report;
}
