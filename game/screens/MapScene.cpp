#include "game/screens/MapScene.h"

#include "engine/base/SettingsStore.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/app/GameCore.h"
#include "game/battle/model/LevelManager.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/media/SoundHelper.h"
#include "game/popup/ControlWiring.h"
#include "game/popup/Navigation.h"
#include "game/popup/Popup.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/ResourcesUI.h"

#include <algorithm>
#include <cmath>

namespace actions = engine::actions;

namespace {

// A locked level shrinks and grows back twice when tapped.
constexpr float pulseScale = 0.85f;
constexpr float pulseHalfSeconds = 0.25f;
constexpr int pulseTimes = 2;
constexpr int pulseTag = 0x6d6170; // tells the pulse apart from any other action on the node
// The number of an open level that is not won yet.
constexpr engine::Color3B notWonNumberColour{214, 220, 232};
const std::string bonusHero = "character-1";

engine::SettingsStore& settings() {
    return engine::SettingsStore::shared();
}

} // namespace

std::unique_ptr<MapScene> MapScene::create() {
    return create(std::make_shared<MapLevels>());
}

std::unique_ptr<MapScene> MapScene::create(std::shared_ptr<MapLevels> levels) {
    return std::unique_ptr<MapScene>(new MapScene(std::move(levels)));
}

MapScene::MapScene(std::shared_ptr<MapLevels> levels) : levelMap(std::move(levels)) {
    buildLayout();
    initLevelsNode();
    wireButtons();
    resources = std::make_unique<ResourcesUI>(this);
    initTouchListener();
    scheduleUpdate();
    SoundHelper::getInstance()->playMenuSound();
    if (!settings().getBool(firstVideoKey, false)) {
        settings().setBool(firstVideoKey, true);
        playVideo("Videos/1.mp4", false);
    }
}

MapScene::~MapScene() = default; // the resource bar gives the stash's slots back as it goes

void MapScene::buildLayout() {
    engine::Stage& stage = engine::Stage::shared();
    layout = addChild(engine::LayoutReader::load("Scenes/MapScene.csb", stage.visibleSize()));
    layout->setPosition(stage.visibleOrigin());
    topPanel = findNodeByName(layout, "topPanel");
    if (topPanel) {
        topPanel->setScale(GameCore::getInstance()->layoutScale);
    }
    auto map = engine::LayoutReader::load("Layers/MapLayer.csb");
    btnScrollHome = findNodeByName<engine::Button>(layout, "btnScrollHome");
    if (btnScrollHome) {
        btnScrollHome->setVisible(false);
    }
    scrollView = findNodeByName<engine::ScrollView>(layout, "scrollView");
    if (scrollView) {
        scrollView->setSwallowTouches(false); // the scene's own listener tells taps from drags
        scrollView->setInnerContainerSize(map->contentSize());
        mapLayer = scrollView->addChild(std::move(map));
    }
    videoContainer = findNodeByName(layout, "videoContainer");
    addInputGuard();
}

// In front of the map and its buttons, behind the video (the layout draws "videoContainer" above its
// other controls) and the popups: while either is shown it takes every touch, so nothing reaches the map.
void MapScene::addInputGuard() {
    auto guard = std::make_unique<engine::Node>();
    guard->setName("inputGuard");
    engine::TouchListener listener;
    listener.swallowTouches = true;
    listener.onBegan = [this](const engine::Touch&) { return isCovered(); };
    guard->addTouchListener(std::move(listener));
    layout->addChild(std::move(guard));
}

bool MapScene::isCovered() const {
    if (videoPlayer) {
        return true;
    }
    return std::any_of(children().begin(), children().end(),
                       [](const auto& child) { return dynamic_cast<const Popup*>(child.get()) != nullptr; });
}

void MapScene::wireButtons() {
    const auto leaveFor = [this](Navigation::Screen screen) {
        if (leaving) {
            return;
        }
        leaving = true;
        clearEvents();
        Navigation::shared().go(screen);
    };
    localizeTitle(layout, "btnBack");
    localizeTitle(layout, "btnShop");
    localizeTitle(layout, "btnScrollHome");
    onClick(layout, "btnBack", [leaveFor] { leaveFor(Navigation::Screen::Menu); });
    onClick(layout, "btnShop", [leaveFor] { leaveFor(Navigation::Screen::Shop); });
    onClick(layout, "btnScrollHome", [this] { scrollToLastCompleteLevel(false); });
}

// Levels and their nodes.

void MapScene::initLevelsNode() {
    for (const auto& group : levelMap->groups) {
        bool allDone = true;
        std::vector<engine::Node*> ordinary; // the group's levels that can be replayed in hard mode
        for (const auto& [name, level] : group) {
            engine::Node* node = mapLayer ? findNodeByName(mapLayer, name) : nullptr;
            if (!node) {
                continue;
            }
            initLevelNode(*node, level);
            if (!level.complete && !(level.isBoss && level.isBonus)) {
                allDone = false;
            }
            if (!level.isBoss && !level.isBonus) {
                ordinary.push_back(node);
            }
            levelNodes[name] = node;
        }
        if (allDone) {
            for (engine::Node* node : ordinary) {
                if (engine::Node* hard = findNodeByName(node, "btnHardLvl")) {
                    hard->setVisible(true);
                }
            }
        }
    }
    scrollToLastCompleteLevel(true);
}

