/*
 * Shows the state of the battle on the scene's layout and turns touches on super-attack buttons
 * and bonuses into calls on the level manager. Updates find their controls by name under the
 * hero's slot or super-attack group and mostly do nothing when these are absent. A super attack
 * passes from `applySuperAttack` to the level manager, while `beginSuperAttack` and
 * `endSuperAttack` hold its visual side and share the scene's running flag. Dropped bonuses are
 * landed, then on a touch flown to the counter and credited to the hero.
 */
#include "game/battle/scene/BattleHud.h"

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BattlePalette.h"
#include "game/battle/scene/BattleViews.h"
#include "game/battle/scene/CollectFlight.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"
#include "game/core/Localization.h"
#include "game/data/Stash.h"
#include "game/media/SoundHelper.h"
#include "game/media/SpineData.h"

namespace actions = engine::actions;

namespace {

constexpr const char* fissureName = "SACastLerNode";

// A null node or one that is no loading bar is ignored, so callers can pass the result of a lookup
// unchecked.
void setPercent(engine::Node* bar, float percent) {
    if (auto* loading = dynamic_cast<engine::LoadingBar*>(bar)) {
        loading->setPercent(percent);
    }
}

} // namespace

engine::Node* BattleHud::slotControl(const std::string& hero, const std::string& name) const {
    const auto slot = scene_.heroSlots.find(hero);
    return slot == scene_.heroSlots.end() ? nullptr : findControl(slot->second, name);
}

engine::Node* BattleHud::saControl(const std::string& hero, const std::string& name) const {
    const auto group = scene_.heroSaNodes.find(hero);
    return group == scene_.heroSaNodes.end() ? nullptr : findControl(group->second, name);
}

void BattleHud::updateHpCharacter(const std::string& hero, int percent) {
    setPercent(slotControl(hero, "hpBar"), static_cast<float>(percent));
    if (auto* button = slotControl(hero, "btnCharacter")) {
        button->setColor({0, 255, 0});
    }
}

// Both bars are made visible on each update, but only the one `mode` speaks of gets the value. In
// `holderBar` mode a value of 100 also empties the reload bar, while 60 leaves it as it was.
void BattleHud::updateHolderCharacter(const std::string& hero, int value, int mode) {
    auto* holder = slotControl(hero, "holderBar");
    auto* recharge = slotControl(hero, "rechargeBar");
    if (holder == nullptr || recharge == nullptr) {
        return;
    }
    holder->setVisible(true);
    recharge->setVisible(true);
    if (mode == Character::rechargeBar) {
        setPercent(recharge, static_cast<float>(value));
        return;
    }
    setPercent(holder, static_cast<float>(value));
    if (mode == Character::holderBar && value == 100) {
        setPercent(recharge, 0);
    }
}

void BattleHud::progressLevel(int percent) {
    auto* bar = findControl<engine::LoadingBar>(scene_.layoutRoot, "progressLevel");
    auto* icon = findControl(scene_.layoutRoot, "progressIcon");
    if (bar == nullptr || icon == nullptr) {
        return;
    }
    // The scaled width is what the icon travels along. It runs from right to left: at width 300
    // and 25 percent it stands at x 225.
    const float width = bar->contentSize().width * bar->scaleX();
    const float target = static_cast<float>(percent);
    // A fall, as when a level starts again, is shown at once. Only a rise is animated below.
    if (bar->percent() > target) {
        bar->setPercent(target);
        icon->setPositionX(width - target / 100 * width);
    }
    // The earlier climb holds its own older target, so it is stopped before a new one starts under
    // the same key.
    bar->unschedule("progressLevel");
    bar->schedule("progressLevel", 0.1f, [bar, icon, width, target](float) {
        if (bar->percent() < target) {
            // The cast keeps the bar on whole percents. From 40 to 43 it takes three ticks, 0.3
            // seconds in all, and the next tick ends the schedule.
            bar->setPercent(static_cast<float>(static_cast<int>(bar->percent() + 1)));
            icon->setPositionX(width - bar->percent() / 100 * width);
        } else {
            bar->unschedule("progressLevel");
        }
    });
}

