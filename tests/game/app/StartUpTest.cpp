// The game binary started as a player starts it, headless: what its first frames show, and how it
// refuses to start on a catalog it cannot read.
#include "engine/base/SettingsStore.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SurfacePixel.h"

#include <SDL_image.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int width = 640;
constexpr int height = 360;

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        folder =
            fs::temp_directory_path() / ("ostrevan-start-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    ~StartUpTest() override { fs::remove_all(folder); }

    // Runs the game with `arguments`; its exit status, with its standard error in `errors`.
    int run(const std::string& arguments) {
        const fs::path errorFile = folder / "stderr.txt";
        const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(OSTREVAN_BINARY) +
                                    "' --headless --fast --data-dir '" + (folder / "data").string() + "' " +
                                    arguments + " 2>'" + errorFile.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream file(errorFile);
        std::stringstream text;
        text << file.rdbuf();
        errors = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The frame `frames` of a plain start, as a surface.
    engine::SurfacePtr shot(int frames, const std::string& name) {
        const fs::path file = folder / (name + ".png");
        EXPECT_EQ(run("--window " + std::to_string(width) + "x" + std::to_string(height) + " --frames " +
                      std::to_string(frames) + " --screenshot '" + file.string() + "'"),
                  0)
            << errors;
        return engine::SurfacePtr(IMG_Load(file.string().c_str()));
    }

    fs::path folder;
    std::string errors;
};

// Share of the frame's pixels that are not black.
double litShare(const SDL_Surface& surface) {
    int lit = 0;
    for (int y = 0; y < surface.h; y += 4) {
        for (int x = 0; x < surface.w; x += 4) {
            const engine::Color4B c = engine::surfacePixel(surface, x, y);
            lit += c.r + c.g + c.b > 30 ? 1 : 0;
        }
    }
    return lit / static_cast<double>((surface.w / 4) * (surface.h / 4));
}

// The title plate's yellow letters inside the box (fractions of the frame, y from the top).
bool titleDrawn(const SDL_Surface& surface, double left, double top, double right, double bottom) {
    for (int y = static_cast<int>(top * surface.h); y < bottom * surface.h; ++y) {
        for (int x = static_cast<int>(left * surface.w); x < right * surface.w; ++x) {
            const engine::Color4B c = engine::surfacePixel(surface, x, y);
            if (c.r > 230 && c.g > 190 && c.b < 150) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(StartUpTest, APlainStartShowsTheSplashAndThenTheMenuWithItsTitle) {
    {
        // A returning player: reminders allowed and today's gift taken, so nothing covers the menu.
        engine::SettingsStore store(folder / "data" / "settings.sqlite3");
        store.setBool("push_notification_state", true);
        const std::time_t now = std::time(nullptr);
        const std::tm today = *std::localtime(&now);
        store.setInt("last_day_gaming", today.tm_mday);
        store.setInt("last_month_gaming", today.tm_mon);
        store.setInt("last_year_gaming", today.tm_year);
    }
    const engine::SurfacePtr splash = shot(60, "splash");
    const engine::SurfacePtr menu = shot(260, "menu");
    ASSERT_TRUE(splash && menu);
    EXPECT_GT(litShare(*splash), 0.9);
    EXPECT_GT(litShare(*menu), 0.9);
    // The splash is the blue rays, the menu the fortress at dusk: far apart at the top-left corner.
    const engine::Color4B splashCorner = engine::surfacePixel(*splash, 10, 10);
    const engine::Color4B menuCorner = engine::surfacePixel(*menu, 10, 10);
    EXPECT_GT(std::abs(splashCorner.r - menuCorner.r) + std::abs(splashCorner.b - menuCorner.b), 100);
    EXPECT_TRUE(titleDrawn(*menu, 0.25, 0.25, 0.75, 0.45)) << "the menu's title plate";
}

TEST_F(StartUpTest, AnUnreadableCatalogEndsTheStartWithItsNameAndTheReadersError) {
    const fs::path assets = folder / "assets";
    fs::create_directories(assets);
    // A copy: the game reads no file that links out of its asset folder.
    fs::copy(OSTREVAN_ASSET_DIR, assets, fs::copy_options::recursive);
    std::ofstream(assets / "shopItems.json", std::ios::trunc) << "{ \"weapons\": [ { \"id\": ";
    EXPECT_EQ(run("--frames 30 --assets '" + assets.string() + "'"), 1);
    EXPECT_NE(errors.find("cannot start: shopItems.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Line 1"), std::string::npos) << "the reader's own message: " << errors;
}

TEST_F(StartUpTest, StartupTimesListEachStepOnceInOrderAfterTheFirstFrame) {
    ASSERT_EQ(run("--window 192x108 --level level_1 --frames 3 --startup-times --screenshot '" +
                  (folder / "shot.png").string() + "'"),
              0)
        << errors;
    const std::size_t line = errors.find("start-up: ");
    ASSERT_NE(line, std::string::npos) << errors;
    EXPECT_EQ(errors.find("start-up: ", line + 1), std::string::npos) << "once: " << errors;
    // A fast run draws only the screenshot's frame, the third, after the timeline was written.
    std::istringstream steps(errors.substr(line + 10, errors.find('\n', line) - line - 10));
    std::vector<std::string> names;
    double previous = 0;
    for (std::string step; std::getline(steps, step, ',');) {
        const std::size_t ms = step.rfind(" ms");
        const std::size_t number = step.rfind(' ', ms - 1);
        ASSERT_NE(ms, std::string::npos) << step;
        const double at = std::stod(step.substr(number + 1, ms - number - 1));
        EXPECT_GE(at, previous) << step;
        previous = at;
        names.push_back(step.substr(step.find_first_not_of(' '), number - step.find_first_not_of(' ')));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"main", "window", "scene", "first frame"})) << errors;
}
