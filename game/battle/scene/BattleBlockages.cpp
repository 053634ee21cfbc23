/*
 * Puts bought helpers on the field and turns contact with them into reports to the level manager.
 * initBlockage attaches a helper's layout and records its node in the scene's blockages map, which
 * checkBlockageIntersect then searches as enemies move. Mines take another path: that search skips
 * them, and a touch on their button runs activateMine, which reports the enemies whose boxes
 * overlap the mine at that moment.
 */
#include "game/battle/scene/BattleBlockages.h"

#include "engine/base/Random.h"
#include "engine/ui/LayoutReader.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"

#include <vector>

void BattleBlockages::initBlockage(const std::string& name, int index, engine::Vec2 point) {
    auto blockage =
        engine::LayoutReader::load("Nodes/BlockageNodes/Blockage" + std::to_string(index) + "Node.csb");
    engine::Node* placed = nullptr;
    // The point (0, 0) means no fixed position: the helper then goes to one of the scene's places,
    // or is dropped unregistered when there are none.
    if (point != engine::Vec2(0, 0)) {
        blockage->setPosition(point);
        placed = scene_.enemiesField->addChild(std::move(blockage));
    } else if (!scene_.blockagePlaces.empty()) {
        placed = choosePlace().addChild(std::move(blockage));
    } else {
        return;
    }
    if (name == "mine") {
        scene_.minePosition = point;
        auto* button = findControl(placed, "btnActivate");
        localizeTitle(button);
        onTouchEnd(button, [this, placed] { activateMine(*placed); });
    }
    scene_.blockages[placed] = name;
}

engine::Node& BattleBlockages::choosePlace() const {
    const auto& places = scene_.blockagePlaces;
    auto& random = engine::Random::shared();
    engine::Node* chosen =
        places[static_cast<std::size_t>(random.range(0, static_cast<int>(places.size()) - 1))];
    if (chosen->childCount() == 0) {
        return *chosen;
    }
    // The first draw hit a taken place, so a second one is made among the empty places; with none
    // empty, the first draw stands and helpers share a place.
    std::vector<engine::Node*> free;
    for (engine::Node* place : places) {
        if (place->childCount() == 0) {
            free.push_back(place);
        }
    }
    if (free.empty()) {
        return *chosen;
    }
    return *free[static_cast<std::size_t>(random.range(0, static_cast<int>(free.size()) - 1))];
}

void BattleBlockages::checkBlockageIntersect(long id, engine::Vec2 point) {
    const engine::Vec2 world = scene_.enemiesField->convertToWorldSpace(point);
    for (const auto& [blockage, name] : scene_.blockages) {
        if (name == "mine" || !blockage->isVisible()) {
            continue;
        }
        const auto* box = findControl(blockage, "box");
        if (box != nullptr && BattleGeometry::boxRect(*box).contains(world)) {
            scene_.levelManager->enemyIntersectBlockage(id, name, true);
            return;
        }
    }
    // An update without contact is reported as well, with an empty name, so the manager is also
    // told once an enemy is clear of the helpers.
    scene_.levelManager->enemyIntersectBlockage(id, "", false);
}

void BattleBlockages::activateMine(engine::Node& mine) {
    scene_.shots().bangBomb(BattleGeometry::worldPosition(mine));
    mine.setVisible(false);
    scene_.level().onActivateMine();
    const auto* mineBox = findControl(&mine, "box");
    if (mineBox == nullptr) {
        return;
    }
    const engine::Rect mineRect = BattleGeometry::boxRect(*mineBox, false);
    // The ids are collected first, so that whatever the manager does in response can't disturb the
    // walk over enemyNodes.
    std::vector<long> caught;
    for (const auto& [id, view] : scene_.enemyNodes) {
        const auto* box = findControl(view, "box");
        if (box != nullptr && BattleGeometry::boxRect(*box, false).intersects(mineRect)) {
            caught.push_back(id);
        }
    }
    for (const long id : caught) {
        scene_.levelManager->enemyIntersectBlockage(id, "mine", true);
    }
}
