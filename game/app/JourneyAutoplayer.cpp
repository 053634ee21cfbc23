/*
 * Drives the running game by touches sent to the stage, from whichever scene is running until a
 * goal or a stop condition is met. step() moves the fake clock, then gives the frame to a battle,
 * a drag under way, a popup, or the handler of the menu, map or shop, in that order. The handlers
 * find controls by node name and leave flags such as `shopVisited_` and `superAttackTab_` for
 * later frames. playBattle() hands the fight to an Autoplayer and reports its result. The stop
 * conditions end in finish(), after which step() moves nothing but the clock.
 */
#include "game/app/JourneyAutoplayer.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"
#include "game/app/GameCore.h"
#include "game/app/SpendingPolicy.h"
#include "game/battle/model/Level.h"
#include "game/battle/scene/Autoplayer.h"
#include "game/battle/scene/GameScene.h"
#include "game/battle/scene/SceneControls.h"
#include "game/core/GameConstants.h"
#include "game/data/LevelProgress.h"
#include "game/data/MapLevels.h"
#include "game/data/Stash.h"
#include "game/data/Store.h"
#include "game/popup/findNodeByName.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/ShopScene.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace {

// A player looks before touching: one touch outside the battle per this many seconds.
constexpr float pauseSeconds = 0.3f;
// A screen that offers nothing to do for this long stops the journey.
constexpr float stuckSeconds = 120;

