/*
 * Plays a battle without a person by reading the scene and dispatching touches to the shared
 * stage. On each step it takes the first action that applies, from closing a dialog down to
 * changing hero, and otherwise keeps a touch held on the nearest enemy. A tap and the held aiming
 * touch share one touch stream, so a tap first ends the hold and then restarts the reaction delay.
 * Steps must keep coming until the scene has an outcome, after which a step just lets go of any
 * held touch.
 */
#include "game/battle/scene/Autoplayer.h"

#include "engine/scene/Stage.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Level.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"
#include "game/battle/scene/TrainingArrows.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace {

// A player does not act on every frame: one decision per this many seconds.
constexpr float reactionSeconds = 0.1f;
// Super attacks are spaced out so the items last the battle.
constexpr float superAttackPause = 4;
// An enemy this close to the mine sets it off.
constexpr float mineReach = 120;
// A volley ends with the magazine; a player lifts the finger now and then and touches again.
constexpr float holdSeconds = 1.5f;

float percentOf(engine::Node* bar) {
    // The cast also yields null for a null node, so a missing bar reads as 0 percent, the same as
    // an empty one.
    auto* loading = dynamic_cast<engine::LoadingBar*>(bar);
    return loading != nullptr ? loading->percent() : 0;
}

// One walk of the scene finds both kinds of control a decision looks for.
VisibleControls findVisibleControls(engine::Node& root) {
    const std::string close = "btnClose", arrow = TrainingArrows::arrowName;
    VisibleControls found;
    std::vector<engine::Node*> queue{&root};
    // Breadth-first walk by index, because the queue grows inside the loop and push_back may move
    // its storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children()) {
            // Skipping a hidden node also skips its whole subtree, so a button inside a hidden
            // popup is never reported, whatever its own flag says.
            if (!child->isVisible()) {
                continue;
            }
            if (child->name() == close) {
                found.closes.push_back(child.get());
            } else if (child->name() == arrow) {
                found.arrows.push_back(child.get());
            }
            queue.push_back(child.get());
        }
    }
    return found;
}

} // namespace

bool Autoplayer::isFinished() const {
    return scene_.outcome().result().has_value();
}

std::string Autoplayer::summary() const {
    std::ostringstream line;
    const auto& result = scene_.outcome().result();
    const Level& level = scene_.level();
    // Without a result the line reads "lost" with reward 0, so it is meaningful once isFinished()
    // holds.
    line << level.info.name << ": " << (result && result->won ? "won" : "lost") << std::fixed
         << std::setprecision(1) << ", " << level.levelClock << " s, waves " << level.waveIndex << "/"
         << level.info.waves.size() << ", reward " << (result ? result->reward : 0) << ", hp left";
    for (const auto& [name, hero] : level.characters) {
        // Hit points below zero show as 0%, and a hero with no maximum skips the division. With 45
        // of 160 left, 4500 / 160 gives 28%.
        const int percent = hero->info.hp > 0 ? std::max(0, hero->hp) * 100 / hero->info.hp : 0;
        line << " " << name << "=" << percent << "%";
    }
    return line.str();
}

void Autoplayer::tap(engine::Node& control) {
    // The aiming touch must end before the tap begins, otherwise the stage would receive a second
    // Began inside the first touch.
    release();
    const engine::Vec2 at = centreOf(control);
    auto& stage = engine::Stage::shared();
    stage.dispatchTouch(engine::TouchPhase::Began, at);
    stage.dispatchTouch(engine::TouchPhase::Ended, at);
    sinceAction_ = 0;
}

void Autoplayer::release() {
    if (holding_) {
        engine::Stage::shared().dispatchTouch(engine::TouchPhase::Ended, scene_.aim.point);
        holding_ = false;
    }
}

