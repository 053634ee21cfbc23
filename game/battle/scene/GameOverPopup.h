#pragma once

#include "engine/scene/Node.h"
#include "game/popup/PopupController.h"

#include <cstdint>
#include <functional>

class Popup;

// The end of a battle, won or lost: shows the level's number and its reward, pays the reward in
// gold (doubled while the daily gift's gold doubling lasts), offers to double it once for a rewarded video,
// and leads to the map, a restart for one energy, or the next level (after a loss, only to one the map has
// opened). Its popup owns it; the opener sets the callbacks after opening.
class GameOverPopup : public PopupController {
public:
    static constexpr const char* layoutFile = "Popups/GameOverPopup.csb";

    // Opens the dialog over `parent` for the level the level manager holds. Nothing when the popup
    // cannot be built.
    static GameOverPopup* open(engine::Node* parent, bool won, bool showRestart);
    // The end of a bonus gallery: the "win" title and the money the player collected there as its
    // score (already credited, coin by coin), no restart, next level or doubling; only the way out.
    static GameOverPopup* openGalleryResult(engine::Node* parent, int collected);
    ~GameOverPopup() override;

    Popup* getPopup() const { return popup; }

    std::int32_t score = 0; // gold paid for the level, after any gift doubling
    std::function<void()> leaveCallback;
    std::function<void()> restartCallback;
    std::function<void()> nextLevelCallback;
    std::function<void()> noEnergyCallback;

private:
    template <class Controller, class... Args> friend Controller* openOwnedByPopup(Args&&... args);

    struct GalleryResult {
        int collected;
    };
    GameOverPopup(engine::Node* parent, bool won, bool showRestart);
    GameOverPopup(engine::Node* parent, GalleryResult result);
    void showResult(bool won);
    // Pays `score` in gold, doubled (and shown so) while the daily gift's gold doubling has uses.
    void payReward();
    void wireButtons();
    void offerNextLevel(bool won);
    void offerDoubleScore();
    void onVideoFinished();

    Popup* popup = nullptr; // owned by the scene graph; it owns this controller
};