void MapScene::initLevelNode(engine::Node& node, const levelInfoStuct& level) {
    auto* number = findNodeByName<engine::TextLabel>(&node, "labelNumber");
    if (number) {
        number->setText(level.isBonus || level.isBoss ? "" : std::to_string(level.number));
        number->setVisible(level.available);
    }
    if (auto* button = findNodeByName<engine::Button>(&node, "btnLevel")) {
        button->setEnabled(level.available);
        button->setHighlighted(level.complete); // the won look
        const std::string name = level.name;
        button->setKeyPressCallback([this, name] { touchByLevelNode(name); }); // its taps: the scene's
    }
    if (!level.complete && number) {
        number->setColor(notWonNumberColour);
    }
    const std::string name = level.name;
    onClick(&node, "btnHardLvl", [this, name] { startHardMode(name); });
}

void MapScene::startHardMode(const std::string& levelName) {
    const levelInfoStuct* level = findLevel(levelName);
    if (leaving || !level) {
        return;
    }
    leaving = true;
    clearEvents();
    GameCore::getInstance()->levelManager->initLevel(*level, true); // a replay: no energy taken
    Navigation::shared().go(Navigation::Screen::Loader);
}

const levelInfoStuct* MapScene::findLevel(const std::string& levelName) const {
    for (const auto& group : levelMap->groups) {
        if (const auto found = group.find(levelName); found != group.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// Taps.

// Level buttons are not buttons of their own, so that dragging the map never starts a level: the
// scene sees every touch (the scroll view lets them through) and takes the short ones as taps.
void MapScene::initTouchListener() {
    engine::TouchListener listener;
    listener.onBegan = [this](const engine::Touch& touch) {
        touchBegan = touch.location;
        return true;
    };
    listener.onEnded = [this](const engine::Touch& touch) {
        if (touch.location.distance(touchBegan) > tapDistance) {
            return; // the map was dragged
        }
        const std::string name = levelNodeAt(touch.location);
        if (!name.empty()) {
            touchByLevelNode(name);
        }
    };
    addTouchListener(std::move(listener));
}

// The level whose button is drawn under `location`: the world box follows a mirrored button too.
std::string MapScene::levelNodeAt(engine::Vec2 location) const {
    if (!scrollView || !scrollView->hitTest(location)) {
        return ""; // off the map's window, where its scrolled-away levels lie
    }
    for (const auto& [name, node] : levelNodes) {
        const engine::Node* button = findNodeByName(node, "btnLevel");
        if (button && button->isVisibleInTree() && button->worldBoundingBox().contains(location)) {
            return name;
        }
    }
    return "";
}

void MapScene::touchByLevelNode(const std::string& levelName) {
    SoundHelper::getInstance()->playClickSound();
    const levelInfoStuct* level = findLevel(levelName);
    if (!level) {
        return;
    }
    if (!level->available) {
        pulse(*levelNodes.at(levelName));
        return;
    }
    if (leaving) {
        return;
    }
    if (level->isBonus) {
        startBonusLevel(*level);
    } else {
        startNormalLevel(*level);
    }
}

// A second tap while the node still pulses changes nothing.
void MapScene::pulse(engine::Node& node) {
    if (node.actionByTag(pulseTag)) {
        return;
    }
    node.runAction(actions::repeat(actions::sequence(actions::scaleTo(pulseHalfSeconds, pulseScale),
                                                     actions::scaleTo(pulseHalfSeconds, 1)),
                                   pulseTimes))
        ->setTag(pulseTag);
}

void MapScene::startBonusLevel(const levelInfoStuct& level) {
    leaving = true;
    clearEvents();
    GameCore::getInstance()->levelManager->initBonusLevel(level.number, 1, bonusHero); // no energy
    Navigation::shared().go(Navigation::Screen::BonusLoader);
}

void MapScene::startNormalLevel(const levelInfoStuct& level) {
    if (!GameCore::getInstance()->stash->removeEnergy(energyCost)) {
        showPopupEnergyCollect();
        return;
    }
    leaving = true;
    clearEvents();
    GameCore::getInstance()->levelManager->initLevel(level, false);
    if (level.number == 60 && !settings().getBool(lastVideoKey, false)) {
        settings().setBool(lastVideoKey, true);
        playVideo("Videos/2.mp4", true);
        return;
    }
    Navigation::shared().go(Navigation::Screen::Loader);
}

void MapScene::showPopupEnergyCollect() {
    resources->showPopupEnergy();
}

// Videos.

void MapScene::playVideo(const std::string& fileName, bool startLevelAfter) {
    if (!videoContainer) {
        if (startLevelAfter) {
            Navigation::shared().go(Navigation::Screen::Loader);
        }
        return;
    }
    auto player = std::make_unique<engine::VideoPlayer>();
    placeVideoPlayer(*player);
    player->setFileName(fileName);
    player->setFullScreenEnabled(true);
    SoundHelper::getInstance()->setMusicState(false);
    videoContainer->setVisible(true);
    videoPlayer = videoContainer->addChild(std::move(player));
    videoPlayer->setEventCallback(
        [this, startLevelAfter](engine::VideoPlayer& player, engine::VideoPlayer::Event event) {
            if (event != engine::VideoPlayer::Event::Playing) {
                endVideo(player, startLevelAfter);
            }
        });
    videoPlayer->play();
}

// A square as wide as the screen, centred on it.
void MapScene::placeVideoPlayer(engine::VideoPlayer& player) const {
    const engine::Stage& stage = engine::Stage::shared();
    const engine::Size visible = stage.visibleSize();
    player.setContentSize({visible.width, visible.width});
    player.setAnchorPoint({0.5f, 0.5f});
    player.setPosition(videoContainer->convertToNodeSpace(
        stage.visibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2)));
}

// Runs once per video: stopping the player may report once more, and that report finds nothing to do.
void MapScene::endVideo(engine::VideoPlayer& player, bool startLevelAfter) {
    if (&player != videoPlayer) {
        return;
    }
    videoPlayer = nullptr;
    player.setEventCallback(nullptr);
    player.stop();
    player.setFullScreenEnabled(false);
    player.setVisible(false);
    player.removeFromParent();
    videoContainer->setVisible(false);
    SoundHelper::getInstance()->setMusicState(true);
    if (startLevelAfter) {
        Navigation::shared().go(Navigation::Screen::Loader);
    }
}

// Scrolling.

float MapScene::getPositionLastCompleteLevel(bool useCurrentLevel) const {
    std::string target = GameCore::getInstance()->levelManager->levelName;
    if (!useCurrentLevel || target.empty()) {
        target = levelMap->lastCompleteLevel;
    }
    const auto node = levelNodes.find(target);
    if (!scrollView || levelNodes.empty() || target == levelNodes.begin()->first ||
        node == levelNodes.end()) {
        return 0;
    }
    // Where the level stands on the map, whatever the map's scroll position is now.
    const engine::Node& inner = scrollView->innerContainer();
    const float onMap = inner.convertToNodeSpace(node->second->convertToWorldSpace({0, 0})).x;
    const float scrollable = inner.contentSize().width - scrollView->contentSize().width;
    return std::clamp(std::trunc(onMap - homeMargin), 0.0f, std::max(scrollable, 0.0f));
}

void MapScene::scrollToLastCompleteLevel(bool useCurrentLevel) {
    if (!scrollView) {
        return;
    }
    scrollView->stopAutoScroll();
    scrollView->setInnerContainerPosition({-getPositionLastCompleteLevel(useCurrentLevel), 0});
}

// Shown while the player has scrolled the last won level out of sight, to bring it back.
void MapScene::updateScrollHomeButton() {
    if (!btnScrollHome || !scrollView) {
        return;
    }
    const float away = std::abs(scrollView->innerContainerPosition().x + getPositionLastCompleteLevel(false));
    btnScrollHome->setVisible(away > scrollView->contentSize().width / 2);
}

// The window changed size (desktop): the frame's controls keep their places as fractions of the
// screen, the full-screen ones (the map's window, the video container) take the new size, and the map
// stays where it was scrolled to as far as the new width allows.
void MapScene::refitAfterResize() {
    const engine::Stage& stage = engine::Stage::shared();
    const engine::Size visible = stage.visibleSize();
    const engine::Size fitted = layout->contentSize();
    if (visible == fitted || fitted.width <= 0 || fitted.height <= 0) {
        return;
    }
    const engine::Vec2 scrolled = scrollView ? scrollView->innerContainerPosition() : engine::Vec2();
    for (const auto& child : layout->children()) {
        const engine::Vec2 at = child->position();
        child->setPosition(at.x * visible.width / fitted.width, at.y * visible.height / fitted.height);
        if (child->contentSize() == fitted) {
            child->setContentSize(visible);
        }
    }
    layout->setContentSize(visible);
    layout->setPosition(stage.visibleOrigin());
    GameCore* core = GameCore::getInstance();
    core->setLayoutValues(visible.width); // the popups opened from now on read them
    if (topPanel) {
        topPanel->setScale(core->layoutScale);
    }
    if (scrollView) {
        scrollView->setInnerContainerPosition({scrolled.x, 0});
    }
    if (videoPlayer) {
        placeVideoPlayer(*videoPlayer);
    }
}

void MapScene::update(float dt) {
    refitAfterResize();
    GameCore::getInstance()->update(dt);
    updateScrollHomeButton();
}

void MapScene::clearEvents() {
    resources->clearEvents();
}