void BattleHud::updateProgressSuperAttack(const std::string& hero, int count) {
    const auto group = scene_.heroSaNodes.find(hero);
    if (group == scene_.heroSaNodes.end()) {
        return;
    }
    // A count of -1 means that the hero has no super attack to show. The group is hidden and the
    // remembered count stays untouched.
    if (count == -1) {
        group->second->setVisible(false);
        return;
    }
    const auto shown = shownCounts_.find(hero);
    // Worked out before the new count is stored, because `shown` points at the same map entry.
    // Only a rise from a count already shown as 0 pulses the button: 0 to 2 does, 1 to 2 does not,
    // and neither does the first count after `reset`.
    const bool risesFromZero = shown != shownCounts_.end() && shown->second == 0 && count > 0;
    shownCounts_[hero] = count;
    setPercent(saControl(hero, "progressSa"), count != 0 ? 100 : 0);
    if (auto* light = saControl(hero, "light")) {
        light->setVisible(count != 0);
    }
    if (auto* label = dynamic_cast<engine::TextLabel*>(saControl(hero, "labelCountSa"))) {
        label->setText(std::to_string(count));
    }
    if (risesFromZero) {
        superAttackReady(hero);
    }
}

void BattleHud::superAttackReady(const std::string& hero) {
    const auto group = scene_.heroSaNodes.find(hero);
    if (group == scene_.heroSaNodes.end()) {
        return;
    }
    setPercent(saControl(hero, "progressSa"), 100);
    if (auto* light = saControl(hero, "light")) {
        light->setVisible(true);
    }
    // Ten pulses of 1.4 seconds each, 14 seconds in all, unless `applySuperAttack` stops them
    // earlier.
    group->second->runAction(
        actions::repeat(actions::sequence(actions::scaleTo(0.7f, 0.85f), actions::scaleTo(0.7f, 1)), 10));
}

void BattleHud::applySuperAttack(const std::string& hero) {
    const auto group = scene_.heroSaNodes.find(hero);
    if (group == scene_.heroSaNodes.end()) {
        return;
    }
    // An arrow on the group means that the training is holding the battle for this tap. The battle
    // is resumed before the running check below, so that the early return cannot leave it paused.
    if (auto* arrow = group->second->childByName("arrow")) {
        scene_.saArrowShown = false;
        scene_.resumeAllAnimation();
        scene_.levelManager->resumeGame();
        arrow->removeFromParent();
    }
    if (scene_.isSuperAttackRunning) {
        return;
    }
    // Read before the use: spending the last item shows 0 at once, and that is no request to buy.
    const auto shown = shownCounts_.find(hero);
    const bool empty = shown != shownCounts_.end() && shown->second == 0;
    useSuperAttack(hero);
    // The pulse may be stopped halfway, at a scale such as 0.9, so the full size is set back by
    // hand.
    group->second->stopAllActions();
    group->second->setScale(1);
    if (empty) {
        showPopupSuperAttack();
    }
}

void BattleHud::useSuperAttack(const std::string& hero) {
    scene_.levelManager->useSuperAttack(hero);
}

void BattleHud::beginSuperAttack(const std::string& hero) {
    // From here `applySuperAttack` ignores taps on any hero's button, until `endSuperAttack` or
    // `healCharacter` clears the flag.
    scene_.isSuperAttackRunning = true;
    SoundHelper::getInstance()->playCharacterSaSound(hero);
    if (hero == "character-2") {
        auto fissure = SpineData::getInstance()->createSkeletonAnimation(fissurePath, 1);
        fissure->setName(fissureName);
        // One draw picks both animations, so the looping idle and the crack played once on the
        // track above it belong together, such as idle_02 with crack_02.
        const int variant = engine::Random::shared().range(1, 3);
        fissure->setAnimation(0, "idle_0" + std::to_string(variant), true);
        fissure->setAnimation(1, "crack_0" + std::to_string(variant), false);
        const engine::Size field = scene_.enemiesField->boundingBox().size;
        fissure->setPosition(static_cast<float>(static_cast<int>(field.width * 0.5f)),
                             static_cast<float>(static_cast<int>(field.height * 0.5f)));
        scene_.enemiesField->addChild(std::move(fissure));
        scene_.isShaking = true;
        scene_.runShakeEffect(-1);
    } else if (hero == "character-3") {
        // The hero's bars are hidden while the attack plays. `endSuperAttack` shows the same two
        // again, so the two lists have to stay alike.
        for (const char* bar : {"hpBar", "holderBar"}) {
            if (auto* node = slotControl(hero, bar)) {
                node->setVisible(false);
            }
        }
        scene_.views().playAnimationCharacter(hero, 0, "super_attack", false);
    }
}

