// The whole-game autoplay: the game binary started on a fresh data folder plays from the splash by
// touches alone (menu, reminder, gift, map, lessons, the shop tutorial), and what it saved is read back.
#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class JourneyAutoplayerTest : public ::testing::Test {
protected:
    JourneyAutoplayerTest() {
        folder =
            fs::temp_directory_path() / ("ostrevan-journey-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    ~JourneyAutoplayerTest() override { fs::remove_all(folder); }

    // Plays a fresh game in `data` until level `until` is won; the exit status, with the standard
    // output's lines in `lines`.
    int journey(const std::string& data, int until, int seed) {
        fs::create_directories(folder / data);
        const fs::path output = folder / (data + ".txt");
        const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(OSTREVAN_BINARY) +
                                    "' --headless --fast --autoplay --autoplay-until " +
                                    std::to_string(until) + " --seed " + std::to_string(seed) +
                                    " --data-dir '" + (folder / data).string() + "' >'" + output.string() +
                                    "' 2>/dev/null";
        const int status = std::system(command.c_str());
        std::ifstream file(output);
        lines.clear();
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::vector<std::string> lines;
};

TEST_F(JourneyAutoplayerTest, AFreshGameIsPlayedThroughTheFrontDoorAndItsProgressSaved) {
    ASSERT_EQ(journey("data", 3, 1), 0);
    ASSERT_EQ(lines.size(), 4u);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(
            lines[static_cast<std::size_t>(level - 1)].rfind("level_" + std::to_string(level) + ": won", 0),
            0u)
            << lines[static_cast<std::size_t>(level - 1)];
    }
    EXPECT_EQ(lines.back().rfind("journey: level_3 won; 3 battles, 3 won", 0), 0u) << lines.back();

    const engine::SettingsStore store(folder / "data" / "settings.sqlite3");
    for (const char* won : {"level_progresslevel_1", "level_progresslevel_2", "level_progresslevel_3"}) {
        EXPECT_EQ(store.getInt(won, 0), 1) << won;
    }
    EXPECT_EQ(store.getInt("level_progresslevel_4", 0), 0);
    EXPECT_TRUE(store.getBool("push_notification_state", false)) << "the reminder question was answered yes";
    EXPECT_TRUE(store.getBool("first_bying", false)) << "the shop tutorial's purchase was made";
    EXPECT_GE(store.getInt("shop_item_progresscharacter-1damage", 0) +
                  store.getInt("shop_item_progresscharacter-1holder", 0),
              1);
    // The balances the summary names are the saved ones; money is never spent, energy was paid.
    const std::string& summary = lines.back();
    EXPECT_NE(summary.find(", gold " + std::to_string(store.getInt("gold", -1)) + ", money 1"),
              std::string::npos)
        << summary;
    EXPECT_EQ(store.getInt("money", -1), 1);
    EXPECT_LT(store.getInt("energy", 8), 8);
}

// Through the first gallery too, whose rockets and drops are drawn at random.
TEST_F(JourneyAutoplayerTest, ASeedPlaysTheSameJourneyTwice) {
    ASSERT_EQ(journey("first", 10, 7), 0);
    const std::vector<std::string> first = lines;
    ASSERT_EQ(journey("second", 10, 7), 0);
    EXPECT_EQ(lines, first);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().rfind("journey: level_10 won; 10 battles, 10 won, 1 galleries", 0), 0u)
        << first.back();
}

// The first gallery opens with level 9: the journey plays it from the map before level 10, its money is
// credited, and it is saved as played; a win goes on by "Next" only where that is the way the map goes.
// The gallery's money pays the money step of hero 1's holder, whose last gold step was bought just
// before the gallery; money the purse held before the journey (as if bought) would have paid it then.
TEST_F(JourneyAutoplayerTest, TheFirstGalleryIsPlayedFromTheMapBeforeTheNextLevelAndItsMoneySpent) {
    constexpr int bought = 500;
    fs::create_directories(folder / "gallery");
    engine::SettingsStore(folder / "gallery" / "settings.sqlite3").setInt("money", bought);
    ASSERT_EQ(journey("gallery", 10, 1), 0);
    const auto at = [&](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    const auto level9 = at("level_9: won");
    const auto gallery = at("level_9_bonus: gallery, ");
    const auto level10 = at("level_10: won");
    ASSERT_NE(gallery, lines.end());
    ASSERT_NE(level9, lines.end());
    ASSERT_NE(level10, lines.end());
    EXPECT_EQ(gallery, std::next(level9));
    EXPECT_EQ(level10, std::next(gallery));
    EXPECT_NE(level10->find(", via map, "), std::string::npos) << *level10;
    EXPECT_NE(at("level_5: won"), lines.end());
    EXPECT_NE(at("level_5: won")->find(", via next, "), std::string::npos) << *at("level_5: won");

    // "collected C money, gold G, money M": the money after is the money before and what was collected.
    int collected = 0;
    int moneyAfter = 0;
    ASSERT_EQ(std::sscanf(gallery->c_str(),
                          "level_9_bonus: gallery, %*f s, collected %d money, gold %*d, money %d", &collected,
                          &moneyAfter),
              2)
        << *gallery;
    EXPECT_GT(collected, 0);
    const std::size_t money = level9->find(", money ");
    ASSERT_NE(money, std::string::npos);
    EXPECT_EQ(std::stoi(level9->substr(money + 8)), bought) << "spent before the gallery: " << *level9;
    EXPECT_EQ(moneyAfter, bought + collected);
    EXPECT_NE(lines.back().find("; 10 battles, 10 won, 1 galleries, "), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(", money earned " + std::to_string(collected) + ", money spent 10, "),
              std::string::npos)
        << lines.back();

    const engine::SettingsStore store(folder / "gallery" / "settings.sqlite3");
    EXPECT_EQ(store.getInt("level_progresslevel_9_bonus", 0), 1);
    EXPECT_EQ(store.getInt("shop_item_progresscharacter-1holder", 0), 4);
    EXPECT_EQ(store.getInt("money", -1), moneyAfter - 10);
}

} // namespace