void Autoplayer::step(float dt) {
    sinceAction_ += dt;
    sinceSuperAttack_ += dt;
    // Counted before aim() runs, so a hold begun in this step starts from 0. Each release ends its
    // step, and the next step then clears the counter.
    heldFor_ = holding_ ? heldFor_ + dt : 0;
    if (isFinished()) {
        release();
        return;
    }
    // Within the delay after a tap only the aim is updated, which keeps the shots following the
    // enemy.
    if (sinceAction_ < reactionSeconds) {
        aim();
        return;
    }
    const VisibleControls& controls = visibleControls();
    // The order is the priority, and short-circuiting allows one tap per step. That matters
    // because a tap can change the tree and leave the found node pointers stale.
    if (closeDialog(controls.closes) || followArrow(controls.arrows) || collectBonus() || fireMine() ||
        useSuperAttack() || chooseHero()) {
        return;
    }
    aim();
}

// The returned lists hold raw node pointers, good only until the tree changes. The found flag
// forces the first walk even if the version numbers happen to match.
const VisibleControls& Autoplayer::visibleControls() {
    // The scene is walked again only when its tree has changed since the last walk.
    if (controlsVersion_ != engine::Node::treeVersion() || !controlsFound_) {
        controls_ = findVisibleControls(scene_);
        controlsVersion_ = engine::Node::treeVersion();
        controlsFound_ = true;
    }
    return controls_;
}

bool Autoplayer::closeDialog(const std::vector<engine::Node*>& closes) {
    // Information popups are read and closed; the revive offer costs money, which the autoplayer
    // never spends, so it gives up there.
    if (closes.empty()) {
        return false;
    }
    tap(*closes.front());
    return true;
}

bool Autoplayer::followArrow(const std::vector<engine::Node*>& arrows) {
    for (engine::Node* arrow : arrows) {
        engine::Node* owner = arrow->parent();
        for (const char* control : {"btnCharacter", "btnSa", "btnBonus"}) {
            if (auto* button = owner->childByName(control)) {
                if (std::string(control) == "btnCharacter") {
                    // The lesson decides the hero here, so the remembered choice is dropped and
                    // chooseHero() starts again from the first name.
                    selected_ = "";
                }
                tap(*button);
                return true;
            }
        }
        // An arrow placed directly on the enemy field has no button beside it, so it is answered
        // with a visible mine. Arrows matching neither case are passed over, leaving later actions
        // or aiming to respond.
        if (owner == scene_.enemiesField) {
            for (const auto& [blockage, name] : scene_.blockages) {
                auto* button = findControl(blockage, "btnActivate");
                if (name == "mine" && blockage->isVisible() && button != nullptr) {
                    tap(*button);
                    return true;
                }
            }
        }
    }
    return false;
}

bool Autoplayer::collectBonus() {
    for (const auto& [dropped, bonus] : scene_.bonusNodes) {
        if (bonus->runningActionCount() > 0) {
            continue; // still falling
        }
        if (auto* button = findControl(bonus, "btnBonus")) {
            tap(*button);
            // Returning at once also avoids continuing over a container that the tap may have
            // changed.
            return true;
        }
    }
    return false;
}

bool Autoplayer::fireMine() {
    for (const auto& [blockage, name] : scene_.blockages) {
        auto* button = findControl(blockage, "btnActivate");
        if (name != "mine" || !blockage->isVisible() || button == nullptr) {
            continue;
        }
        const engine::Vec2 mine = BattleGeometry::worldPosition(*blockage);
        for (const auto& [id, view] : scene_.enemyNodes) {
            // The limit is exclusive: an enemy 119 units from the mine fires it, one at 120 does
            // not yet.
            if (view->isVisible() &&
                BattleGeometry::distance(BattleGeometry::worldPosition(*view), mine) < mineReach) {
                tap(*button);
                return true;
            }
        }
    }
    return false;
}

