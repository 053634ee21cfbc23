/*
 * Puts a battle on the screen and keeps its views in step with the model. The constructor loads
 * the layout, connects the model's events and starts the game; from then on update runs the model
 * once per step, removes the views queued for removal and checks hits. Touches go through HeldAim
 * to the level manager. The maps and sets of plain pointers are shared with the helper classes, so
 * a view must leave both the scene graph and its container before anything uses the pointer again.
 * restartLevel clears the views but keeps the scene connected, while closeLevel also removes the
 * hero slots and flying nodes, disconnects the events and empties the skeleton cache.
 */
#include "game/battle/scene/GameScene.h"

#include "engine/scene/Actions.h"
#include "engine/scene/PicturePreloader.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/CharacterFactory.h"
#include "game/battle/model/EnemiesFactory.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/BattleEvents.h"
#include "game/battle/scene/BattleGeometry.h"
#include "game/battle/scene/BattleHud.h"
#include "game/battle/scene/BattleLayout.h"
#include "game/battle/scene/BattlePalette.h"
#include "game/battle/scene/BattleShots.h"
#include "game/battle/scene/GameOverPopup.h"
#include "game/battle/scene/RemovalQueue.h"
#include "game/battle/scene/SceneControls.h"
#include "game/core/AccessibilitySettings.h"
#include "game/core/Localization.h"
#include "game/media/SoundHelper.h"
#include "game/media/SpineData.h"
#include "game/popup/Navigation.h"

#include <algorithm>

namespace actions = engine::actions;

namespace {

// Asks the loader for every picture the tree names, shown or not: a bar that appears in the middle
// of the battle then draws a picture decoded while the battle was built.
void preloadPicturesOf(const engine::Node& node) {
    std::string picture;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        picture = sprite->picture();
    } else if (const auto* image = dynamic_cast<const engine::ImageView*>(&node)) {
        picture = image->picture();
    } else if (const auto* bar = dynamic_cast<const engine::LoadingBar*>(&node)) {
        picture = bar->picture();
    }
    if (!picture.empty()) {
        engine::PicturePreloader::shared().loadAsync(picture, nullptr);
    }
    for (const auto& child : node.children()) {
        preloadPicturesOf(*child);
    }
}

} // namespace

// The layout has to be loaded before fitLayout and initGame, which both work on layoutRoot, and
// the level manager has to be set before initGame uses it. Updates are scheduled last, when the
// battle is ready to run.
GameScene::GameScene(std::unique_ptr<BattleDialogs> dialogs) : dialogs_(std::move(dialogs)) {
    layoutRoot = addChild(engine::LayoutReader::load("Scenes/GameScene.csb"));
    GameCore* core = GameCore::getInstance();
    fitLayout();
    levelManager = core->levelManager;
    initGame();
    scheduleUpdate();
}

// closeLevel disconnects the events as well, so after an ordinary exit this is a second call, and
// disconnecting has to bear being repeated.
GameScene::~GameScene() {
    // The model may go on raising events after the scene is gone.
    cleanLevelEvents();
}

// Dereferences the current level without a check, so one must exist. Code that may run without a
// level, such as update and initGame, tests levelManager->level first.
Level& GameScene::level() const {
    return *levelManager->level;
}

