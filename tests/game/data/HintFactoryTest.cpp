/*
 * Checks that the hint factory draws from the list of the language set at the time of the call,
 * and that it holds its choice for one second of the wall clock.
 */
#include "game/data/HintFactory.h"

#include "DataTest.h"

#include <set>

class HintFactoryTest : public DataTest {};

TEST_F(HintFactoryTest, HintsComeFromTheCurrentLanguageAndRepeatWithinASecond) {
    Localization::getInstance()->setLocale("ru");
    HintFactory hints;
    const std::set<std::string> russian = {"Коснитесь героя, чтобы выбрать его.",
                                           "Удерживайте поле, чтобы целиться."};
    std::set<std::string> seen;
    // Within one second only one hint would show, so the draws are spread over 20 fake seconds;
    // equal sets then mean that each hint came up and nothing else did.
    for (int second = 0; second < 20; ++second) {
        const std::string hint = hints.getRandomHint();
        EXPECT_EQ(hints.getRandomHint(), hint) << "the same second gives the same hint";
        seen.insert(hint);
        clock->advance(1);
    }
    EXPECT_EQ(seen, russian);

    Localization::getInstance()->setLocale("en");
    std::set<std::string> english;
    for (int second = 0; second < 20; ++second, clock->advance(1)) {
        english.insert(hints.getRandomHint());
    }
    EXPECT_EQ(english, (std::set<std::string>{"Tap a hero to select it.", "Hold the field to aim.", "42"}));
}

TEST_F(HintFactoryTest, ALanguageWithoutHintsGetsEmptyText) {
    HintFactory hints;
    for (const char* language : {"de", "fr"}) { // no list; an empty list
        Localization::getInstance()->setLocale(language);
        EXPECT_EQ(hints.getRandomHint(), "") << language;
    }
}