void BattleHud::endSuperAttack(const std::string& hero) {
    scene_.isSuperAttackRunning = false;
    if (hero == "character-1") {
        SoundHelper::getInstance()->endPulemetSound();
    } else if (hero == "character-2") {
        // The fissure is found by the name `beginSuperAttack` gave it, since no pointer to it is
        // kept.
        if (auto* fissure = scene_.enemiesField->findDescendantByName(fissureName)) {
            fissure->runAction(actions::sequence(actions::fadeOut(0.2f), actions::removeSelf()));
        }
        scene_.isShaking = false;
        scene_.stopShakeEffect();
    } else if (hero == "character-3") {
        for (const char* bar : {"hpBar", "holderBar"}) {
            if (auto* node = slotControl(hero, bar)) {
                node->setVisible(true);
            }
        }
        if (auto* skeleton = scene_.views().heroSkeleton(hero)) {
            // The closing animation plays once and the idle is queued behind it. Setting the idle
            // directly would cut the closing one off.
            skeleton->setAnimation(0, "super_attack3", false);
            skeleton->addAnimation(0, "idle2", true, 0);
        }
    }
}

// Sends a ball from the slot of character-4 to the healed hero. Both need a slot, as their
// positions are the ends of the flight.
void BattleHud::healCharacter(const std::string& hero) {
    const auto healed = scene_.heroSlots.find(hero);
    const auto healer = scene_.heroSlots.find("character-4");
    if (healed == scene_.heroSlots.end() || healer == scene_.heroSlots.end()) {
        return;
    }
    // The flag falls as the ball sets off, so it does not block other super attacks during the
    // flight. The level hears of the end only when the ball lands.
    scene_.isSuperAttackRunning = false;
    auto* parent = findControl(scene_.layoutRoot, "shootersNode");
    if (parent == nullptr) {
        return;
    }
    auto ball = SpineData::getInstance()->createSkeletonAnimation(healBallPath, BattleViews::skeletonScale);
    ball->setAnimation(0, "buff", true);
    ball->setName(healBallName);
    const engine::Vec2 from = healer->second->position();
    ball->setPosition(static_cast<float>(static_cast<int>(from.x + 50)),
                      static_cast<float>(static_cast<int>(from.y + 100)));
    // The landing comes 0.7 seconds later. The callback checks this token before it touches the
    // display or the scene, which may be gone by then.
    std::weak_ptr<bool> alive = scene_.lifetime();
    parent->addChild(std::move(ball))
        ->runAction(actions::sequence(actions::moveTo(0.7f, healed->second->position()),
                                      actions::removeSelf(), actions::callFunc([this, alive] {
                                          if (!alive.expired()) {
                                              scene_.level().endSA("character-4");
                                          }
                                      })));
}

// Stops the model and the animations together while the offer is open. Each button that closes the
// offer has to undo both and hide the resource bar again, or the battle stays frozen behind a
// closed popup.
void BattleHud::showPopupSuperAttack() {
    scene_.stopShakeEffect();
    scene_.dialogs().showResources(true);
    scene_.levelManager->pauseGame();
    scene_.pauseAllAnimation();
    // The buttons close the offer they belong to, known only once it is open.
    auto offer = std::make_shared<BattleDialogs::Offer*>(nullptr);
    *offer = scene_.dialogs().showOffer(
        scene_, "Popups/SimplePopup.csb", Localization::getInstance()->trans("message-activate", "", ""),
        [this, offer] {
            // When the gold cannot be taken, the offer stays open and the battle paused. The
            // player can try again or use the close button.
            if (!GameCore::getInstance()->stash->removeGold(superAttackPrice)) {
                return;
            }
            scene_.dialogs().showResources(false);
            scene_.levelManager->activateSuperAttack();
            scene_.levelManager->resumeGame();
            scene_.resumeAllAnimation();
            // The pointer stays null when `showOffer` gives back no offer.
            if (*offer != nullptr) {
                (*offer)->hide();
            }
        },
        [this, offer] {
            scene_.dialogs().showResources(false);
            scene_.levelManager->resumeGame();
            scene_.resumeAllAnimation();
            if (*offer != nullptr) {
                (*offer)->hide();
            }
        });
}

