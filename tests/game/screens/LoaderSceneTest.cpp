/*
 * Runs the loading and splash scenes on the shared stage and checks their timing, pictures and
 * texts. The fixture takes over the navigation handler, so a scene that asks for the next screen
 * only adds an entry to a list and stays on stage. Each test shows a scene, steps the harness's
 * time and then reads that list or the nodes. The contrast test also renders the scene and samples
 * its pixels.
 */
#include "game/screens/LoaderScene.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Localization.h"
#include "game/popup/Navigation.h"
#include "game/screens/SplashScene.h"
#include "tests/game/screens/RenderedStage.h"
#include "tests/game/screens/ScreenTest.h"

#include <vector>

namespace {

class LoaderSceneTest : public ScreenTest {
protected:
    LoaderSceneTest() {
        Navigation::shared().setHandler(
            [this](Navigation::Screen screen, Navigation::Transition) { requested.push_back(screen); });
    }
    // The handler captures this fixture, so it must be gone before the fixture is.
    ~LoaderSceneTest() override { Navigation::shared().setHandler(nullptr); }

    // The stage takes ownership; the returned pointer is good only while that scene stays on
    // stage, so a later show ends its use. The zero duration and the single frame put the scene in
    // place before the test looks at it.
    template <class T> T* show(std::unique_ptr<T> scene) {
        T* raw = scene.get();
        engine::Stage::shared().replaceScene(std::move(scene), 0);
        harness.stepFrames(1);
        return raw;
    }

    std::vector<Navigation::Screen> requested;
};

TEST_F(LoaderSceneTest, AfterThreeSecondsItOpensTheBattleItWasMadeFor) {
    for (const bool isBonus : {false, true}) {
        // Drops the request left by the previous pass, so the comparison below proves exactly one
        // request per scene.
        requested.clear();
        show(LoaderScene::create(isBonus));
        harness.stepSeconds(1.5f);
        // Half of three seconds. The tolerance of 2 points equals 0.06 seconds and leaves room for
        // the frame that show has already run.
        EXPECT_NEAR(harness.percent("progressBar"), 50, 2);
        EXPECT_TRUE(requested.empty());
        harness.stepSeconds(1.6f);
        EXPECT_EQ(harness.percent("progressBar"), 100);
        EXPECT_EQ(requested, std::vector<Navigation::Screen>{isBonus ? Navigation::Screen::BonusBattle
                                                                     : Navigation::Screen::Battle});
    }
}

TEST_F(LoaderSceneTest, ThePictureIsOneOfTheFourAndTheHintFitsItsBoxInBothLanguages) {
    // Pictures are numbered from 1, so slot 0 stays unused and the final count skips it.
    std::vector<bool> seen(LoaderScene::loadingPictures + 1, false);
    for (const char* locale : {"en", "ru"}) {
        Localization::getInstance()->setLocale(locale);
        for (int run = 0; run < 40; ++run) {
            // Fixed seeds make the choice of pictures repeatable, so the check that all of them
            // turn up does not depend on luck.
            engine::Random::shared().seed(static_cast<std::uint32_t>(run));
            harness.clock().advance(1); // another second, another hint
            LoaderScene* loader = show(LoaderScene::create(false));
            // These two stop the test before the number is used as an index into seen.
            ASSERT_GE(loader->pictureNumber(), 1);
            ASSERT_LE(loader->pictureNumber(), LoaderScene::loadingPictures);
            seen[loader->pictureNumber()] = true;
            auto& hint = harness.findAs<engine::TextLabel>("labelHint");
            EXPECT_FALSE(hint.text().empty()) << locale;
            // The label may be shrunk to fit, so its scaled width is what counts; the small margin
            // absorbs float rounding.
            EXPECT_LE(hint.contentSize().width * hint.scaleX(), hint.parent()->contentSize().width + 0.01f)
                << hint.text();
        }
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), LoaderScene::loadingPictures);
}

TEST_F(LoaderSceneTest, ThePulsingTitleStillReadsAtItsFaintestOverEveryLoadingPicture) {
    RenderedStage stage;
    std::vector<bool> seen(LoaderScene::loadingPictures + 1, false);
    for (int run = 0; run < 40; ++run) {
        engine::Random::shared().seed(static_cast<std::uint32_t>(run));
        LoaderScene* loader = show(LoaderScene::create(false));
        // Each picture is measured once; rendering and sampling it again would add nothing.
        if (seen[loader->pictureNumber()]) {
            continue;
        }
        seen[loader->pictureNumber()] = true;
        harness.stepSeconds(0.75f); // half way through the pulse, where it is faintest
        auto& title = harness.findAs<engine::TextLabel>("labelTitle");
        const float ink = title.displayedOpacity();
        ASSERT_LT(ink, 0.6f);
        const engine::Rect box = title.worldBoundingBox();
        // Hidden while drawing, so that the sampled pixels hold the background alone. The box and
        // opacity are read beforehand.
        title.setVisible(false);
        stage.draw();
        title.setVisible(true);
        // The least contrast between the letters, as faint as they get, and what is drawn behind them.
        const engine::Color3B colour = title.color();
        double least = 21;
        for (float y = box.minY(); y < box.maxY(); y += 2) {
            for (float x = box.minX(); x < box.maxX(); x += 2) {
                const engine::Color4B behind = stage.pixel({x, y});
                auto blend = [ink](int letter, int back) {
                    // Mixes letter and background by opacity: with ink 0.5, a letter channel of
                    // 255 over 55 gives 155.
                    return static_cast<std::uint8_t>(letter * ink + back * (1 - ink));
                };
                const engine::Color3B seenLetter{blend(colour.r, behind.r), blend(colour.g, behind.g),
                                                 blend(colour.b, behind.b)};
                // One poor spot decides the result: the minimum over the samples, taken every 2
                // units, must reach 3, not the average.
                least = std::min(least, RenderedStage::contrast(seenLetter, {behind.r, behind.g, behind.b}));
            }
        }
        EXPECT_GE(least, 3) << "picture " << loader->pictureNumber();
        EXPECT_TRUE(stage.shoot("loader-" + std::to_string(loader->pictureNumber())));
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), LoaderScene::loadingPictures);
}

TEST_F(LoaderSceneTest, TheSplashHandsOverToTheMenuAfterThreeSeconds) {
    show(std::make_unique<SplashScene>());
    // The two steps bracket the three seconds: nothing at about 2.9, the request by about 3.1.
    harness.stepSeconds(2.9f);
    EXPECT_TRUE(requested.empty());
    harness.stepSeconds(0.2f);
    EXPECT_EQ(requested, std::vector<Navigation::Screen>{Navigation::Screen::Menu});
}

TEST_F(LoaderSceneTest, TheSplashShowsTheTitlePlateInTheChosenLanguage) {
    for (const auto& [locale, picture] : std::vector<std::pair<std::string, std::string>>{
             {"ru", "Interface/MainMenu/ru.png"}, {"en", "Interface/MainMenu/en.png"}}) {
        Localization::getInstance()->setLocale(locale);
        // The scene is built after the language is set, and anew for each one.
        show(std::make_unique<SplashScene>());
        EXPECT_EQ(harness.findAs<engine::Sprite>("logo").picture(), picture) << locale;
    }
}

} // namespace