bool Autoplayer::useSuperAttack() {
    if (scene_.isSuperAttackRunning || sinceSuperAttack_ < superAttackPause) {
        return false;
    }
    for (const auto& [hero, group] : scene_.heroSaNodes) {
        if (!group->isVisible()) {
            continue;
        }
        auto* count = findControl<engine::TextLabel>(group, "labelCountSa");
        auto* button = findControl(group, "btnSa");
        // The stock is read from the label the player sees, and a hero showing "0" is passed over
        // for the next.
        if (count != nullptr && button != nullptr && count->text() != "0") {
            // Only with an enemy on the field to hit; looked for last, as it costs the most.
            if (nearestEnemy() == nullptr) {
                return false;
            }
            tap(*button);
            sinceSuperAttack_ = 0;
            return true;
        }
    }
    return false;
}

bool Autoplayer::chooseHero() {
    const auto ready = [this](const std::string& hero) {
        // Indexing would insert an empty slot for an unknown name, so callers check that the name
        // exists first.
        engine::Node* slot = scene_.heroSlots[hero];
        return percentOf(findControl(slot, "hpBar")) > 0 && percentOf(findControl(slot, "holderBar")) > 0;
    };
    // A hero is kept until either its hit points or its holder reaches zero, which avoids
    // switching on every decision.
    if (!selected_.empty() && scene_.heroSlots.count(selected_) != 0 && ready(selected_)) {
        return false;
    }
    // The next hero in name order after the one that ran dry, wrapping around.
    auto next = scene_.heroSlots.upper_bound(selected_);
    // With slots character-1 to character-3 and character-2 dry, the search tries 3, wraps to 1,
    // then reaches 2 and skips it. If no other hero is ready, the choice stays and aiming goes on.
    for (std::size_t tried = 0; tried < scene_.heroSlots.size(); ++tried, ++next) {
        if (next == scene_.heroSlots.end()) {
            next = scene_.heroSlots.begin();
        }
        if (ready(next->first) && next->first != selected_) {
            selected_ = next->first;
            if (auto* button = findControl(next->second, "btnCharacter")) {
                tap(*button);
                return true;
            }
        }
    }
    return false;
}

// Nearest means the smallest world x, not the distance to a hero. Hidden and dying enemies and
// those at or beyond the field's right edge do not count; null means no target.
engine::Node* Autoplayer::nearestEnemy() const {
    engine::Node* nearest = nullptr;
    float nearestX = std::numeric_limits<float>::max();
    const float fieldEnd = scene_.enemiesField->worldBoundingBox().maxX();
    for (const auto& [id, view] : scene_.enemyNodes) {
        if (!view->isVisible()) {
            continue;
        }
        const float x = BattleGeometry::worldPosition(*view).x;
        if (x < nearestX && x < fieldEnd &&
            std::find(scene_.dyingEnemies.begin(), scene_.dyingEnemies.end(), id) ==
                scene_.dyingEnemies.end()) {
            nearest = view;
            nearestX = x;
        }
    }
    return nearest;
}

void Autoplayer::aim() {
    const engine::Node* box = findControl(nearestEnemy(), "box");
    if (box == nullptr) {
        release();
        return;
    }
    const engine::Rect rect = BattleGeometry::boxRect(*box);
    // The centre of the box: a left edge at 400 and a width of 80 give x = 440.
    const engine::Vec2 point(rect.minX() + rect.size.width * 0.5f, rect.minY() + rect.size.height * 0.5f);
    // A target on the negative side of the wall line is not shot at, so the touch is lifted until
    // one qualifies.
    if (BattleGeometry::wallSide(scene_.wallFrom(), scene_.wallTo(), point) < 0) {
        release();
        return;
    }
    auto& stage = engine::Stage::shared();
    // Lifting takes a whole step; the new touch begins in the next one. With steps of 0.5 s, the
    // third step after the touch began reaches 1.5 s and releases it.
    if (holding_ && heldFor_ >= holdSeconds) {
        release();
        return;
    }
    if (!holding_) {
        stage.dispatchTouch(engine::TouchPhase::Began, point);
        holding_ = true;
    } else if (point != scene_.aim.point) {
        // Sent only when the target has moved from the scene's current aim point, so a still enemy
        // causes no further touch events.
        stage.dispatchTouch(engine::TouchPhase::Moved, point);
    }
}