// Prepares everything the model's events may touch before startGame lets the model run: the field
// nodes, the battlefield size, the event connections and the skeletons.
void GameScene::initGame() {
    initTouchListener();
    initResource();
    if (auto* field = findControl(layoutRoot, "blockageField")) {
        // The child count is only the upper bound for the numbered names: three children mean that
        // blockage_place_0 to blockage_place_2 are looked up. A number that is not found is
        // skipped, so a position in blockagePlaces can differ from the number in the name.
        for (std::size_t i = 0; i < field->childCount(); ++i) {
            if (auto* place = findControl(field, "blockage_place_" + std::to_string(i))) {
                blockagePlaces.push_back(place);
            }
        }
    }
    if (auto* progress = findControl<engine::LoadingBar>(layoutRoot, "progressLevel")) {
        progress->setPercent(0);
    }
    if (auto* background = findControl(layoutRoot, "bgPlaceholder")) {
        auto picture = std::make_unique<engine::Sprite>(backgroundPicture(levelManager->info.background));
        picture->setAnchorPoint({0.5f, 0.5f});
        background->addChild(std::move(picture));
    }
    boundNode1 = findControl(layoutRoot, "boundNode1");
    boundNode2 = findControl(layoutRoot, "boundNode2");
    enemiesField = findControl(layoutRoot, "enemiesField");
    auto* pause = findControl(layoutRoot, "btnPause");
    localizeTitle(pause);
    onTouchEnd(pause, [this] { showPopupPause(); });
    speed_.attach(layoutRoot);
    // The size goes to the manager and also to a level that already exists, so both have it before
    // the game starts.
    levelManager->battlefieldSize = enemiesField->contentSize();
    if (levelManager->level) {
        level().battlefieldSize = enemiesField->contentSize();
    }
    // Connected before startGame, because an event raised during the start would otherwise find no
    // view code listening.
    initLevelEvents();
    initEnemies();
    levelManager->startGame();
    // Sorting waits until the game has started, so that it covers hero views added during the
    // start.
    views_.sortCharactersItemPosition();
    SoundHelper::getInstance()->playBattleSound();
    showTrainingText();
}

std::string GameScene::backgroundPicture(int background) {
    return "Interface/background" + std::to_string(background) + ".png";
}

void GameScene::initResource() {
    dialogs_->attachResources(*this);
}

// Began, moved and ended map onto beginAim, moveAim and endAim, the same three calls the key
// cursor can use through BattleKeys::Screen. onBegan returns true even when firing is held back.
void GameScene::initTouchListener() {
    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch& touch) {
        beginAim(touch.location);
        return true;
    };
    listener.onMoved = [this](const engine::Touch& touch) { moveAim(touch.location); };
    listener.onEnded = [this](const engine::Touch&) { endAim(); };
    // A cancelled touch ends the aim just like a lifted finger; without this the aim would stay
    // held after an interrupted touch.
    listener.onCancelled = listener.onEnded;
    addTouchListener(std::move(listener));
}

// A negative wallSide counts as behind the wall; a point exactly on the line gives 0 and is
// allowed. The point is passed to the aim in either case, and only the last argument says whether
// firing may start.
void GameScene::beginAim(engine::Vec2 point) {
    const bool heldBack = BattleGeometry::wallSide(wallFrom(), wallTo(), point) < 0 || saArrowShown ||
                          trainingBonusShown || characterArrowShown || isBattleInputBlocked();
    aim.begin(*levelManager, point, !heldBack && !mineArrowShown);
}

void GameScene::moveAim(engine::Vec2 point) {
    aim.move(*levelManager, point);
}

void GameScene::endAim() {
    aim.end(*levelManager);
}

engine::Rect GameScene::aimField() const {
    return enemiesField->worldBoundingBox();
}

// Goes through heroSlots, a map sorted by name, so the order is the same on every call. A hero
// without a super attack group gets a null node, and one the level does not hold counts as not
// selected.
std::vector<BattleKeys::Screen::Hero> GameScene::keyHeroes() const {
    std::vector<Hero> heroes; // by name, as the slots stand
    for (const auto& [name, slot] : heroSlots) {
        const auto group = heroSaNodes.find(name);
        const auto character = level().characters.find(name);
        heroes.push_back({slot, group != heroSaNodes.end() ? group->second : nullptr,
                          character != level().characters.end() && character->second->selected});
    }
    return heroes;
}

// A layout without the bound node gives a default point instead of failing; wallTo does the same
// for the other end.
engine::Vec2 GameScene::wallFrom() const {
    return boundNode1 != nullptr ? BattleGeometry::worldPosition(*boundNode1) : engine::Vec2();
}

engine::Vec2 GameScene::wallTo() const {
    return boundNode2 != nullptr ? BattleGeometry::worldPosition(*boundNode2) : engine::Vec2();
}

