/*
 * Opens the hero information popup over a battle scene and reads the result back by node name:
 * texts, pictures, the animated charge and the close button. The hero's id picks the content, so
 * the tests pass different ids to open and compare with the catalogue's texts and picture paths.
 * settle lets the popup reach its resting state before it is read or tapped.
 */
#include "game/battle/scene/InfoCharacterPopup.h"

#include "BattlePopupTest.h"
#include "engine/scene/Sprite.h"
#include "game/core/Localization.h"

#include <algorithm>

class InfoCharacterPopupTest : public BattlePopupTest {
protected:
    // The text as one line, the way the layout's wrapping found it.
    std::string unwrapped(const std::string& name) const {
        std::string text = harness.text(name);
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    // Gives an empty string unless the holder has exactly one child and that child is a sprite, so
    // a missing, doubled or wrong child cannot match an expected path.
    std::string pictureIn(const std::string& holder) const {
        const engine::Node& node = harness.find(holder);
        if (node.childCount() != 1) {
            return "";
        }
        auto* sprite = dynamic_cast<const engine::Sprite*>(node.children()[0].get());
        return sprite ? sprite->picture() : "";
    }
};

TEST_F(InfoCharacterPopupTest, ShowsTheHerosTextsPicturesAndLoopingCharge) {
    InfoCharacterPopup::open(scene, "character-2");
    settle();
    const Localization* texts = Localization::getInstance();
    EXPECT_EQ(unwrapped("labelInfoCharacter"), texts->trans("character-2-info", "", ""));
    EXPECT_EQ(unwrapped("labelInfoSa1"), texts->trans("character-2-info-sa1", "", ""));
    EXPECT_EQ(unwrapped("labelInfoSa2"), texts->trans("character-2-info-sa2", "", ""));
    EXPECT_EQ(pictureIn("characterPlaceholder"), "Interface/Popups/Training/character-2.png");
    EXPECT_EQ(pictureIn("placeholderImageSa"), "Interface/Popups/Training/character-2-sa.png");

    // The charge's bar fills over and over.
    ASSERT_NE(harness.tryFind("ProgressSa2Node"), nullptr);
    const engine::Node& fill = harness.find("barFill");
    float widest = 0;
    bool startedOver = false;
    for (int frame = 0; frame < 400; ++frame) {
        harness.stepFrames(1);
        // A restart counts once the bar has reached exactly 1 and is later seen below 0.5. A bar
        // that stops when full, or falls back before it is full, leaves this false.
        startedOver = startedOver || (widest == 1 && fill.scaleX() < 0.5f);
        widest = std::max(widest, fill.scaleX());
    }
    EXPECT_EQ(widest, 1);
    EXPECT_TRUE(startedOver);
}

TEST_F(InfoCharacterPopupTest, CloseRunsItsCallbackAndHides) {
    InfoCharacterPopup* popup = InfoCharacterPopup::open(scene, "character-4");
    int closed = 0;
    // The callback is assigned after open returns, so the popup has to look it up when the button
    // is tapped.
    popup->closeCallback = [&] { ++closed; };
    settle();
    harness.tap("btnClose");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_FALSE(isOpen("InfoCharacterPopup"));
}

TEST_F(InfoCharacterPopupTest, EveryHeroGetsItsOwnCharge) {
    for (int n = 1; n <= 4; ++n) {
        const std::string hero = "character-" + std::to_string(n);
        InfoCharacterPopup::open(scene, hero);
        // There is no settle between open and this lookup, so the charge node must exist as soon
        // as open returns. The number ties it to the hero: character-3 needs ProgressSa3Node.
        EXPECT_NE(harness.tryFind("ProgressSa" + std::to_string(n) + "Node"), nullptr) << hero;
        harness.tap("btnClose");
        settle();
    }
}

TEST_F(InfoCharacterPopupTest, AHeroTheCatalogDoesNotHoldGetsNoPictures) {
    // An id without a catalogue entry still opens the popup; its picture holders just stay empty.
    InfoCharacterPopup::open(scene, "character-9");
    settle();
    EXPECT_EQ(harness.find("characterPlaceholder").childCount(), 0u);
    EXPECT_EQ(harness.find("saPlacaholder").childCount(), 0u);
    EXPECT_TRUE(isOpen("InfoCharacterPopup"));
}
