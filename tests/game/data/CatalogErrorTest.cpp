/*
 * Checks that catalogues which are missing, unparseable or hold a member of the wrong kind are
 * refused with a CatalogError that tells where the fault lies. Each test picks a set of fixtures
 * with useFixtures, runs the loaders and examines the message that failure returns.
 */
#include "game/core/CatalogError.h"

#include "DataTest.h"
#include "game/data/HintFactory.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"

#include <functional>

namespace {

struct Loader {
    const char* file;
    std::function<void()> load;
    const char* wrongMember; // what the wrong-kind fixture gets wrong
};

// The store's loader keeps a reference to the stash, so the stash must outlive the returned list.
// Nothing is read until a load function is called, which is why the fixtures can be chosen first.
std::vector<Loader> loaders(Stash& stash) {
    return {
        {"shopItems.json", [&stash] { Store store(stash); }, "weapons[0].param[0].price"},
        {"level_map.json", [] { MapLevels map; }, "chapter1[1].waves.wave1[1]"},
        {"hint_list.json", [] { HintFactory hints; }, "ru"},
    };
}

// A load that succeeds gives "(loaded)", which matches none of the expected messages and so fails
// the check readably.
std::string failure(const std::function<void()>& load) {
    try {
        load();
    } catch (const CatalogError& error) {
        return error.what();
    }
    return "(loaded)";
}

} // namespace

class CatalogErrorTest : public DataTest {};

TEST_F(CatalogErrorTest, ACatalogThatDoesNotParseIsRefusedWithTheReadersMessages) {
    Stash stash;
    useFixtures("unparseable");
    for (const Loader& loader : loaders(stash)) {
        const std::string message = failure(loader.load);
        EXPECT_EQ(message.rfind(std::string(loader.file) + ": does not parse", 0), 0u) << message;
        EXPECT_NE(message.find("* Line "), std::string::npos) << message;
    }
}

TEST_F(CatalogErrorTest, AMissingCatalogIsRefusedByName) {
    Stash stash;
    useFixtures("absent");
    for (const Loader& loader : loaders(stash)) {
        EXPECT_NE(failure(loader.load).find(loader.file), std::string::npos) << loader.file;
    }
}

TEST_F(CatalogErrorTest, AMemberOfTheWrongKindIsRefusedByFileAndMember) {
    Stash stash;
    useFixtures("wrong-kind");
    for (const Loader& loader : loaders(stash)) {
        const std::string message = failure(loader.load);
        // Searching backwards from position 0 tests for a prefix, such as: level_map.json: member
        // "chapter1[1].waves.wave1[1]".
        EXPECT_EQ(message.rfind(std::string(loader.file) + ": member \"" + loader.wrongMember + "\"", 0), 0u)
            << message;
    }
}
