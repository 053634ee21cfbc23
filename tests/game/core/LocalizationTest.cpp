/*
 * Checks how texts are looked up and how the language is chosen, saved and loaded. SetUp fixes the
 * device language and points the loader at the fixtures before a test first calls getInstance,
 * since that call loads the file and settles the language. A saved language comes first, then the
 * device's, and one that the file lacks is not used.
 */
#include "game/core/Localization.h"

#include "engine/base/AssetFiles.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/core/CatalogError.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void loadFromFixtures() {
    // Static because the loader installed here is called after this function has returned; the
    // lambda can use it without a capture.
    static const engine::AssetFiles fixtures(OSTREVAN_TEST_FIXTURES);
    Localization::setLoadFileFunction([](const std::string& path) { return fixtures.readText(path); });
}

} // namespace

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LANG", "en_GB.UTF-8", 1);
        // LC_ALL and LC_MESSAGES take precedence over LANG, so a value left by the developer's
        // shell would override the language set above.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        loadFromFixtures();
    }
    engine::TemporarySettingsStore settings;
};

TEST_F(LocalizationTest, LooksUpTextsAndReplacesOnlyTheFirstPlaceholder) {
    auto* texts = Localization::getInstance();
    EXPECT_EQ(texts->currentLocale, "en");
    // The fixture text holds the placeholder twice, and the second one must survive.
    EXPECT_EQ(texts->trans("score-collected", "{score}", "12"), "Collected: 12 of {score}");
    EXPECT_EQ(texts->trans("plain", "{score}", "12"), "Play");
    EXPECT_EQ(texts->trans("plain", "", ""), "Play");
    EXPECT_EQ(texts->trans("number", "", ""), "42");
    EXPECT_EQ(texts->trans("flag", "", ""), "true");
    EXPECT_EQ(texts->trans("nothing", "", ""), "");
    // A key that is absent answers with a marker built from its name, while a key that is present
    // can answer with an empty text.
    EXPECT_EQ(texts->trans("absent", "", ""), "_key_absent_");
}

TEST_F(LocalizationTest, MissingKeyInTheCurrentLanguageHasNoFallback) {
    auto* texts = Localization::getInstance();
    texts->setLocale("ru");
    EXPECT_EQ(texts->trans("plain", "", ""), "Играть");
    EXPECT_EQ(texts->trans("only-en", "", ""), "_key_only-en_");
}

TEST_F(LocalizationTest, CyclesLanguagesInCodeOrderAndSavesTheChoice) {
    auto* texts = Localization::getInstance();
    EXPECT_EQ(texts->setNextLocale(), "ru");
    EXPECT_EQ(settings.store().getString("saved_locale", ""), "ru");
    // With two languages, both directions wrap around: next goes from ru to en, and previous goes
    // from en back to ru.
    EXPECT_EQ(texts->setNextLocale(), "en");
    EXPECT_EQ(texts->setPreviousLocale(), "ru");
    texts->setLocale("de"); // not in the file
    EXPECT_EQ(texts->currentLocale, "ru");
    EXPECT_EQ(settings.store().getString("saved_locale", ""), "ru");
}

TEST_F(LocalizationTest, SavedLanguageWinsOverTheDevice) {
    // Must be stored before getInstance, which reads it while choosing the language.
    settings.store().setString("saved_locale", "ru");
    EXPECT_EQ(Localization::getInstance()->currentLocale, "ru");
}

TEST_F(LocalizationTest, RussianDeviceDefaultsToRussian) {
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Localization::getInstance()->currentLocale, "ru");
}

TEST_F(LocalizationTest, SavedLanguageTheFileNoLongerHasFallsBackToTheDefault) {
    settings.store().setString("saved_locale", "fr");
    EXPECT_EQ(Localization::getInstance()->currentLocale, "en");
}

TEST_F(LocalizationTest, MalformedFileRaisesAnErrorNamingTheFileWithTheReadersMessages) {
    Localization::setLoadFileFunction([](const std::string&) { return std::string("{\"en\": {\"a\": }"); });
    try {
        Localization::getInstance();
        FAIL() << "no error";
    } catch (const CatalogError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("localization.json: ", 0), 0u) << message;
        EXPECT_NE(message.find("Line 1, Column"), std::string::npos) << message;
    }
    // This one is well-formed, but an object stands where a text belongs. The failed load above
    // must leave no instance behind, or the new loader would not be used.
    Localization::setLoadFileFunction(
        [](const std::string&) { return std::string("{\"en\": {\"a\": {\"nested\": 1}}}"); });
    EXPECT_THROW(Localization::getInstance(), CatalogError);
}