void GameScene::initLevelEvents() {
    BattleEvents::connect(*this, *levelManager);
}

void GameScene::cleanLevelEvents() {
    BattleEvents::disconnect(*this, *levelManager);
}

// Every enemy kind's skeleton and every effect the shots of this battle's heroes and enemies and its
// heroes' super attacks can play, read together, and the layouts made again during the battle: once
// it runs, a spawn, a first rocket or the closing popup reads no file.
void GameScene::initEnemies() {
    // Each entry is a skeleton path with the scale it is read at. Both parts count as the
    // identity, so one path at two scales stays as two entries.
    std::vector<std::pair<std::string, float>> skeletons;
    GameCore* core = GameCore::getInstance();
    core->enemiesFactory->foreachInEnemiesData([&](int, const enemyInfoStruct& kind) {
        skeletons.emplace_back("Interface/Enemies/" + kind.name + "/skeleton", kind.scale);
    });
    // Skips pairs already listed, since different heroes and enemies can share an effect.
    const auto add = [&skeletons](const std::vector<BattleShots::SkeletonAtScale>& more) {
        for (const auto& skeleton : more) {
            if (std::find(skeletons.begin(), skeletons.end(), skeleton) == skeletons.end()) {
                skeletons.push_back(skeleton);
            }
        }
    };
    add(BattleShots::skeletonsOfEnemyShots());
    // Hero names are built from the level's numbers: 2 becomes "character-2". Only the first
    // weapon in a hero's data is used to look up its shot effects, and a hero without weapons adds
    // none.
    for (const int index : levelManager->info.characters) {
        const std::string hero = "character-" + std::to_string(index);
        core->characterFactory->foreachInCharactersData([&](int, const characterInfoStruct& info) {
            if (info.name == hero && !info.weapons.empty()) {
                add(BattleShots::skeletonsOfShots(hero, info.weapons.front().name));
            }
        });
        // These two heroes have super attack effects that are not among their weapon's shots, so
        // they are added by name, each at the scale it is drawn with.
        if (hero == "character-2") {
            add({{BattleHud::fissurePath, 1}});
        } else if (hero == "character-4") {
            add({{BattleHud::healBallPath, BattleViews::skeletonScale}});
        }
    }
    // One call for the whole list, after every source has been added; a skeleton left out of the
    // list is not prepared here.
    SpineData::getInstance()->createSkeletonData(skeletons);
    // Built once now: the files, and the headers of the pictures they name, are read with the battle.
    for (const char* layout : {BattleViews::enemyLayout, GameOverPopup::layoutFile}) {
        shownLater_.push_back(engine::LayoutReader::loadCached(layout));
    }
    // The returned sizes are dropped; the calls are made only so that the picture headers are read
    // now.
    for (const char* picture : {"Interface/Shooting/shoot_line.png", "Interface/Weapons/Fire/fire1.png"}) {
        engine::PictureSize::of(picture);
    }
}

// Asked for once the first frame's own pictures are decoding, so that they are not kept waiting (nor
// the first frame made to turn the rest into textures).
void GameScene::preloadPicturesShownLater() {
    preloadPicturesOf(*layoutRoot);
    for (const auto& layout : shownLater_) {
        preloadPicturesOf(*layout);
    }
    shownLater_.clear();
    for (const std::string& picture : BattlePalette::pictures()) {
        engine::PicturePreloader::shared().loadAsync(picture, nullptr);
    }
    for (const char* picture : {"Interface/Shooting/shoot_line.png", "Interface/Weapons/Fire/fire1.png"}) {
        engine::PicturePreloader::shared().loadAsync(picture, nullptr);
    }
}

// Records the visible size it worked with, which refitAfterResize compares against on each update.
// The visible origin is taken into account too, as the visible area need not start at 0, 0.
void GameScene::fitLayout() {
    const engine::Stage& stage = engine::Stage::shared();
    fittedSize_ = stage.visibleSize();
    const engine::Rect visible(stage.visibleOrigin().x, stage.visibleOrigin().y, fittedSize_.width,
                               fittedSize_.height);
    BattleLayout::apply(*layoutRoot, BattleLayout::fit(visible, GameCore::getInstance()->layoutScale));
}

