/*
 * Loads the hint lists of all languages at construction and picks one for the language current at
 * the time of the call.
 */
#include "game/data/HintFactory.h"

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "game/core/Localization.h"
#include "game/data/CatalogAsset.h"

HintFactory::HintFactory() {
    loadData();
}

void HintFactory::loadData() {
    const CatalogAsset catalog("hint_list.json");
    const CatalogValue root = catalog.root();
    for (const std::string& language : root.memberNames()) {
        // Hints are appended, so a second `loadData` would list each one twice.
        std::vector<std::string>& list = hints[language];
        for (const std::string& hint : root.member(language).texts()) {
            list.push_back(hint);
        }
    }
}

std::string HintFactory::getRandomHint() {
    // A generator of its own, seeded like the C library's 48-bit one, leaves the shared one alone.
    engine::Rand48 generator;
    generator.seed(static_cast<long>(engine::WallClock::current().now()));
    const long draw = generator.nextLong();
    // `[]` adds an empty list for an unknown language, which then gives empty text and avoids a
    // modulo by zero.
    const std::vector<std::string>& list = hints[Localization::getInstance()->currentLocale];
    return list.empty() ? std::string() : list[static_cast<std::size_t>(draw) % list.size()];
}
