#include "ScreenTest.h"
#include "engine/base/AssetFiles.h"
#include "engine/base/SettingsStore.h"
#include "engine/render/FontTextMetrics.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/DrawList.h"
#include "game/battle/model/LevelManager.h"
#include "game/core/Localization.h"
#include "game/data/LevelProgress.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/MapScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Where the pictures go when someone wants to look at them.
const char* shotFolder() {
    const char* folder = std::getenv("OSTREVAN_MAP_SHOTS");
    return folder && *folder ? folder : nullptr;
}

bool looksGreen(engine::Color4B c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool looksBlue(engine::Color4B c) {
    return c.b > c.r + 60 && c.b > c.g + 20;
}
bool looksGrey(engine::Color4B c) {
    return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25 && c.r < 200;
}

} // namespace

// The map as the player sees it, drawn by the game's renderer on the software target: at the start of
// each chapter with won, open and locked levels side by side, in both languages and on a wide and a
// squarer screen, and with the energy popup over it. OSTREVAN_MAP_SHOTS names a folder to keep them.
class MapPicturesTest : public ScreenTest {
protected:
    MapPicturesTest() {
        engine::TextMetrics::install(std::make_shared<engine::FontTextMetrics>(engine::AssetFiles::shared()));
        harness.settings().setBool("is_show_video_first_level", true);
        harness.settings().setBool(LevelManager::mineTrainingKey, true);
        stash->energy = 5;
        stash->updateEnergy(); // the time to the next unit shows in the bar
        stash->gold = 14300;
        stash->money = 110;
    }
    ~MapPicturesTest() override {
        harness.stepFrames(1);
        engine::TextMetrics::install(nullptr);
    }

    // The map of a player who has won the first two levels of the chapter that begins with `first`,
    // back from playing `first`, drawn on a window of the given size.
    void openAtChapter(int first, int width, int height) {
        for (const auto& group : MapLevels().groups) {
            for (const auto& [name, level] : group) {
                harness.settings().setBool(LevelProgress::keyPrefix + name, level.number < first + 2);
            }
        }
        core->levelManager->levelName = "level_" + std::to_string(first);
        engine::Stage::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        core->layoutScale = engine::Stage::shared().visibleSize().width / 1920;
        map = harness.start(MapScene::create());
        harness.stepFrames(2);
    }

    const engine::OffscreenTarget& draw(int width, int height, const std::string& name) {
        target = std::make_unique<engine::OffscreenTarget>(width, height);
        engine::Renderer renderer(target->renderer(), engine::AssetFiles::shared());
        renderer.setResolution(engine::Stage::shared().resolution());
        engine::DrawList list;
        engine::Stage::shared().collectDrawList(list);
        renderer.clear({0, 0, 0, 255});
        renderer.draw(list);
        if (const char* folder = shotFolder()) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(
                engine::saveScreenshot(target->renderer(), std::filesystem::path(folder) / (name + ".png")));
        }
        return *target;
    }

    // The colour of the node's ring, just inside its rim above the number.
    engine::Color4B ringOf(const std::string& level) const {
        const engine::Vec2 centre = findNodeByName(map, level)->convertToWorldSpace({0, 0});
        const engine::Vec2 pixel =
            engine::Stage::shared().resolution().designToWindow(centre + engine::Vec2(0, 54));
        return target->pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    engine::MediaLibraries libraries{false};
    std::unique_ptr<engine::OffscreenTarget> target;
    MapScene* map = nullptr;
};

TEST_F(MapPicturesTest, EachChapterShowsWonOpenAndLockedLevelsAtAGlance) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}};
    for (const char* language : {"en", "ru"}) {
        Localization::getInstance()->setLocale(language);
        for (const Shape& shape : shapes) {
            for (const int first : {1, 10, 26, 43}) {
                openAtChapter(first, shape.width, shape.height);
                const std::string name =
                    "map-level" + std::to_string(first) + "-" + language + "-" + shape.name;
                draw(shape.width, shape.height, name);
                EXPECT_TRUE(looksGreen(ringOf("level_" + std::to_string(first)))) << name;
                EXPECT_TRUE(looksGreen(ringOf("level_" + std::to_string(first + 1)))) << name;
                EXPECT_TRUE(looksBlue(ringOf("level_" + std::to_string(first + 2)))) << name;
                EXPECT_TRUE(looksGrey(ringOf("level_" + std::to_string(first + 3)))) << name;
            }
        }
    }
}

TEST_F(MapPicturesTest, TheEnergyPopupOverTheMap) {
    for (const char* language : {"en", "ru"}) {
        Localization::getInstance()->setLocale(language);
        stash->energy = 0;
        openAtChapter(1, 1280, 720);
        harness.tap("level_3");
        harness.stepSeconds(0.3f);
        ASSERT_NE(findNodeByName(map, "EnergyPopup"), nullptr);
        draw(1280, 720, std::string("map-energy-popup-") + language);
    }
}