// The first visible (and, for a widget, enabled) descendant of `root` named `name`, breadth-first.
engine::Node* findShown(engine::Node& root, const std::string& name) {
    // `root` itself is not tested. A hidden child is dropped with its whole subtree, while a
    // disabled widget is passed over as a match but still searched for shown descendants.
    std::deque<engine::Node*> queue{&root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        for (const auto& child : node->children()) {
            if (!child->isVisible()) {
                continue;
            }
            const auto* widget = dynamic_cast<const engine::Widget*>(child.get());
            if (child->name() == name && (widget == nullptr || widget->isEnabled())) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// The next level to play: the first open, unwon, ordinary level in the order of play. Galleries are
// left out while their screen does not exist (the map would open the menu instead).
std::string nextLevel() {
    // The list is built anew for each call, and an empty name tells onMap() that nothing is left
    // to play.
    const MapLevels map;
    for (const auto& group : map.groups) {
        for (const auto& [name, level] : group) {
            if (level.available && !level.complete && !level.isBonus) {
                return name;
            }
        }
    }
    return "";
}

} // namespace

JourneyAutoplayer::JourneyAutoplayer(std::ostream& out, int untilLevel, int lossLimit)
    : out_(out), goal_("level_" + std::to_string(untilLevel)), lossLimit_(lossLimit),
      clock_(std::make_shared<engine::FakeWallClock>(clockStart)) {
    // The clock is shared with the installer, and `clock_` keeps a handle so that advanceClock()
    // and answerPopup() can move it.
    engine::WallClock::install(clock_);
}

JourneyAutoplayer::~JourneyAutoplayer() {
    engine::WallClock::install(nullptr);
}

void JourneyAutoplayer::advanceClock(float dt) {
    clockSeconds_ += dt;
    // The clock takes whole seconds, so the fraction is carried over: three frames of 0.4 s add up
    // to 1.2, which moves the clock by 1 and leaves 0.2. Dropping the fraction would keep the
    // clock still at ordinary frame rates.
    const auto whole = static_cast<std::int64_t>(std::floor(clockSeconds_));
    clockSeconds_ -= static_cast<double>(whole);
    clock_->advance(whole);
}

void JourneyAutoplayer::step(float dt) {
    // Comes before the early returns, so game time also runs through scene transitions and after
    // the journey has finished.
    advanceClock(dt);
    if (finished_) {
        return;
    }
    engine::Stage& stage = engine::Stage::shared();
    engine::Scene* scene = stage.runningScene();
    if (stage.isInTransition() || scene == nullptr) {
        return;
    }
    // Battles are handled before the popup and pause logic below, because the Autoplayer needs
    // each frame and the game over is left by its own path in playBattle().
    if (auto* battle = dynamic_cast<GameScene*>(scene)) {
        playBattle(*battle, dt);
        return;
    }
    // The Autoplayer was built on the battle scene, so it goes as soon as another scene runs.
    // Clearing the pointer too makes the next battle start afresh even if its scene lands at the
    // same address.
    battle_.reset();
    battleScene_ = nullptr;
    // A drag needs its next move on each frame, so it comes before the pause check; its frames
    // count towards neither `idle_` nor `sinceAction_`.
    if (continueDrag()) {
        return;
    }
    if (scene != lastScene_) {
        lastScene_ = scene;
        idle_ = 0;
    }
    sinceAction_ += dt;
    idle_ += dt;
    // Touches do not reset `idle_`, only a change of scene does, so a screen that keeps taking
    // taps without leading anywhere still ends the journey.
    if (idle_ >= stuckSeconds) {
        finish("stuck: nothing came of " + std::to_string(static_cast<int>(stuckSeconds)) +
               " s of touches on one screen");
        return;
    }
    // The pause is tested first, so a popup is not answered before its time either. An answered
    // popup uses up the turn, and the screen behind it gets no touch in the same frame.
    if (sinceAction_ < pauseSeconds || answerPopup(*scene)) {
        return;
    }
    if (dynamic_cast<MainMenuScene*>(scene) != nullptr) {
        if (engine::Node* play = findShown(*scene, "btnPlay")) {
            tap(*play);
        }
    } else if (auto* map = dynamic_cast<MapScene*>(scene)) {
        onMap(*map);
    } else if (auto* shop = dynamic_cast<ShopScene*>(scene)) {
        onShop(*shop);
    }
}

// Popups: the reminder question is answered yes, the day's gift taken, anything else closed (the
// energy offer among them: energy is never bought; with none left the journey waits for the refill).
bool JourneyAutoplayer::answerPopup(engine::Scene& scene) {
    // Order decides when several controls are shown: the reminder's confirm button, then the gift,
    // then a close button. A reminder without a shown confirm button falls through to the other
    // two.
    engine::Node* reminder = findShown(scene, "SimplePopup");
    engine::Node* answer = reminder ? findShown(*reminder, "btnConfirm") : nullptr;
    answer = answer ? answer : findShown(scene, "btnGift");
    if (answer == nullptr) {
        answer = findShown(scene, "btnClose");
        Stash& stash = *GameCore::getInstance()->stash;
        // The wait applies just to closing the energy offer with less than one energy left; other
        // popups are closed without moving time. The clock jumps first and the stash checks the
        // elapsed time after it, since in the other order it would not see the jump.
        if (answer != nullptr && findShown(scene, "EnergyPopup") != nullptr && stash.energy < 1) {
            const auto wait = static_cast<std::int64_t>(TIME_COLLECT_ENERGY) * BEGIN_ENERGY;
            clock_->advance(wait);
            waitedSeconds_ += wait;
            stash.checkDifferenceTime();
        }
    }
    if (answer == nullptr) {
        return false;
    }
    tap(*answer);
    return true;
}

void JourneyAutoplayer::onMap(MapScene& map) {
    const Stash& stash = *GameCore::getInstance()->stash;
    const std::string level = nextLevel();
    if (level.empty()) {
        finish("no level left to play");
        return;
    }
    const bool canBuy = SpendingPolicy::cheapestStep(
                            GameCore::getInstance()->store->getCategoryItems(shopCategoryWeapons), stash.gold)
                            .has_value();
    // One shop trip per battle: without `shopVisited_`, a purchase that is affordable but cannot
    // be tapped would send the journey back and forth between map and shop.
    if (!shopVisited_ && (canBuy || SpendingPolicy::buysSuperAttacks(stash.gold))) {
        if (engine::Node* shop = findShown(map, "btnShop")) {
            shopVisited_ = true;
            tap(*shop);
            return;
        }
    }
    engine::Node* node = findNodeByName(&map, level);
    engine::Node* button = node ? findNodeByName(node, "btnLevel") : nullptr;
    auto* window = findNodeByName<engine::ScrollView>(&map, "scrollView");
    // Nothing is tapped when the level's node or the map's list is absent; the next turn tries
    // again, until the idle limit in step() ends it.
    if (button == nullptr || window == nullptr) {
        return;
    }
    const engine::Rect seen = window->worldBoundingBox();
    const engine::Vec2 target = centreOf(*button);
    // The tap goes to the button's centre, so that point has to lie inside the window, not just an
    // edge of the button.
    if (seen.contains(target)) {
        tap(*button);
        return;
    }
    // Off the map's window: drag the map a part of the way towards it, as a finger would.
    const engine::Vec2 middle = centreOf(*window);
    // Limiting the drag to 0.4 of the window from its middle keeps the finger inside it. In a
    // window 1000 wide, a button 900 right of the middle gives dx = -400, a drag to the left; once
    // it ends, a later turn measures again and drags further if needed.
    const float reach = seen.size.width * 0.4f;
    const float dx = std::clamp(middle.x - target.x, -reach, reach);
    const float dy = std::clamp(middle.y - target.y, -seen.size.height * 0.4f, seen.size.height * 0.4f);
    drag_ = {middle, {middle.x + dx, middle.y + dy}, 0};
    // The finger goes down here and stays down: continueDrag() sends the moves from the next frame
    // on and lifts it at the end.
    engine::Stage::shared().dispatchTouch(engine::TouchPhase::Began, middle);
    sinceAction_ = 0;
}

// A drag in progress moves one step per frame and then lifts the finger.
bool JourneyAutoplayer::continueDrag() {
    if (!drag_) {
        return false;
    }
    constexpr int steps = 12;
    ++drag_->step;
    // The cast keeps this from being an integer division, which would give 0 until the last step.
    // Step 3 of 12 is t = 0.25, and step 12 is t = 1, so the finger lifts exactly at `to`.
    const float t = static_cast<float>(drag_->step) / steps;
    const engine::Vec2 at{drag_->from.x + (drag_->to.x - drag_->from.x) * t,
                          drag_->from.y + (drag_->to.y - drag_->from.y) * t};
    engine::Stage& stage = engine::Stage::shared();
    stage.dispatchTouch(engine::TouchPhase::Moved, at);
    if (drag_->step >= steps) {
        stage.dispatchTouch(engine::TouchPhase::Ended, at);
        drag_.reset();
    }
    return true;
}

void JourneyAutoplayer::onShop(ShopScene& shop) {
    // Set here as well as in onMap(), so a visit that began some other way also counts as the one
    // trip.
    shopVisited_ = true;
    // The tutorial points at its row; the first purchase is the one it shows.
    if (engine::Node* arrow = findShown(shop, "arrow")) {
        if (engine::Node* buy = arrow->parent() ? findShown(*arrow->parent(), "btnBuy") : nullptr) {
            tap(*buy);
            return;
        }
    }
    // Each turn makes at most one purchase and returns, so the weapons are bought step by step
    // over several turns. When buyIn() reports none, the visit moves on to super attacks and
    // finally to the back button.
    if (!superAttackTab_ && buyIn(shop, shopCategoryWeapons)) {
        return;
    }
    if (SpendingPolicy::buysSuperAttacks(GameCore::getInstance()->stash->gold)) {
        if (!superAttackTab_) {
            if (engine::Node* tab = findShown(shop, "btnSa")) {
                // Remembers which list is showing, so the next turn buys from the super attacks
                // instead of tapping the tab again.
                superAttackTab_ = true;
                tap(*tab);
                return;
            }
        } else if (buyIn(shop, shopCategorySuperattack)) {
            return;
        }
    }
    // The next visit starts with the weapons again.
    superAttackTab_ = false;
    if (engine::Node* back = findShown(shop, "btnBack")) {
        tap(*back);
    }
}

// One purchase by the policy among the rows the list shows (its rows follow the store's listing).
bool JourneyAutoplayer::buyIn(ShopScene& shop, const std::string& category) {
    auto* list = findNodeByName<engine::ScrollView>(&shop, "scrollView");
    const Stash& stash = *GameCore::getInstance()->stash;
    // The policy names a row and a parameter from the store's listing; the rest of the method
    // turns these into a button on screen.
    const auto purchase =
        SpendingPolicy::cheapestStep(GameCore::getInstance()->store->getCategoryItems(category), stash.gold);
    if (list == nullptr || !purchase) {
        return false;
    }
    const auto& rows = list->innerContainer().children();
    // Guards the index below when the list shows fewer rows than the store's listing, for instance
    // while another category is on display.
    if (purchase->row >= static_cast<int>(rows.size())) {
        return false;
    }
    engine::Node* row = rows[static_cast<std::size_t>(purchase->row)].get();
    engine::Node* holder = nullptr;
    for (const char* name : purchase->param == 0 ? std::vector<const char*>{"progressLeft", "progressMiddle"}
                                                 : std::vector<const char*>{"progressRight"}) {
        // The first holder found wins: parameter 0 takes "progressLeft", or "progressMiddle" in a
        // row that lacks it, and other parameters take "progressRight".
        holder = holder ? holder : findNodeByName(row, name);
    }
    engine::Node* buy = holder ? findShown(*holder, "btnBuy") : nullptr;
    if (buy == nullptr || !list->worldBoundingBox().contains(centreOf(*buy))) {
        return false; // scrolled out of sight: the player would not see it
    }
    // A copy, because `stash` refers to the live object. Gold of 500 before the tap and 380 after
    // it adds 120 to the total; unchanged gold returns false, so onShop() goes on instead of
    // tapping the same button again.
    const int gold = stash.gold;
    tap(*buy);
    goldSpent_ += gold - stash.gold;
    return gold != stash.gold;
}

void JourneyAutoplayer::playBattle(GameScene& scene, float dt) {
    // Runs once per battle scene. Setting `lastScene_` here means the screen after the battle
    // differs from it and starts with a fresh idle time.
    if (battleScene_ != &scene) {
        battleScene_ = &scene;
        battle_ = std::make_unique<Autoplayer>(scene);
        reported_ = false;
        lastScene_ = &scene;
    }
    if (!battle_->isFinished()) {
        battle_->step(dt);
        if (scene.level().levelClock >= battleLimitSeconds) {
            finish(scene.level().info.name + " passed the battle time limit");
        }
        return;
    }
    battle_->step(dt); // lifts the finger
    engine::Node* map = findShown(scene, "btnMap");
    // Both the map button and the popup are required, so a map button shown elsewhere in the
    // battle does not count as the end.
    if (map == nullptr || findNodeByName(&scene, "GameOverPopup") == nullptr) {
        return; // the game over is still on its way
    }
    // The result is reported once, on the first frame the popup is complete. Resetting
    // `sinceAction_` then leaves the usual pause before the map button is tapped.
    if (!reported_) {
        reported_ = true;
        sinceAction_ = 0;
        reportBattle(scene);
        return;
    }
    sinceAction_ += dt;
    if (!finished_ && sinceAction_ >= pauseSeconds) {
        tap(*map);
    }
}

void JourneyAutoplayer::reportBattle(GameScene& scene) {
    const Level& level = scene.level();
    const bool won = scene.outcome().result() && scene.outcome().result()->won;
    int reward = 0;
    // The reward is read from the label as the player sees it; it is 0 if the label is absent or
    // its text does not start with a number.
    if (auto* score = findNodeByName<engine::TextLabel>(&scene, "labelScore")) {
        std::istringstream(score->text()) >> reward;
    }
    const Stash& stash = *GameCore::getInstance()->stash;
    ++battles_;
    wins_ += won;
    battleSeconds_ += level.levelClock;
    out_ << level.info.name << ": " << (won ? "won" : "lost") << ", " << std::fixed << std::setprecision(1)
         << level.levelClock << " s, reward " << reward << ", gold " << stash.gold << ", money "
         << stash.money << std::endl;
    shopVisited_ = false;
    // Counts losses of the same level in a row. Losing level A twice gives 1 then 2, a loss of B
    // starts again at 1, and a win sets 0. `lastLevel_` has to be updated after this line, or each
    // loss would look like a repeat.
    lossesInARow_ = won || level.info.name != lastLevel_ ? (won ? 0 : 1) : lossesInARow_ + 1;
    lastLevel_ = level.info.name;
    if (won && level.info.name == goal_) {
        wonTheGoal_ = true;
        finish(goal_ + " won");
    } else if (lossesInARow_ >= lossLimit_) {
        finish(level.info.name + " lost " + std::to_string(lossesInARow_) + " times in a row");
    }
}

void JourneyAutoplayer::tap(engine::Node& control) {
    // Taken once before the touches, so press and release land on the same point even if the
    // control moves when pressed.
    const engine::Vec2 at = centreOf(control);
    engine::Stage& stage = engine::Stage::shared();
    stage.dispatchTouch(engine::TouchPhase::Began, at);
    stage.dispatchTouch(engine::TouchPhase::Ended, at);
    sinceAction_ = 0;
}

// Closes the journey with totals read from the stash at this moment. The line is kept for
// summary() and written out, and `finished_` stops later steps from touching the game.
void JourneyAutoplayer::finish(const std::string& reason) {
    finished_ = true;
    const Stash& stash = *GameCore::getInstance()->stash;
    std::ostringstream line;
    line << "journey: " << reason << "; " << battles_ << " battles, " << wins_ << " won, " << std::fixed
         << std::setprecision(1) << battleSeconds_ << " battle s, waited " << waitedSeconds_
         << " s for energy, "
         << "gold spent " << goldSpent_ << ", gold " << stash.gold << ", money " << stash.money;
    summary_ = line.str();
    out_ << summary_ << std::endl;
}
