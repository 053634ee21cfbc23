/*
 * Shows a bonus gallery as a view over the level manager: its events create rockets, shots and
 * counters, and touches go back to it as aim, hits and loot. `initGame` installs the handlers and
 * starts the level; `update` advances the game core, tests rockets against the hero and clears
 * finished nodes. The scene tree owns the nodes while the maps and sets hold plain pointers, so
 * removals are queued and carried out later. Leaving goes through `leaveForMap`, which empties the
 * scene and detaches the handlers before it frees the skeleton cache.
 */
#include "game/battle/scene/BonusGameScene.h"

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleDialogs.h"
#include "game/battle/scene/BattleFeel.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BattlePalette.h"
#include "game/battle/scene/BattleShots.h"
#include "game/battle/scene/CollectFlight.h"
#include "game/battle/scene/OneShotEffect.h"
#include "game/battle/scene/RemovalQueue.h"
#include "game/battle/scene/SceneControls.h"
#include "game/battle/scene/TracerShot.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"
#include "game/media/SpineData.h"
#include "game/popup/Navigation.h"

#include <cmath>

namespace actions = engine::actions;

namespace {

constexpr float heroScale = 0.23f;
constexpr float rocketScale = 0.9f;
constexpr float rocketFlightSeconds = 2;
constexpr const char* rocketPath = "Interface/Weapons/Rocket/skeleton";
constexpr const char* boomPath = "Interface/Weapons/Boom/skeleton";
constexpr const char* hitPath = "Interface/Shooting/skeleton";

// The gallery's handler for each level-manager event it draws, in one list: connecting installs
// them, cleaning replaces each with one that does nothing.
template <class Apply> void forEachGalleryEvent(BonusGameScene& scene, LevelManager& m, Apply apply) {
    BonusGameScene* s = &scene;
    using Points = std::vector<engine::Vec2>;
    apply(m.onInitCharacter,
          [s](const std::string& hero, const std::string& animation) { s->initCharacter(hero, animation); });
    apply(m.onLevelComplete, [s] {
        // The flag goes up before the popup opens: from then on `beginAim` passes false for new
        // aims, and `update` stops testing hits and removing nodes.
        s->isLevelOver = true;
        s->showPopupGameOver();
    });
    apply(m.onInitShotsCharacter,
          [s](const std::string&, const Points& targets, const std::string& weapon,
              const std::string& animation) { s->initShotsCharacter(targets, weapon, animation); });
    apply(m.onInitShotsEnemy, [s](long, const Points& points, const std::string&, const std::string&) {
        s->initShotsEnemy(points);
    });
    apply(m.onUpdateHpCharacter, [s](const std::string&, int percent) { s->updateHpCharacter(percent); });
    apply(m.onUpdateHolderCharacter,
          [s](const std::string&, int value, int) { s->updateHolderCharacter(value); });
    apply(m.onPlayAnimationCharacter, [s](const std::string&, int track, const std::string& name, bool loop) {
        if (s->heroSkeleton != nullptr) {
            s->heroSkeleton->setAnimation(track, name, loop);
        }
    });
    apply(m.onClearAnimationCharacter, [s](const std::string&, int track) {
        if (s->heroSkeleton != nullptr) {
            s->heroSkeleton->clearTrack(track);
        }
    });
    apply(m.onBonusCountdown, [s](int seconds) { s->updateStartTimer(seconds); });
    apply(m.onBonusScore, [s](int score) { s->updateScore(score); });
}

} // namespace

BonusGameScene::BonusGameScene(std::unique_ptr<BattleDialogs> dialogs) : dialogs_(std::move(dialogs)) {
    const engine::Stage& stage = engine::Stage::shared();
    layoutRoot = addChild(engine::LayoutReader::load("Scenes/BonusGameScene.csb", stage.visibleSize()));
    layoutRoot->setPosition(stage.visibleOrigin());
    dialogs_->attachResources(*this);
    initGame();
    // Scheduled last, once `initGame` has set the level manager and the handlers that `update`
    // relies on.
    scheduleUpdate();
}

BonusGameScene::~BonusGameScene() {
    // The model may go on raising events after the scene is gone.
    cleanLevelEvents();
    dialogs_->detachResources();
}