// Loads the picture by its digit, so 3 gives DropSa3Node.csb, and returns a pointer to a node that
// the enemies' field owns.
engine::Node* BattleHud::landBonus(engine::Vec2 point, int digit) {
    auto bonus =
        engine::LayoutReader::load("Nodes/SuperAttackNodes/DropSa" + std::to_string(digit) + "Node.csb");
    auto* button = findControl(bonus.get(), "btnBonus");
    const float height = button != nullptr ? button->contentSize().height : 0;
    const engine::Vec2 landing =
        BattleGeometry::clampBonus(point, height, scene_.enemiesField->contentSize().height);
    // Starts one button height above the landing point and drops onto it in half a second. Without
    // a button the height is 0 and the bonus does not travel.
    bonus->setPosition(landing.x, landing.y + height);
    bonus->runAction(actions::eased(engine::Ease::BackIn, actions::moveTo(0.5f, landing)));
    localizeTitle(button);
    return scene_.enemiesField->addChild(std::move(bonus));
}

void BattleHud::flyToCounter(engine::Node& bonus, const std::string& hero) {
    const auto group = scene_.heroSaNodes.find(hero);
    const auto* button = findControl<engine::Button>(&bonus, "btnBonus");
    auto* counter = saControl(hero, "labelCountSa");
    // A group hidden by a count of -1 gives the picture no place to fly to. The bonus still
    // counts, since the callers credit it separately.
    if (group != scene_.heroSaNodes.end() && group->second->isVisible() && button != nullptr &&
        counter != nullptr) {
        CollectFlight::fly(scene_, *button, *counter);
    }
}

void BattleHud::dropBonus(engine::Vec2 point, const std::string& name) {
    if (name.empty()) {
        return;
    }
    // The last character of the name is the digit of the picture: "character-3" gives 3. The check
    // for an empty name above has to come first, as `back` needs at least one character.
    engine::Node* bonus = landBonus(point, name.back() - '0');
    const std::int64_t dropped = droppedBonuses_.nextKey();
    scene_.bonusNodes.emplace(dropped, bonus);
    onTouchEnd(findControl(bonus, "btnBonus"), [this, dropped, name, bonus] {
        // The touch only queues the key, so the node is still there for the flight below.
        // `expireBonuses` hands this list on together with the bonuses.
        scene_.bonusRemovals.push_back(dropped);
        BattleFeel::bonusCollected();
        flyToCounter(*bonus, name);
        scene_.levelManager->useBonus(name);
    });
}

// The training bonus is not entered in `bonusNodes`, so `expireBonuses` does not reach it and it
// lies there until touched. That touch also resumes the level.
void BattleHud::dropTrainingBonus(engine::Vec2 point, const std::string& hero) {
    scene_.trainingBonusShown = true;
    const int index = GameCore::getInstance()->characterFactory->getIndexCharacter(hero);
    engine::Node* bonus = landBonus(point, index);
    auto* button = findControl(bonus, "btnBonus");
    scene_.arrows().addArrow(*bonus, {0, button != nullptr ? button->contentSize().height : 0});
    onTouchEnd(button, [this, hero, bonus] {
        scene_.levelManager->resumeGame();
        scene_.trainingBonusShown = false;
        BattleFeel::bonusCollected();
        flyToCounter(*bonus, hero);
        scene_.levelManager->useBonus(hero);
        scene_.levelManager->onSaAvtivated();
        // Removed last, because `flyToCounter` still reads the button inside this node.
        bonus->removeFromParent();
    });
}

void BattleHud::expireBonuses() {
    DroppedBonuses::expireAndDrain(scene_.bonusNodes, scene_.bonusRemovals,
                                   engine::WallClock::current().now());
}

void BattleHud::showBossHealth(long id, int percent) {
    auto* bar = findControl(scene_.layoutRoot, "bossBar");
    const auto enemy = scene_.level().enemies.find(id);
    // Callers may pass any enemy's id: one that has left the level or is no boss changes nothing.
    if (bar == nullptr || enemy == scene_.level().enemies.end() || !enemy->second->boss) {
        return;
    }
    bossId_ = id;
    bar->setVisible(true);
    const auto& kind = GameCore::getInstance()->enemiesFactory->getInfoByName(enemy->second->name);
    if (auto* hp = findControl<engine::LoadingBar>(bar, "bossHp")) {
        hp->setPercent(static_cast<float>(percent));
        BattlePalette::dressEnemyBar(*hp, kind.type, true);
    }
    if (auto* name = findControl<engine::TextLabel>(bar, "bossName")) {
        name->setText(Localization::getInstance()->trans(kind.title, "", ""));
    }
}

void BattleHud::hideBossHealth(long id) {
    // Only the boss on show can hide the bar. With boss 7 shown, a call for enemy 5 leaves it in
    // place.
    if (id != bossId_) {
        return;
    }
    bossId_ = -1;
    if (auto* bar = findControl(scene_.layoutRoot, "bossBar")) {
        bar->setVisible(false);
    }
}
