/*
 * Shows and clears the arrows of the training lessons on the scene's own nodes. The state lives in
 * the scene: a flag per lesson and the maps from hero or enemy id to node. The handlers change the
 * flag whether or not the node is found, so a flag may be up with no arrow on screen, and a clear
 * still lowers it after the node has gone. Arrows share one name, and the clearing methods find
 * them by it.
 */
#include "game/battle/scene/TrainingArrows.h"

#include "engine/scene/Actions.h"
#include "engine/ui/LayoutReader.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"

namespace actions = engine::actions;

namespace {

// Where the super-attack lesson's arrow starts, clear of its button's shine.
constexpr float saArrowHeight = 85;

// 0 when the owner has no "box", which puts the arrow at the owner's origin.
float boxHeight(engine::Node* owner) {
    const auto* box = findControl(owner, "box");
    return box != nullptr ? box->contentSize().height : 0;
}

} // namespace

engine::Node* TrainingArrows::addArrow(engine::Node& parent, engine::Vec2 position) {
    auto arrow = engine::LayoutReader::load("Nodes/TrainingArrowNode.csb");
    arrow->setName(arrowName);
    arrow->setPosition(position);
    // Both moves go to absolute points, so the bobbing never drifts: an arrow at y = 85 runs down
    // to 65 and back, 0.7 s each way. Moving the arrow later by setPosition would not last, as the
    // action keeps the points it was built with.
    arrow->runAction(actions::repeatForever(actions::sequence(
        actions::moveTo(0.7f, {position.x, position.y - 20}), actions::moveTo(0.7f, position))));
    return parent.addChild(std::move(arrow));
}

// The hero the first lesson points at.
engine::Node* TrainingArrows::arrowSlot() const {
    // Null when that hero has no slot in this battle; callers then change only the flag.
    const auto slot = scene_.heroSlots.find("character-2");
    return slot == scene_.heroSlots.end() ? nullptr : slot->second;
}

void TrainingArrows::onArrowByCharacter() {
    scene_.characterArrowShown = true;
    engine::Node* slot = arrowSlot();
    // The name check keeps a repeated call from stacking a second arrow on the slot.
    if (slot != nullptr && slot->childByName(arrowName) == nullptr) {
        addArrow(*slot, {0, boxHeight(slot)});
    }
}

void TrainingArrows::onClearArrowByCharacter() {
    scene_.characterArrowShown = false;
    if (engine::Node* slot = arrowSlot()) {
        if (auto* arrow = slot->childByName(arrowName)) {
            arrow->removeFromParent();
        }
    }
}

void TrainingArrows::onArrowBySa(const std::string& hero) {
    scene_.saArrowShown = true;
    // The scene's animations and the level manager are paused by separate calls, and both happen
    // even when the hero has no super-attack node.
    scene_.pauseAllAnimation();
    scene_.levelManager->pauseGame();
    const auto group = scene_.heroSaNodes.find(hero);
    if (group != scene_.heroSaNodes.end() && group->second->childByName(arrowName) == nullptr) {
        // Above the button, pointing down at it like the other lessons' arrows: the row of
        // super-attack buttons sits at the bottom of the screen, with no room below it.
        addArrow(*group->second, {0, saArrowHeight});
    }
}

void TrainingArrows::onArrowByEnemy(long id) {
    scene_.enemyArrowShown = true;
    const auto view = scene_.enemyNodes.find(id);
    if (view != scene_.enemyNodes.end()) {
        addArrow(*view->second, {0, boxHeight(view->second)});
    }
}

void TrainingArrows::onClearArrowByEnemy(long id) {
    scene_.enemyArrowShown = false;
    const auto view = scene_.enemyNodes.find(id);
    // The enemy's view may have left the map already, and its arrow with it; the flag is lowered
    // above all the same.
    if (view == scene_.enemyNodes.end()) {
        return;
    }
    if (auto* arrow = view->second->childByName(arrowName)) {
        arrow->removeFromParent();
    }
}

void TrainingArrows::onArrowByMine() {
    // The flag is the guard against a second arrow here, so the lesson can show one again only
    // after onClearArrowByMine.
    if (scene_.mineArrowShown) {
        return;
    }
    scene_.mineArrowShown = true;
    // The arrow hangs on the enemies' field, not on a mine node, so its position is in the field's
    // coordinates, 70 above the mine.
    addArrow(*scene_.enemiesField, {scene_.minePosition.x, scene_.minePosition.y + 70});
}

void TrainingArrows::onClearArrowByMine() {
    scene_.mineArrowShown = false;
    if (auto* arrow = scene_.findDescendantByName(arrowName)) {
        arrow->removeFromParent();
    }
}