void BonusGameScene::initGame() {
    initTouchListener();
    levelManager = GameCore::getInstance()->levelManager;
    boundNode1 = findControl(layoutRoot, "boundNode1");
    boundNode2 = findControl(layoutRoot, "boundNode2");
    auto* pause = findControl(layoutRoot, "btnPause");
    localizeTitle(pause);
    onTouchEnd(pause, [this] { showPopupPause(); });
    // The handlers go in before `startGame`, or an event raised while the level starts would not
    // be drawn.
    initLevelEvents();
    SpineData::getInstance()->createSkeletonData(rocketPath, rocketScale);
    levelManager->startGame();
    SoundHelper::getInstance()->playBattleSound();
}

void BonusGameScene::initTouchListener() {
    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch& touch) {
        beginAim(touch.location);
        return true;
    };
    listener.onMoved = [this](const engine::Touch& touch) { moveAim(touch.location); };
    listener.onEnded = [this](const engine::Touch&) { endAim(); };
    // A cancelled touch ends the aim too, so the hero does not keep aiming for a finger that is
    // gone. The copy is taken before the listener is moved away.
    listener.onCancelled = listener.onEnded;
    addTouchListener(std::move(listener));
}

void BonusGameScene::beginAim(engine::Vec2 point) {
    const auto wallPoint = [](engine::Node* bound) {
        return bound != nullptr ? BattleGeometry::worldPosition(*bound) : engine::Vec2();
    };
    // The last argument is true only while the level runs and the point is not on the negative
    // side of the line through the two bound nodes. A bound missing from the layout counts as a
    // default `Vec2`.
    aim.begin(*levelManager, point,
              !isLevelOver &&
                  BattleGeometry::wallSide(wallPoint(boundNode1), wallPoint(boundNode2), point) >= 0);
}

void BonusGameScene::moveAim(engine::Vec2 point) {
    aim.move(*levelManager, point);
}

void BonusGameScene::endAim() {
    aim.end(*levelManager);
}

engine::Rect BonusGameScene::aimField() const {
    const engine::Stage& stage = engine::Stage::shared();
    return {stage.visibleOrigin().x, stage.visibleOrigin().y, stage.visibleSize().width,
            stage.visibleSize().height};
}

void BonusGameScene::initLevelEvents() {
    forEachGalleryEvent(*this, *levelManager, [](auto& event, auto handler) { event = std::move(handler); });
}

void BonusGameScene::cleanLevelEvents() {
    if (levelManager) {
        // A handler that does nothing, rather than an empty one, lets the model go on raising
        // events without a check, and its generic parameters fit each event's signature. Running
        // this again changes nothing, as when the destructor follows `closeLevel`.
        forEachGalleryEvent(*this, *levelManager, [](auto& event, auto) { event = [](auto&&...) {}; });
    }
}

void BonusGameScene::initCharacter(const std::string&, const std::string& animation) {
    // The gallery shows the hero the level selected, whatever the event names.
    const std::string hero = levelManager->level ? levelManager->level->getSelectCharacterName() : "";
    heroPlace = findControl(layoutRoot, "characterPlace");
    if (heroPlace == nullptr || hero.empty()) {
        return;
    }
    engine::Node* node =
        heroPlace->addChild(engine::LayoutReader::load("Nodes/CharactersNodes/CharacterNode.csb"));
    const characterInfoStruct info = GameCore::getInstance()->characterFactory->getInfoCharacter(hero);
    // Replaces the default chance; `shotsSimpleBullet` compares a random draw with it after a
    // rocket is shot down.
    bonusChance = info.chanceDropMoney;
    auto skeleton = SpineData::getInstance()->createSkeletonAnimation(
        "Interface/Characters/" + hero + "/skeleton", heroScale);
    skeleton->setAnimation(0, animation, true);
    // The cached data is already at the hero's scale.
    const engine::Size drawn{skeleton->data().width(), skeleton->data().height()};
    // Without a placeholder the skeleton is destroyed when this method returns and `heroSkeleton`
    // stays null, which is why its users test it. The drawn size was read above because the
    // skeleton is moved away here.
    if (auto* placeholder = findControl(node, "placeholder")) {
        heroSkeleton = placeholder->addChild(std::move(skeleton));
    }
    if (auto* button = findControl(node, "btnCharacter")) {
        button->setContentSize(drawn);
    }
    // Full health and no rounds until the model reports otherwise. Both calls search inside
    // `heroPlace`, so they come after the character node is added.
    updateHpCharacter(100);
    updateHolderCharacter(0);
    if (auto* bar = findControl<engine::LoadingBar>(node, "hpBar")) {
        const auto* box = findControl(node, "box");
        bar->setPositionY((box != nullptr ? box->contentSize().height : 0) + 20);
        BattlePalette::dressHeroBar(*bar, info.typeDamage);
    }
}