// Returns at once while width and height are unchanged, so the check is cheap enough to run on
// every update.
void GameScene::refitAfterResize() {
    const engine::Size visible = engine::Stage::shared().visibleSize();
    if (visible.width == fittedSize_.width && visible.height == fittedSize_.height) {
        return;
    }
    // The menu wrote the layout values for the window it saw; the popups opened from now on read them.
    GameCore::getInstance()->setLayoutValues(visible.width);
    fitLayout();
}

// The order matters: the model runs first and may queue views for removal, then the queues are
// emptied, and only then are hits checked, so that no removed blade or rocket is tested. The
// pending defeat is handled after the hits of this step.
void GameScene::update(float dt) {
    // The flag is raised before the call, so the preload runs once per scene, on the first update
    // rather than in the constructor.
    if (!picturesPreloaded_) {
        picturesPreloaded_ = true;
        preloadPicturesShownLater();
    }
    refitAfterResize();
    keys_.advance(dt);
    feel_.advance(dt);
    GameCore::getInstance()->update(dt);
    hud_.expireBonuses();
    removeQueuedViews();
    // The loop runs over the set itself, so a hit must put the blade on flyingBladeRemovals and
    // not erase it here; erasing the current element would break the iteration.
    for (engine::Node* blade : flyingBlades) {
        shots_.checkHitOnEnemy(blade->position());
    }
    // Drained after the blade hits and before the fire check, so rockets queued up to this point
    // are gone when fire is tested.
    drainRemovals(shootableRemovals, shootables);
    shots_.checkHitFire();
    outcome_.handlePendingDefeat();
    // The model may have no level at this point, and marking the selected hero needs one.
    if (levelManager->level) {
        views_.markSelectedHero();
    }
}

// An enemy id may be queued twice or belong to a view that is already gone: the lookup then finds
// nothing and erasing the skeleton entry has no effect. The skeleton pointer is forgotten together
// with its view, so that no later pause or resume reaches a removed node.
void GameScene::removeQueuedViews() {
    for (const long id : enemyRemovals) {
        const auto view = enemyNodes.find(id);
        if (view != enemyNodes.end()) {
            view->second->removeFromParent();
            enemyNodes.erase(view);
        }
        enemySkeletons.erase(id);
    }
    enemyRemovals.clear();
    drainRemovals(effectRemovals, effects);
    drainRemovals(effectSkeletonRemovals, effectSkeletons);
    drainRemovals(flyingBladeRemovals, flyingBlades);
}

// Both moves aim at fixed points taken from the position at the start, 3 below and 5 above, so
// repeated rounds do not drift. One round takes 0.1 seconds, so 10 repeats last one second; -1
// runs until stopShakeEffect.
void GameScene::runShakeEffect(int repeats) {
    if (!AccessibilitySettings::screenShake()) {
        return;
    }
    const engine::Vec2 at = position();
    auto shake = [at] {
        return actions::sequence(
            actions::eased(engine::Ease::BounceInOut, actions::moveTo(0.05f, {at.x, at.y - 3})),
            actions::eased(engine::Ease::BounceInOut, actions::moveTo(0.05f, {at.x, at.y + 5})));
    };
    engine::Action* running = repeats == -1 ? runAction(actions::repeatForever(shake()))
                                            : runAction(actions::repeat(shake(), repeats));
    // The tag is how stopShakeEffect finds the action again, since no pointer to it is kept.
    running->setTag(shakeActionTag);
}

// A shake can be cut off in the middle of a move, so the scene is put back at the origin. This is
// also called when no shake is running.
void GameScene::stopShakeEffect() {
    stopActionByTag(shakeActionTag);
    setPosition(0, 0);
}

// Reaches the enemy and hero skeletons only; effectSkeletons are not touched. resumeAllAnimation
// covers the same two maps and has to stay its counterpart.
void GameScene::pauseAllAnimation() {
    for (auto& [id, skeleton] : enemySkeletons) {
        skeleton->pause();
    }
    for (auto& [hero, skeleton] : heroSkeletons) {
        skeleton->pause();
    }
}

