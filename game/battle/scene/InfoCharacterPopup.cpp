/*
 * Builds a hero's info dialog from its layout in the constructor: texts, pictures, the close
 * button, then the show call. The hero's name forms the text keys, while its catalog index forms
 * the picture and node paths. The close callback is still empty while all this runs, because the
 * opener sets it afterwards.
 */
#include "game/battle/scene/InfoCharacterPopup.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/GameCore.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/scene/BattlePopupActions.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/findNodeByName.h"

InfoCharacterPopup* InfoCharacterPopup::open(engine::Node* parent, const std::string& heroName) {
    return openOwnedByPopup<InfoCharacterPopup>(parent, heroName);
}

InfoCharacterPopup::InfoCharacterPopup(engine::Node* parent, const std::string& heroName) {
    popup = Popup::create("Popups/InfoCharacterPopup.csb", parent, nullptr, nullptr);
    if (!popup) {
        return;
    }
    engine::Node* layout = popup->getPopup();
    // The keys are the name plus a suffix: "character-2" reads "character-2-info",
    // "character-2-info-sa1" and "character-2-info-sa2".
    setLabelText(layout, "labelInfoCharacter", localized(heroName + "-info"));
    setLabelText(layout, "labelInfoSa1", localized(heroName + "-info-sa1"));
    setLabelText(layout, "labelInfoSa2", localized(heroName + "-info-sa2"));
    // A name the catalog does not hold has index 0 and no pictures.
    if (const int index = GameCore::getInstance()->characterFactory->getIndexCharacter(heroName); index > 0) {
        showPictures(index);
    }
    localizeTitle(layout, "btnClose");
    // Captures `this` rather than a copy of the callback, so the click uses what the opener has
    // set by then.
    onClick(layout, "btnClose", [this] { runThenHide(*popup, closeCallback); });
    popup->showPopup();
}

// Index 2 gives "character-2.png", "character-2-sa.png" and "ProgressSa2Node.csb".
void InfoCharacterPopup::showPictures(int heroIndex) {
    engine::Node* layout = popup->getPopup();
    const std::string picture = "Interface/Popups/Training/character-" + std::to_string(heroIndex);
    addPictureTo(layout, "characterPlaceholder", picture + ".png");
    addPictureTo(layout, "placeholderImageSa", picture + "-sa.png");
    // The string is the lookup key and has to match the node's name in the layout letter for
    // letter.
    engine::Node* holder = findNodeByName(layout, "saPlacaholder");
    if (!holder) {
        return;
    }
    try {
        // Its timeline starts with it, looping.
        holder->addChild(engine::LayoutReader::load("Nodes/SuperAttackNodes/ProgressSa" +
                                                    std::to_string(heroIndex) + "Node.csb"));
    } catch (const engine::LayoutError& error) {
        // Logged and not passed on: an exception leaving here would end the constructor before the
        // close button is wired and the popup shown.
        engine::Log::error(error.what());
    }
}