void BonusGameScene::initShotsEnemy(const std::vector<engine::Vec2>& points) {
    auto* field = findControl(layoutRoot, "bombField");
    if (points.empty() || field == nullptr || heroPlace == nullptr) {
        return;
    }
    // Only the first point is used, as the start. The rocket flies straight to where the hero
    // stands, so the one rotation set below serves the whole flight.
    const engine::Vec2 start = points.front();
    const engine::Vec2 hero = heroPlace->position();
    auto rocket = SpineData::getInstance()->createSkeletonAnimation(rocketPath, rocketScale);
    rocket->setAnimation(0, "idle", true);
    // The scale is already in the skeleton data, so -1 mirrors the rocket without resizing it.
    rocket->setScaleX(-1);
    rocket->setPosition(start);
    rocket->setRotation(BattleGeometry::shotRotation(start, hero));
    auto* flying = field->addChild(std::move(rocket));
    flying->runAction(actions::moveTo(rocketFlightSeconds, hero));
    rockets.emplace(flying, false);
}

bool BonusGameScene::heroHasMagazine() const {
    const auto hero =
        levelManager && levelManager->level ? levelManager->level->getSelectCharacter() : nullptr;
    return hero != nullptr && hero->usesHolder;
}

engine::Rect BonusGameScene::rocketRect(const engine::Node& rocket) {
    return BattleShots::shootableRect(rocket);
}

// A hit is reported to the model here, not just detected, so asking twice for one rocket would
// count two hits. `update` prevents that with the `shotDown` flag.
bool BonusGameScene::checkHitOnCharacter(engine::Vec2 point) {
    const auto* box = heroPlace != nullptr ? findControl(heroPlace, "box") : nullptr;
    if (box == nullptr || !BattleGeometry::boxRect(*box).contains(point)) {
        return false;
    }
    levelManager->hitByCharacter(-1, "");
    return true;
}

bool BonusGameScene::checkHitOnBomb(engine::Vec2 point) {
    // One shot brings down at most one rocket, the first in map order that contains the point. It
    // is flagged, hidden and queued but stays in the map, so no loop over `rockets` loses its
    // place; `update` does the erasing.
    for (auto& [rocket, shotDown] : rockets) {
        if (rocket->isVisible() && !shotDown && rocketRect(*rocket).contains(point)) {
            bangBomb(point);
            rocketRemovals.insert(rocket);
            shotDown = true;
            rocket->setVisible(false);
            return true;
        }
    }
    return false;
}

void BonusGameScene::initShotsCharacter(const std::vector<engine::Vec2>& targets, const std::string& weapon,
                                        const std::string& animation) {
    if (heroPlace == nullptr || !levelManager->level) {
        return;
    }
    SoundHelper::getInstance()->playCharacterShotSound(levelManager->level->getSelectCharacterName(), weapon);
    engine::Vec2 origin = BattleGeometry::worldPosition(*heroPlace);
    if (const auto* button = findControl(heroPlace, "btnCharacter")) {
        // Shots leave from the hero's place shifted by half the button's size, which
        // `initCharacter` set to the drawn size of the hero.
        origin += engine::Vec2(button->contentSize().width * 0.5f, button->contentSize().height * 0.5f);
    }
    if (heroSkeleton != nullptr) {
        // The shot plays on track 1, beside the looping animation that `initCharacter` put on
        // track 0. Clearing first drops whatever the previous shot left there.
        heroSkeleton->clearTrack(1);
        heroSkeleton->setAnimation(1, animation, false);
    }
    shotsSimpleBullet(targets, origin);
}

void BonusGameScene::shotsSimpleBullet(const std::vector<engine::Vec2>& targets, engine::Vec2 origin) {
    origin.y -= 53;
    for (const engine::Vec2 target : targets) {
        // The random draw is made only after a hit, since `&&` stops at a miss. With a chance of
        // 0.6, a draw of 0.55 drops a bonus and one of 0.7 does not.
        if (checkHitOnBomb(target) && engine::Random::shared().unit() <= bonusChance) {
            dropBonus(targets.front());
        }
        TracerShot::fly(*this, origin, target);
        const engine::SkeletonData* data = SpineData::getInstance()->createSkeletonData(hitPath, heroScale);
        // The hit is shifted by its full drawn width and height, then cut to whole units: a target
        // x of 500.7 with a width of 80.5 gives 420. Without skeleton data there is no shift.
        const engine::Vec2 at{std::trunc(target.x - (data != nullptr ? data->width() : 0)),
                              std::trunc(target.y - (data != nullptr ? data->height() : 0))};
        // The callback only queues the finished hit, so the node is not removed from inside its
        // own callback; `update` drains the queue.
        effects.insert(
            OneShotEffect::play(*this, hitPath, heroScale, "shot", at,
                                [this](engine::SkeletonAnimation* hit) { effectRemovals.push_back(hit); }));
    }
}