void GameScene::resumeAllAnimation() {
    for (auto& [id, skeleton] : enemySkeletons) {
        skeleton->resume();
    }
    for (auto& [hero, skeleton] : heroSkeletons) {
        skeleton->resume();
    }
}

// Stops the shake, the animations and the model before the popup opens. isShaking is left as it
// was, and that is how the resume action knows to start the endless shake again.
void GameScene::showPopupPause() {
    stopShakeEffect();
    pauseAllAnimation();
    levelManager->pauseGame();
    BattleDialogs::PauseActions actions;
    actions.resume = [this] {
        // A lesson waiting for its super attack or its bonus stays paused behind the popup.
        if (saArrowShown || trainingBonusShown) {
            return;
        }
        resumeAllAnimation();
        levelManager->resumeGame();
        if (isShaking) {
            runShakeEffect(-1);
        }
    };
    // The animations were paused above, so they are resumed before the level is reset.
    actions.restart = [this] {
        resumeAllAnimation();
        restartLevel();
    };
    actions.noEnergy = [this] { dialogs_->showEnergyOffer(*this); };
    actions.menu = [this] { exitInMenu(); };
    dialogs_->showPause(*this, std::move(actions));
}

// Closing the popup runs the callback, which undoes both pauses made here.
void GameScene::showPopupInfoCharacter(const std::string& hero) {
    levelManager->pauseGame();
    pauseAllAnimation();
    dialogs_->showInfoCharacter(*this, hero, [this] {
        levelManager->resumeGame();
        resumeAllAnimation();
    });
}

void GameScene::playLoseSound() {
    SoundHelper::getInstance()->playSound("ostr-lose", false);
}

// Shown only on level number 1 and only if the layout has the placeholder. Old children are
// removed first, so a second call replaces the text instead of stacking another one.
void GameScene::showTrainingText() {
    auto* placeholder = findControl(layoutRoot, "trainingTextPlaceholder");
    if (placeholder == nullptr || levelManager->info.number != 1) {
        return;
    }
    placeholder->removeAllChildren();
    // The game ships its own font; the system's "Arial" is not there on every machine.
    auto text = std::make_unique<engine::TextLabel>(
        Localization::getInstance()->trans("training-touch-character", "", ""), 30);
    text->setAnchorPoint({0.5f, 0.5f});
    // A dark plate keeps the white text readable over the pale skies of the stages.
    auto plate = std::make_unique<engine::Sprite>("Interface/UI/bar_small_bg.png");
    const engine::Size size = text->contentSize();
    plate->setAnchorPoint({0.5f, 0.5f});
    // The plate is sized from the measured text: a text of 200 by 40 gets a plate of 248 by 60,
    // centred at 100, 20 inside the text. As a child of the text it moves and disappears with it,
    // and the order of -1 puts it behind the letters.
    plate->setContentSize({size.width + 48, size.height + 20});
    plate->setPosition(size.width * 0.5f, size.height * 0.5f);
    plate->setLocalZOrder(-1);
    text->addChild(std::move(plate));
    auto* shown = placeholder->addChild(std::move(text));
    const engine::Vec2 at = shown->position();
    // Moves 20 down and back in 1.4 seconds, ten times, so the text removes itself after about 14
    // seconds.
    shown->runAction(actions::sequence(
        actions::repeat(
            actions::sequence(actions::moveTo(0.7f, {at.x, at.y - 20}), actions::moveTo(0.7f, at)), 10),
        actions::removeSelf()));
}

// Starts the level again in the same scene: the events stay connected and the hero slots stay in
// place. cleanUI must come before restartGame, or it would wipe views added by the new game.
void GameScene::restartLevel() {
    SoundHelper::getInstance()->clearSoundMap();
    cleanUI();
    levelManager->restartGame();
    // Ends any touch the model still holds from before the restart, so the new game does not begin
    // with a held aim.
    levelManager->endTouchEvent();
    views_.sortCharactersItemPosition();
    openShopAfterGameOver = false;
    // These flags can hold back aiming or a resume, so one left over from the old run would block
    // the new one.
    saArrowShown = trainingBonusShown = enemyArrowShown = characterArrowShown = mineArrowShown = false;
    isGameOverShown = false;
    isRebornOffered = false;
    isSuperAttackRunning = false;
    isShaking = false;
    outcome_.reset();
}

