/*
 * Builds the node trees of heroes and enemies, files them in the scene's maps by hero name or
 * enemy id, and looks them up there to place, dress and animate them. Heroes take over slots that
 * the layout already holds, while an enemy gets a view loaded for it and added to the field. A
 * request for a hero or enemy without a view is dropped quietly. Heroes must be created before
 * their row is sorted, and enemy position updates also drive the wall check, which reports back to
 * the level manager.
 */
#include "game/battle/scene/BattleViews.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/Enemy.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BattlePalette.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"
#include "game/data/Store.h"
#include "game/media/SpineData.h"

#include <string>

namespace actions = engine::actions;

namespace {

std::string heroSkeletonPath(int index) {
    return "Interface/Characters/character-" + std::to_string(index) + "/skeleton";
}

// The number after "level_" in a shop item's opening level; 0 when it has none.
int openingLevelNumber(const std::string& lvlOpening) {
    // "level_12" gives 12. "level_" and "level_x" start correctly but make stoi throw, which also
    // ends in 0, so callers never see an exception for a badly formed level.
    const std::string prefix = "level_";
    if (lvlOpening.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    try {
        return std::stoi(lvlOpening.substr(prefix.size()));
    } catch (const std::exception&) {
        return 0;
    }
}

// The damage type of the hero's weapon; empty for a hero the catalog does not hold.
std::string heroDamageType(const std::string& hero) {
    std::string type;
    GameCore::getInstance()->characterFactory->foreachInCharactersData(
        [&](int, const characterInfoStruct& info) {
            // The walk does not stop at a match, so if two entries shared a name the one visited
            // last would win.
            if (info.name == hero) {
                type = info.typeDamage;
            }
        });
    return type;
}

} // namespace

void BattleViews::initCharacter(const std::string& hero, const std::string& animation) {
    // A hero who already has a skeleton is only reset and animated again. Returning here keeps the
    // touch handlers, slot and bars from being set up a second time. The tracks are cleared first
    // so that no leftover animation plays over the new one.
    if (auto* revived = heroSkeleton(hero)) {
        revived->clearTracks();
        revived->setToSetupPose();
        revived->setAnimation(0, animation, true);
        return;
    }
    // The index ties the hero to the layout and the art: index 2 means the nodes "shooter2" and
    // "sa2" and the skeleton folder "character-2".
    const int index = GameCore::getInstance()->characterFactory->getIndexCharacter(hero);
    auto* slot = findControl(scene_.layoutRoot, "shooter" + std::to_string(index));
    auto* saGroup = findControl(scene_.layoutRoot, "sa" + std::to_string(index));
    auto* placeholder = findControl(slot, "placeholder");
    // Checked before anything is shown or stored, so an incomplete layout leaves no
    // half-registered hero in the scene's maps.
    if (slot == nullptr || saGroup == nullptr || placeholder == nullptr) {
        return;
    }
    slot->setVisible(true);
    auto skeleton = SpineData::getInstance()->createSkeletonAnimation(heroSkeletonPath(index), skeletonScale);
    skeleton->setAnimation(0, animation, true);
    // The cache reads the data at the node's scale, so its size is already the size on screen.
    const engine::Size skeletonSize(skeleton->data().width(), skeleton->data().height());
    // The placeholder takes ownership of the skeleton; the map holds a plain pointer that is good
    // only as long as the node lives.
    scene_.heroSkeletons[hero] = placeholder->addChild(std::move(skeleton));
    scene_.heroSlots[hero] = slot;

    if (auto* button = findControl(slot, "btnCharacter")) {
        // This must come before placeHeroBars, which stacks the bars on top of the button's
        // height.
        button->setContentSize(skeletonSize);
    }
    if (auto* hpBar = findControl<engine::LoadingBar>(slot, "hpBar")) {
        BattlePalette::dressHeroBar(*hpBar, heroDamageType(hero));
    }
    scene_.hud().updateHpCharacter(hero, 100);
    saGroup->setVisible(true);
    scene_.heroSaNodes[hero] = saGroup;
    wireHeroButtons(hero, *slot, *saGroup);
    scene_.hud().updateHolderCharacter(hero, 0, 1);
    scene_.hud().updateHolderCharacter(hero, 100, 2);
    placeHeroBars(*slot);
    if (auto* arrow = saGroup->childByName("arrow")) {
        arrow->removeFromParent();
    }
}

void BattleViews::wireHeroButtons(const std::string& hero, engine::Node& slot, engine::Node& saGroup) {
    auto* button = findControl(&slot, "btnCharacter");
    localizeTitle(button);
    // The name is copied and the slot kept as a pointer because the handler runs long after this
    // method has returned.
    onTouchEnd(button, [this, hero, slot = &slot] {
        // The two buttons ignore different arrows: this one still works while characterArrowShown
        // is set, and the super attack button while saArrowShown is set. Any other flag tested
        // here, or blocked battle input, silences both.
        if (scene_.enemyArrowShown || scene_.trainingBonusShown || scene_.saArrowShown ||
            scene_.mineArrowShown || scene_.isBattleInputBlocked()) {
            return;
        }
        // A quick second tap would otherwise start from a partly shrunk slot. Stopping the old
        // actions and restoring the scale makes each press run from 1 down to 0.85 and back.
        slot->stopAllActions();
        slot->setScale(1);
        slot->runAction(actions::sequence(actions::eased(engine::Ease::BackIn, actions::scaleTo(0.2f, 0.85f)),
                                          actions::scaleTo(0, 1)));
        scene_.levelManager->selectCharacter(hero);
    });
    auto* saButton = findControl(&saGroup, "btnSa");
    localizeTitle(saButton);
    onTouchEnd(saButton, [this, hero] {
        if (scene_.enemyArrowShown || scene_.trainingBonusShown || scene_.characterArrowShown ||
            scene_.mineArrowShown || scene_.isBattleInputBlocked()) {
            return;
        }
        scene_.hud().applySuperAttack(hero);
    });
}

void BattleViews::placeHeroBars(engine::Node& slot) {
    auto* button = findControl(&slot, "btnCharacter");
    auto* hpBar = findControl(&slot, "hpBar");
    if (button == nullptr || hpBar == nullptr) {
        return;
    }
    // Everything is measured from the health bar. With a button 150 high and a bar 10 high, the
    // bar sits at 170, the holder at 185, the recharge bar at 155, the back at 175 and the marker
    // at 202.
    hpBar->setPositionY(button->contentSize().height + 20);
    const float hpHeight = hpBar->contentSize().height;
    if (auto* holder = findControl(&slot, "holderBar")) {
        holder->setPositionY(hpBar->position().y + hpHeight + 5);
    }
    if (auto* recharge = findControl(&slot, "rechargeBar")) {
        recharge->setPositionY(hpBar->position().y - (hpHeight + 5));
    }
    if (auto* back = findControl(&slot, "hpBarBg")) {
        back->setPositionY(hpBar->position().y + hpHeight * 0.5f);
    }
    if (auto* marker = findControl(&slot, "selectMarker")) {
        marker->setPositionY(hpBar->position().y + hpHeight + 22);
    }
}

void BattleViews::markSelectedHero() {
    // The hero who shoots: the chosen one while alive, otherwise the last one standing in name order.
    std::string shooter;
    for (const auto& [name, hero] : scene_.level().characters) {
        // A dead hero is skipped even if still selected. If A is selected but dead while B and C
        // live, the loop runs to its end and C is marked.
        if (!hero->dead) {
            shooter = name;
            if (hero->selected) {
                break;
            }
        }
    }
    // With nobody alive the shooter's name stays empty, so the markers are hidden on every slot.
    for (auto& [hero, slot] : scene_.heroSlots) {
        const bool selected = hero == shooter;
        for (const char* name : {"selectMarker", "selectGlow"}) {
            if (auto* marker = findControl(slot, name)) {
                marker->setVisible(selected);
            }
        }
    }
}

void BattleViews::sortCharactersItemPosition() {
    const int count = static_cast<int>(scene_.heroSlots.size());
    float firstHeight = 0;
    if (count >= 1) {
        // Only the first hero in the map's order lends a height to the layout of the whole row;
        // without a skeleton the height passed on is 0.
        if (auto* first = heroSkeleton(scene_.heroSlots.begin()->first)) {
            firstHeight = first->data().height();
        }
    }
    const auto positions = BattleGeometry::heroSlotPositions(count, firstHeight);
    std::size_t i = 0;
    for (auto& [hero, slot] : scene_.heroSlots) {
        // The index is not checked, so heroSlotPositions has to return at least as many points as
        // there are slots.
        slot->setPosition(positions[i++]);
    }
    if (scene_.heroSaNodes.empty()) {
        return;
    }
    // The first group's light sets the step for the whole row. The step loses its fraction: from a
    // start of 100 with a width of 90.6, the groups land at 100, 190 and 280. Without a light the
    // step is 0 and they all share one x.
    auto* light = findControl(scene_.heroSaNodes.begin()->second, "light");
    const float width = light != nullptr ? light->contentSize().width * light->scaleX() : 0;
    int x = BattleGeometry::superAttackRowStart(static_cast<int>(scene_.heroSaNodes.size()), width);
    for (auto& [hero, group] : scene_.heroSaNodes) {
        group->setPositionX(static_cast<float>(x));
        x += static_cast<int>(width);
    }
    const int levelNumber = scene_.levelManager->info.number;
    GameCore::getInstance()->store->foreachInCategory("superattack", [&](int, const shopItemStruct& item) {
        const auto group = scene_.heroSaNodes.find(item.name);
        // An item opening at "level_5" is hidden on level 3 and stays on level 5. One without a
        // readable number counts as 0 and so stays on any level from 0 up. Hiding comes after
        // placing, so a hidden group keeps its place in the row.
        if (group != scene_.heroSaNodes.end() && openingLevelNumber(item.lvlOpening) > levelNumber) {
            group->second->setVisible(false);
        }
    });
}

void BattleViews::respawnEnemy(long id, const std::string& kind, const std::string& animation) {
    auto view = engine::LayoutReader::loadCached(enemyLayout);
    const auto& info = GameCore::getInstance()->enemiesFactory->getInfoByName(kind);
    const float scale = info.scale;
    auto skeleton =
        SpineData::getInstance()->createSkeletonAnimation("Interface/Enemies/" + kind + "/skeleton", scale);
    const float w = skeleton->data().width();
    const float h = skeleton->data().height();
    if (auto* box = findControl(view.get(), "box")) {
        // checkWall takes half of this width to find the enemy's left edge, so the box must match
        // the skeleton's drawn size.
        box->setContentSize({w, h});
    }
    if (auto* hp = findControl(view.get(), "progressHp")) {
        hp->setAnchorPoint({0.5f, 0.5f});
        hp->setPosition(w * 0.5f, h);
        // The bar spans 80% of the enemy's width. For a width of 100 it is 80 by 12, and the back
        // is 86 by 18, centred at (40, 6) inside the bar, which leaves a rim of 3 on each side.
        hp->setContentSize({w - 0.2f * w, hpBarHeight});
        // Stays hidden until the first updateHpEnemy, which shows it for ordinary enemies.
        hp->setVisible(false);
        // A dark back with a frame keeps the bar readable on every stage.
        auto back = std::make_unique<engine::Sprite>("Interface/UI/bar_small_bg.png");
        back->setAnchorPoint({0.5f, 0.5f});
        back->setContentSize({w - 0.2f * w + 6, hpBarHeight + 6});
        back->setPosition((w - 0.2f * w) * 0.5f, hpBarHeight * 0.5f);
        back->setLocalZOrder(-1);
        hp->addChild(std::move(back));
        if (auto* bar = dynamic_cast<engine::LoadingBar*>(hp)) {
            BattlePalette::dressEnemyBar(*bar, info.type, false);
        }
    }
    skeleton->setAnimation(0, animation, true);
    // The view owns the skeleton and, two lines on, the field owns the view. Both maps keep plain
    // pointers, so whoever removes the view must drop both entries as well.
    scene_.enemySkeletons[id] = view->addChild(std::move(skeleton));
    // The view has no place on the field yet; updateEnemyPosition shows it together with its first
    // position.
    view->setVisible(false);
    scene_.enemyNodes[id] = scene_.enemiesField->addChild(std::move(view));
}

void BattleViews::updateEnemyPosition(long id, engine::Vec2 point, int zOrder) {
    const auto found = scene_.enemyNodes.find(id);
    if (found == scene_.enemyNodes.end()) {
        return;
    }
    engine::Node& view = *found->second;
    view.setVisible(true);
    view.setPosition(point);
    scene_.helpers().checkBlockageIntersect(id, point);
    view.setLocalZOrder(zOrder);
    // Runs after setPosition because it reads the view's world position; earlier it would test the
    // previous place.
    checkWall(id, view);
}

void BattleViews::checkWall(long id, engine::Node& view) {
    const auto* box = findControl(&view, "box");
    const engine::Vec2 world = BattleGeometry::worldPosition(view);
    const float width = box != nullptr ? box->boundingBox().size.width : 0;
    // The enemy is tested by its left edge, at the height of its own origin. With a world x of
    // 200.6 and a width of 81 the edge is 160.1, cut to 160. Without a box the origin itself is
    // tested.
    const engine::Vec2 leftEdge(static_cast<float>(static_cast<int>(world.x - width * 0.5f)), world.y);
    // Zero, a point exactly on the line, already counts as reaching the wall. The test runs on
    // every position update, so stopMoveEnemy can be called repeatedly for the same enemy.
    if (BattleGeometry::wallSide(scene_.wallFrom(), scene_.wallTo(), leftEdge) <= 0) {
        scene_.levelManager->stopMoveEnemy(id);
    }
}

void BattleViews::changeEnemyBoxPosition(long id, engine::Vec2 offset) {
    // respawnEnemy fills both maps, so a known skeleton stands for a known node. Without this
    // check, operator[] would insert a null entry for an unknown id.
    if (enemySkeleton(id) == nullptr) {
        return;
    }
    if (auto* box = findControl(scene_.enemyNodes[id], "box")) {
        // The offset is subtracted: a box at (10, 0) with an offset of (4, 0) moves to (6, 0).
        box->setPosition(box->position() - offset);
    }
}

void BattleViews::updateHpEnemy(long id, int percent) {
    const auto found = scene_.enemyNodes.find(id);
    if (found == scene_.enemyNodes.end()) {
        return;
    }
    if (auto* hp = findControl<engine::LoadingBar>(found->second, "progressHp")) {
        // Compared before setPercent, while the bar still holds the old value. A drop from 80 to
        // 60 counts as a hit; a repeated 60 or a rise does not.
        if (static_cast<float>(percent) < hp->percent()) {
            scene_.feel().enemyHit(id);
        }
        hp->setPercent(static_cast<float>(percent));
        // A boss's health is the HUD's bar; over the boss it would cross his face.
        const auto enemy = scene_.level().enemies.find(id);
        // An enemy whose id the level no longer holds is treated as an ordinary one, and its bar
        // is shown.
        hp->setVisible(enemy == scene_.level().enemies.end() || !enemy->second->boss);
    }
    scene_.hud().showBossHealth(id, percent);
}

// Null for an unknown id, which is what lets the enemy animation methods below ignore such
// requests.
engine::SkeletonAnimation* BattleViews::enemySkeleton(long id) const {
    const auto found = scene_.enemySkeletons.find(id);
    return found == scene_.enemySkeletons.end() ? nullptr : found->second;
}

engine::SkeletonAnimation* BattleViews::heroSkeleton(const std::string& hero) const {
    const auto found = scene_.heroSkeletons.find(hero);
    return found == scene_.heroSkeletons.end() ? nullptr : found->second;
}

void BattleViews::playAnimationEnemy(long id, int track, const std::string& name, bool loop) {
    if (auto* skeleton = enemySkeleton(id)) {
        skeleton->setAnimation(track, name, loop);
    }
}

void BattleViews::playAndPauseAnimationEnemy(long id, int track, const std::string& name, bool loop) {
    if (auto* skeleton = enemySkeleton(id)) {
        if (auto* entry = skeleton->setAnimation(track, name, loop)) {
            // Freezes this one track entry, so animations on other tracks keep moving;
            // onPausedEnemy is the way to halt the whole skeleton.
            entry->setTimeScale(0);
        }
    }
}

void BattleViews::playAnimationEnemyCallback(long id, int track, const std::string& name, bool loop,
                                             Completion callback) {
    if (auto* skeleton = enemySkeleton(id)) {
        if (auto* entry = skeleton->setAnimation(track, name, loop)) {
            // The listener belongs to this one playback. If there is no skeleton or no entry, the
            // callback is dropped without being called, so a caller must not count on it always
            // arriving.
            entry->setCompleteListener(std::move(callback));
        }
    }
}

void BattleViews::addAnimationEnemyToStack(long id, int track, const std::string& name, bool loop) {
    if (auto* skeleton = enemySkeleton(id)) {
        // Queued behind what the track already holds, where setAnimation would replace it.
        skeleton->addAnimation(track, name, loop, 0);
    }
}

void BattleViews::clearAnimationEnemy(long id, int track) {
    if (auto* skeleton = enemySkeleton(id)) {
        skeleton->clearTrack(track);
        // Clearing a track leaves the bones as the animation last posed them, so they are put back
        // here. Only bones are reset; slots keep their attachments and colours, unlike with
        // setToSetupPose.
        skeleton->setBonesToSetupPose();
    }
}

void BattleViews::setupPoseAnimationEnemy(long id) {
    if (auto* skeleton = enemySkeleton(id)) {
        // No track is cleared, so an animation still playing will pose the skeleton again on its
        // next update.
        skeleton->setToSetupPose();
    }
}

void BattleViews::onPausedEnemy(long id, bool paused) {
    if (auto* skeleton = enemySkeleton(id)) {
        paused ? skeleton->pause() : skeleton->resume();
    }
}

void BattleViews::playAnimationCharacter(const std::string& hero, int track, const std::string& name,
                                         bool loop) {
    if (auto* skeleton = heroSkeleton(hero)) {
        // Heroes' tracks are emptied before a new animation, which drops queued ones and leaves
        // nothing to blend from, so the change is immediate. The enemy methods skip this step.
        skeleton->clearTrack(track);
        skeleton->setAnimation(track, name, loop);
    }
}

void BattleViews::playAndPauseAnimationCharacter(const std::string& hero, int track, const std::string& name,
                                                 bool loop) {
    if (auto* skeleton = heroSkeleton(hero)) {
        skeleton->clearTrack(track);
        if (auto* entry = skeleton->setAnimation(track, name, loop)) {
            entry->setTimeScale(0);
        }
    }
}

void BattleViews::playAnimationCharacterCallback(const std::string& hero, int track, const std::string& name,
                                                 bool loop, Completion callback) {
    if (auto* skeleton = heroSkeleton(hero)) {
        skeleton->clearTrack(track);
        if (auto* entry = skeleton->setAnimation(track, name, loop)) {
            // As with enemies, the callback is lost if the hero has no skeleton or the track gives
            // no entry.
            entry->setCompleteListener(std::move(callback));
        }
    }
}

void BattleViews::addAnimationCharacterToStack(const std::string& hero, int track, const std::string& name,
                                               bool loop) {
    if (auto* skeleton = heroSkeleton(hero)) {
        skeleton->addAnimation(track, name, loop, 0);
    }
}

void BattleViews::clearAnimationCharacter(const std::string& hero, int track) {
    if (auto* skeleton = heroSkeleton(hero)) {
        // Unlike clearAnimationEnemy, this leaves the bones alone, so the hero holds the last pose
        // until another animation or setupPoseAnimationCharacter changes it.
        skeleton->clearTrack(track);
    }
}

void BattleViews::setupPoseAnimationCharacter(const std::string& hero) {
    if (auto* skeleton = heroSkeleton(hero)) {
        skeleton->setToSetupPose();
    }
}