void BonusGameScene::bangBomb(engine::Vec2 point) {
    explosions.insert(
        OneShotEffect::play(*this, boomPath, rocketScale, "bang-1", point,
                            [this](engine::SkeletonAnimation* boom) { explosionRemovals.insert(boom); }));
}

void BonusGameScene::dropBonus(engine::Vec2 point) {
    auto* field = findControl(layoutRoot, "bombField");
    if (field == nullptr) {
        return;
    }
    auto node = engine::LayoutReader::load("Nodes/SuperAttackNodes/DropSa1Node.csb");
    node->setPosition(point);
    node->runAction(actions::eased(engine::Ease::BackIn, actions::moveTo(0.5f, {point.x, point.y - 50})));
    engine::Node* bonus = field->addChild(std::move(node));
    const std::int64_t dropped = droppedBonuses_.nextKey();
    bonusNodes.emplace(dropped, bonus);
    // The handler holds the key, not the node pointer: the bonus may have expired and been removed
    // by then, and a key can be looked up where a stale pointer could not be used.
    onTouchEnd(findControl(bonus, "btnBonus"), [this, dropped] {
        if (bonusNodes.count(dropped) == 0) {
            return; // already collected or gone
        }
        // Hidden now and removed by the next drain, so the node outlives its own button's handler
        // and can still serve as the start of the flight below.
        bonusRemovals.push_back(dropped);
        engine::Node* collectedBonus = bonusNodes.at(dropped);
        collectedBonus->setVisible(false);
        BattleFeel::bonusCollected();
        const auto* button = findControl<engine::Button>(collectedBonus, "btnBonus");
        const auto* score = findControl(layoutRoot, "labelScore");
        if (button != nullptr && score != nullptr) {
            CollectFlight::fly(*this, *button, *score);
        }
        // The loot is paid even when the button or the score label is missing and no flight is
        // drawn.
        levelManager->lootByBomb();
    });
}

void BonusGameScene::update(float dt) {
    keys_.advance(dt);
    // Events raised in this call may add rockets, fire shots or end the level, so the test of
    // `isLevelOver` has to follow it.
    GameCore::getInstance()->update(dt);
    if (isLevelOver) {
        return;
    }
    for (auto& [rocket, shotDown] : rockets) {
        // `shotDown` covers rockets that reached the hero as well as those hit by a shot, so one
        // already brought down cannot hurt the hero.
        if (!shotDown && checkHitOnCharacter(rocket->position())) {
            shotDown = true;
            rocketRemovals.insert(rocket);
            bangBomb(rocket->position());
        }
    }
    // The queue is a set, so a rocket queued twice is removed once. Its pointer leaves the map
    // before the node leaves its parent, after which the pointer must not be used.
    for (engine::SkeletonAnimation* rocket : rocketRemovals) {
        rockets.erase(rocket);
        rocket->removeFromParent();
    }
    rocketRemovals.clear();
    drainRemovals(explosionRemovals, explosions);
    // Bonuses age by the wall clock, not by `dt`, to match the keys they were stored under.
    DroppedBonuses::expireAndDrain(bonusNodes, bonusRemovals, engine::WallClock::current().now());
    drainRemovals(effectRemovals, effects);
}

void BonusGameScene::updateHpCharacter(int percent) {
    if (auto* bar = findControl<engine::LoadingBar>(heroPlace, "hpBar")) {
        bar->setPercent(static_cast<float>(percent));
    }
}

void BonusGameScene::updateHolderCharacter(int count) {
    if (heroPlace == nullptr) {
        return;
    }
    // The holder is created on the first call and found again by its name later. Its icons are
    // rebuilt each time, so a count of 0 leaves it empty.
    engine::Node* holder = findControl(heroPlace, "holderPlace");
    if (holder == nullptr) {
        const auto* box = findControl(heroPlace, "box");
        const engine::Size size = box != nullptr ? box->contentSize() : engine::Size();
        auto place = std::make_unique<engine::Node>();
        place->setName("holderPlace");
        place->setPosition(-size.width * 0.5f, size.height + 30);
        holder = heroPlace->addChild(std::move(place));
    }
    holder->removeAllChildren();
    for (int i = 1; i <= count; ++i) {
        auto icon = engine::LayoutReader::load("Nodes/ShotNodes/HolderNode.csb");
        const auto* box = findControl(icon.get(), "box");
        const int width = box != nullptr ? static_cast<int>(box->contentSize().width) : 0;
        // Counting from 1 leaves one step free at the left: icons 20 wide stand at x = 25, 50 and
        // 75.
        icon->setPositionX(static_cast<float>(i * (width + 5)));
        holder->addChild(std::move(icon));
    }
}

