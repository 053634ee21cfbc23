/*
 * Turns what the gallery scene shows into touches sent through the shared stage. A step ends the
 * held touch if the level is over; otherwise it tries to tap one bonus, and only when none was
 * tapped does it move the aim. `holding_` records that a Began still waits for its Ended, so
 * tapping or stopping goes through `release` first.
 */
#include "game/battle/scene/BonusAutoplayer.h"

#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BonusGameScene.h"
#include "game/battle/scene/SceneControls.h"

#include <limits>
#include <sstream>

namespace {

// A player does not act on every frame: one decision per this many seconds.
constexpr float reactionSeconds = 0.1f;

engine::Vec2 centreOf(const engine::Rect& rect) {
    return {rect.minX() + rect.size.width * 0.5f, rect.minY() + rect.size.height * 0.5f};
}

} // namespace

bool BonusAutoplayer::isFinished() const {
    return scene_.isLevelOver;
}

std::string BonusAutoplayer::summary() const {
    std::ostringstream line;
    const auto& level = scene_.levelManager->level;
    line << (level ? level->info.name : std::string("gallery")) << ": over, collected " << scene_.collected
         << " money";
    return line.str();
}

void BonusAutoplayer::step(float dt) {
    sinceAction_ += dt;
    if (isFinished()) {
        release();
        return;
    }
    // The wait limits taps alone; aiming goes on in the steps between. `sinceAction_` restarts
    // only after a tap, so a bonus that falls after a quiet spell is taken at once.
    if (sinceAction_ >= reactionSeconds && collectBonus()) {
        return;
    }
    aim();
}

bool BonusAutoplayer::collectBonus() {
    for (const auto& [dropped, bonus] : scene_.bonusNodes) {
        engine::Node* button = findControl(bonus, "btnBonus");
        // A tapped bonus is hidden at once but stays in the map until the scene's update drains
        // it, so the visibility test keeps it from being tapped twice.
        if (button == nullptr || !bonus->isVisible()) {
            continue;
        }
        // The aiming touch has to end before the tap begins, or the two would overlap.
        release();
        const engine::Vec2 at = centreOf(button->worldBoundingBox());
        auto& stage = engine::Stage::shared();
        stage.dispatchTouch(engine::TouchPhase::Began, at);
        stage.dispatchTouch(engine::TouchPhase::Ended, at);
        sinceAction_ = 0;
        return true;
    }
    return false;
}

void BonusAutoplayer::aim() {
    // A finger reaches only what is on the screen.
    const engine::Stage& stage = engine::Stage::shared();
    const engine::Rect screen{stage.visibleOrigin().x, stage.visibleOrigin().y, stage.visibleSize().width,
                              stage.visibleSize().height};
    const engine::SkeletonAnimation* nearest = nullptr;
    float nearestX = std::numeric_limits<float>::max();
    for (const auto& [rocket, shotDown] : scene_.rockets) {
        const engine::Vec2 at = BattleGeometry::worldPosition(*rocket);
        if (!shotDown && rocket->isVisible() && screen.contains(at) && at.x < nearestX) {
            nearest = rocket;
            nearestX = at.x;
        }
    }
    if (nearest == nullptr) {
        release();
        return;
    }
    const engine::Vec2 point = centreOf(BonusGameScene::rocketRect(*nearest));
    // Began is sent once per hold; after that only a changed point is sent, as Moved.
    if (!holding_) {
        engine::Stage::shared().dispatchTouch(engine::TouchPhase::Began, point);
        holding_ = true;
    } else if (point != scene_.aim.point) {
        engine::Stage::shared().dispatchTouch(engine::TouchPhase::Moved, point);
    }
}

void BonusAutoplayer::release() {
    if (holding_) {
        engine::Stage::shared().dispatchTouch(engine::TouchPhase::Ended, scene_.aim.point);
        holding_ = false;
    }
}