// Removes the views of the running battle and empties their containers, but keeps heroSlots, which
// closeLevel removes. The containers do not own their nodes, so each node is used and detached
// first and its container cleared afterwards.
void GameScene::cleanUI() {
    stopShakeEffect();
    for (auto& [hero, skeleton] : heroSkeletons) {
        skeleton->removeFromParent();
    }
    heroSkeletons.clear();
    for (auto& [hero, group] : heroSaNodes) {
        group->stopAllActions();
    }
    // Must come before the enemy views are removed, because the skeleton pointers may no longer be
    // valid once their views are gone.
    for (auto& [id, skeleton] : enemySkeletons) {
        skeleton->clearTracks();
    }
    for (auto& [id, view] : enemyNodes) {
        view->removeFromParent();
    }
    enemySkeletons.clear();
    enemyNodes.clear();
    for (auto& [dropped, bonus] : bonusNodes) {
        bonus->removeFromParent();
    }
    bonusNodes.clear();
    // Pending removals are dropped as well; their ids and pointers refer to views that have just
    // been removed.
    enemyRemovals.clear();
    dyingEnemies.clear();
    bonusRemovals.clear();
    for (engine::Node* place : blockagePlaces) {
        place->removeAllChildren();
    }
    blockages.clear();
    for (engine::Node* rocket : shootables) {
        rocket->removeFromParent();
    }
    shootables.clear();
    shootableRemovals.clear();
    // Sweeps up whatever else was put on the field. It comes after the loops above because
    // removing the children first could leave them calling into destroyed nodes.
    enemiesField->removeAllChildren();
    hud_.reset();
}

// The final teardown. The model is stopped before its views go, and the events are disconnected
// once the views and flying nodes are removed. The cache is emptied last, when the nodes that drew
// from it are gone.
void GameScene::closeLevel() {
    SoundHelper::getInstance()->clearSoundMap();
    levelManager->stopGame();
    cleanUI();
    for (auto& [hero, slot] : heroSlots) {
        slot->removeFromParent();
    }
    heroSlots.clear();
    dialogs_->detachResources();
    removeFlyingNodes();
    cleanLevelEvents();
    // Nothing drawn from here on may still hold a cached skeleton.
    SpineData::getInstance()->cleanupCache();
}

void GameScene::removeFlyingNodes() {
    // The nodes are collected first and removed in a second loop, because removeFromParent changes
    // the child list that the first loop is reading. The layout root is the one child that stays.
    std::vector<engine::Node*> flying;
    for (const auto& child : children()) {
        if (child.get() != layoutRoot) {
            flying.push_back(child.get());
        }
    }
    for (engine::Node* node : flying) {
        node->removeFromParent();
    }
    if (auto* shooters = findControl(layoutRoot, "shootersNode")) {
        // Several heal balls can share the name, so the search is repeated until it finds none;
        // each ball is removed before the next search, which is what ends the loop.
        while (auto* ball = shooters->childByName(BattleHud::healBallName)) {
            ball->removeFromParent();
        }
    }
    // The sets and their removal queues are cleared together, so the next drain cannot meet a
    // pointer to a removed node.
    effects.clear();
    effectRemovals.clear();
    effectSkeletons.clear();
    effectSkeletonRemovals.clear();
    flames.clear();
    flameRemovals.clear();
    flyingBlades.clear();
    flyingBladeRemovals.clear();
}

// isLeaving guards only the navigation: a second call closes the level again, finding the view
// containers already empty, but does not ask for the map screen twice.
void GameScene::exitInMenu() {
    closeLevel();
    if (!isLeaving) {
        isLeaving = true;
        Navigation::shared().go(Navigation::Screen::Map);
    }
}
