#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/VideoPlayer.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

class MapLevels;
class ResourcesUI;
struct levelInfoStuct;

// The campaign map: a horizontally scrolling picture with a node for every level of
// "level_map.json", showing which levels are open, won or locked. A tap on a level starts it (one
// energy unit for a normal level, none for a gallery or a hard-mode replay); the opening and closing
// videos play once each; back leads to the main menu and shop to the shop. Built anew every time the
// player comes to the map.
class MapScene : public engine::Scene {
public:
    // A touch that ends within this distance of where it began is a tap; anything longer drags the map.
    static constexpr float tapDistance = 5;
    // The level the map scrolls home to stands this far from the left edge of the screen.
    static constexpr float homeMargin = 250;

    static std::unique_ptr<MapScene> create();
    // On a map the caller has prepared (tests shape the catalog this way).
    static std::unique_ptr<MapScene> create(std::shared_ptr<MapLevels> levels);
    ~MapScene() override;

    void update(float dt) override;

    void initLevelsNode();
    void initTouchListener();
    void touchByLevelNode(const std::string& levelName);
    void playVideo(const std::string& fileName, bool startLevelAfter);
    // The horizontal scroll offset that brings the home level about `homeMargin` from the left edge:
    // the level the level manager started last (with `useCurrentLevel`), else the last won level.
    float getPositionLastCompleteLevel(bool useCurrentLevel) const;
    void scrollToLastCompleteLevel(bool useCurrentLevel);
    void showPopupEnergyCollect();
    // Takes this scene's handlers out of the stash's slots; called before every scene change.
    void clearEvents();

    // Taps and buttons are ignored once the scene has begun to leave.
    bool isLeaving() const { return leaving; }

private:
    explicit MapScene(std::shared_ptr<MapLevels> levels);

    void buildLayout();
    void wireButtons();
    void initLevelNode(engine::Node& node, const levelInfoStuct& level);
    void startHardMode(const std::string& levelName);
    void startBonusLevel(const levelInfoStuct& level);
    void startNormalLevel(const levelInfoStuct& level);
    void pulse(engine::Node& node);
    const levelInfoStuct* findLevel(const std::string& levelName) const;
    std::string levelNodeAt(engine::Vec2 location) const;
    void placeVideoPlayer(engine::VideoPlayer& player) const;
    void endVideo(engine::VideoPlayer& player, bool startLevelAfter);
    // A popup or a video covers the map: no touch may reach the map or its buttons.
    bool isCovered() const;
    void addInputGuard();
    void updateScrollHomeButton();
    void refitAfterResize();

    const std::string firstVideoKey = "is_show_video_first_level";
    const std::string lastVideoKey = "is_show_video_last_level";
    const int energyCost = 1;
    std::shared_ptr<MapLevels> levelMap;
    std::map<std::string, engine::Node*> levelNodes; // in the map layer, by level name
    std::unique_ptr<ResourcesUI> resources;
    engine::ScrollView* scrollView = nullptr;
    engine::VideoPlayer* videoPlayer = nullptr; // while a video plays
    engine::Button* btnScrollHome = nullptr;
    bool leaving = false;

    engine::Node* layout = nullptr;         // "Scenes/MapScene.csb", as large as the screen
    engine::Node* topPanel = nullptr;       // "topPanel", scaled to the screen's width
    engine::Node* mapLayer = nullptr;       // "Layers/MapLayer.csb", inside the scroll view
    engine::Node* videoContainer = nullptr; // "videoContainer"
    engine::Vec2 touchBegan;
};