void BonusGameScene::updateStartTimer(int seconds) {
    auto* label = findControl<engine::TextLabel>(layoutRoot, "labelTimer");
    if (label == nullptr) {
        return;
    }
    // Values from 1 up are shown; 0 or less hides the label and leaves its old text.
    label->setVisible(seconds >= 1);
    if (seconds >= 1) {
        label->setText(std::to_string(seconds));
    }
}

void BonusGameScene::updateScore(int score) {
    // The score is the running total, not an increment. It is stored before the label is looked
    // up, so the result popup has the right sum even without a label.
    collected = score;
    if (auto* label = findControl<engine::TextLabel>(layoutRoot, "labelScore")) {
        label->setText(Localization::getInstance()->trans("score-collected", "", "") + " " +
                       std::to_string(score));
    }
}

void BonusGameScene::pauseAllAnimation() {
    // A rocket's flight is an action on its node, outside the model, so pausing the level manager
    // alone would not hold it.
    for (auto& [rocket, shotDown] : rockets) {
        rocket->pause();
    }
}

void BonusGameScene::resumeAllAnimation() {
    for (auto& [rocket, shotDown] : rockets) {
        rocket->resume();
    }
}

void BonusGameScene::showPopupPause() {
    levelManager->pauseGame();
    pauseAllAnimation();
    BattleDialogs::PauseActions actions;
    actions.showRestart = false;
    actions.resume = [this] {
        levelManager->resumeGame();
        resumeAllAnimation();
    };
    actions.menu = [this] {
        // A second choice while the scene is already leaving must not stop and close the level
        // again.
        if (isLeaving) {
            return;
        }
        levelManager->stopGame();
        leaveForMap();
    };
    dialogs_->showPause(*this, std::move(actions));
}

void BonusGameScene::showPopupGameOver() {
    dialogs_->showGalleryResult(*this, collected, [this] {
        if (!isLeaving) {
            leaveForMap();
        }
    });
}

void BonusGameScene::leaveForMap() {
    // The flag is set first so that the popups' callbacks do nothing from here on. `closeLevel`
    // must come before `cleanupCache`, because the nodes it removes still use the cached
    // skeletons.
    isLeaving = true;
    closeLevel();
    SpineData::getInstance()->cleanupCache();
    Navigation::shared().go(Navigation::Screen::Map);
}

void BonusGameScene::cleanUI() {
    // Queued nodes are still in their main containers, so these loops remove them too and the
    // queues need only be cleared.
    for (auto& [dropped, bonus] : bonusNodes) {
        bonus->removeFromParent();
    }
    bonusNodes.clear();
    bonusRemovals.clear();
    for (auto& [rocket, shotDown] : rockets) {
        rocket->removeFromParent();
    }
    rockets.clear();
    rocketRemovals.clear();
    for (engine::SkeletonAnimation* boom : explosions) {
        boom->removeFromParent();
    }
    explosions.clear();
    explosionRemovals.clear();
    // The shots' hits may still be playing: they share the cached skeletons the gallery frees.
    for (engine::Node* effect : effects) {
        effect->removeFromParent();
    }
    effects.clear();
    effectRemovals.clear();
    // Sweeps up whatever else lies on the field. Done earlier, it would take away rockets and
    // bonuses whose pointers the loops above still use.
    if (auto* field = findControl(layoutRoot, "bombField")) {
        field->removeAllChildren();
    }
}

void BonusGameScene::closeLevel() {
    cleanUI();
    if (heroSkeleton != nullptr) {
        heroSkeleton->removeFromParent();
        // Reset so that late animation events and shots skip the removed skeleton.
        heroSkeleton = nullptr;
    }
    if (heroPlace != nullptr) {
        heroPlace->removeAllChildren();
    }
    cleanLevelEvents();
    // The destructor repeats this call and the event cleaning, which covers a scene that goes
    // without `closeLevel`.
    dialogs_->detachResources();
}
