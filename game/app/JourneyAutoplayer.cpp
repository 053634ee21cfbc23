/*
 * Drives the game frame by frame according to the scene the stage is showing. A step moves the
 * journey's clock, then either runs the player of a battle or gallery until its result shows, or
 * answers a popup, or acts on the menu, map or shop. Touches go to the Stage through tap, or
 * through dragTowards, whose drag continueDrag carries on over the following steps. sinceAction_
 * spaces the touches out, while playedScene_ and lastScene_ tell a new scene from the one already
 * handled. Once finish has written the summary, a step moves only the clock.
 */
#include "game/app/JourneyAutoplayer.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"
#include "game/app/GameCore.h"
#include "game/app/SpendingPolicy.h"
#include "game/battle/model/Character.h"
#include "game/battle/model/Level.h"
#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/Autoplayer.h"
#include "game/battle/scene/BonusAutoplayer.h"
#include "game/battle/scene/BonusGameScene.h"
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
    // The root itself is not tested, only what lies below it. The queue gives the shallowest
    // match, and among equals the one listed first.
    std::deque<engine::Node*> queue{&root};
    while (!queue.empty()) {
        engine::Node* node = queue.front();
        queue.pop_front();
        for (const auto& child : node->children()) {
            // A hidden node is dropped with its whole subtree, so a visible button inside a closed
            // panel is not found.
            if (!child->isVisible()) {
                continue;
            }
            const auto* widget = dynamic_cast<const engine::Widget*>(child.get());
            // A disabled widget with the right name is passed over but still queued, so its
            // children can match.
            if (child->name() == name && (widget == nullptr || widget->isEnabled())) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// The next level to play: the first open, unplayed level in the order of play, a gallery among them
// (each sorts right after the level that opens it).
std::string nextLevel() {
    // The map is built anew on each call, so nothing is cached here between battles. An empty name
    // means that no open, unplayed level is left.
    const MapLevels map;
    for (const auto& group : map.groups) {
        for (const auto& [name, level] : group) {
            if (level.available && !level.complete) {
                return name;
            }
        }
    }
    return "";
}

// The heroes' hit points left, as a share of their whole.
int hitPointsLeftPercent(const Level& level) {
    // A fallen hero counts as 0 rather than below it: heroes at 50 of 100 and -10 of 100 give 50
    // of 200, so 25. With no hit points at all the share is 0, which avoids a division by zero.
    long left = 0;
    long whole = 0;
    for (const auto& [name, hero] : level.characters) {
        left += std::max(0, hero->hp);
        whole += std::max(0, hero->info.hp);
    }
    return whole > 0 ? static_cast<int>(left * 100 / whole) : 0;
}

} // namespace

// The goal is compared by level name, so 60 becomes "level_60". The fake clock is installed for
// the whole process and stays there as long as this object lives.
JourneyAutoplayer::JourneyAutoplayer(std::ostream& out, int untilLevel, int lossLimit)
    : out_(out), goal_("level_" + std::to_string(untilLevel)), lossLimit_(lossLimit),
      clock_(std::make_shared<engine::FakeWallClock>(clockStart)) {
    engine::WallClock::install(clock_);
}

// Takes the journey's clock out again, so the process does not go on with a clock that nobody
// moves.
JourneyAutoplayer::~JourneyAutoplayer() {
    engine::WallClock::install(nullptr);
}

// The clock takes whole seconds only, so the fraction is carried over. Three frames of 0.4 s add
// up to 1.2: the clock moves by 1 and 0.2 stays for the next frame. Without the carry, frames
// shorter than a second would never move it.
void JourneyAutoplayer::advanceClock(float dt) {
    clockSeconds_ += dt;
    const auto whole = static_cast<std::int64_t>(std::floor(clockSeconds_));
    clockSeconds_ -= static_cast<double>(whole);
    clock_->advance(whole);
}

void JourneyAutoplayer::step(float dt) {
    // The clock runs before any early return, so time also passes during transitions and after the
    // journey has finished.
    advanceClock(dt);
    if (finished_) {
        return;
    }
    engine::Stage& stage = engine::Stage::shared();
    engine::Scene* scene = stage.runningScene();
    if (stage.isInTransition() || scene == nullptr) {
        return;
    }
    if (auto* battle = dynamic_cast<GameScene*>(scene)) {
        // The player must exist before playToGameOver, which uses it unchecked. That method then
        // records the scene in playedScene_, so the player is built once per battle.
        if (playedScene_ != scene) {
            player_ = std::make_unique<Autoplayer>(*battle);
        }
        switch (playToGameOver(*scene, battle->level(), dt)) {
        case Phase::Over:
            reportBattle(*battle);
            break;
        case Phase::Leaving:
            leaveBattle(*battle);
            break;
        case Phase::Playing:
            break;
        }
        return;
    }
    // A gallery whose level is not there yet falls through to the code for the other screens, and
    // gets its player on a later step.
    if (auto* gallery = dynamic_cast<BonusGameScene*>(scene); gallery && gallery->levelManager->level) {
        if (playedScene_ != scene) {
            player_ = std::make_unique<BonusAutoplayer>(*gallery);
        }
        const Level& level = *gallery->levelManager->level;
        switch (playToGameOver(*scene, level, dt)) {
        case Phase::Over:
            reportGallery(*gallery, level);
            break;
        case Phase::Leaving:
            if (engine::Node* map = findShown(*scene, "btnMap")) {
                tap(*map);
            }
            break;
        case Phase::Playing:
            break;
        }
        return;
    }
    // Outside a battle or gallery the player is dropped and the scene forgotten, so the next one
    // starts with a new player even if its scene gets the same address.
    player_.reset();
    playedScene_ = nullptr;
    // A drag owns the touch until it ends, so nothing else may tap meanwhile. Neither timer below
    // runs during it.
    if (continueDrag()) {
        return;
    }
    // playToGameOver sets lastScene_ too, so coming back to the map from a battle starts the count
    // afresh.
    if (scene != lastScene_) {
        lastScene_ = scene;
        idle_ = 0;
    }
    sinceAction_ += dt;
    idle_ += dt;
    // A touch does not reset idle_, only a change of scene does. A screen that keeps swallowing
    // taps therefore ends the journey as well.
    if (idle_ >= stuckSeconds) {
        finish("stuck: nothing came of " + std::to_string(static_cast<int>(stuckSeconds)) +
               " s of touches on one screen");
        return;
    }
    // The pause is tested first because answerPopup itself taps. A popup is answered before the
    // screen beneath it gets a touch.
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
    // The confirm button is looked for inside the reminder popup only, while the gift and close
    // buttons may be anywhere in the scene. The order sets the priority: confirm, gift, close.
    engine::Node* reminder = findShown(scene, "SimplePopup");
    engine::Node* answer = reminder ? findShown(*reminder, "btnConfirm") : nullptr;
    answer = answer ? answer : findShown(scene, "btnGift");
    if (answer == nullptr) {
        answer = findShown(scene, "btnClose");
        Stash& stash = *GameCore::getInstance()->stash;
        // Time is skipped only when the energy popup can be closed and no energy is left; with 1
        // or more it is just closed.
        if (answer != nullptr && findShown(scene, "EnergyPopup") != nullptr && stash.energy < 1) {
            // The wait is the time for one unit multiplied by the starting amount, widened to 64
            // bits before the multiplication. The clock has to move before the stash checks the
            // time, or it would see no time gone by.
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
    const std::string level = nextLevel();
    // An empty name also ends the journey when the goal was never won, so reachedTheEnd stays
    // false here.
    if (level.empty()) {
        finish("no level left to play");
        return;
    }
    // The shop comes before the next battle, once per battle or gallery. The flag is set before
    // the tap, so a shop that still has something to sell cannot draw the journey back in a loop.
    if (!shopVisited_ && shopWantsToBuy()) {
        if (engine::Node* shop = findShown(map, "btnShop")) {
            shopVisited_ = true;
            tap(*shop);
            return;
        }
    }
    engine::Node* node = findNodeByName(&map, level);
    engine::Node* button = node ? findNodeByName(node, "btnLevel") : nullptr;
    auto* window = findNodeByName<engine::ScrollView>(&map, "scrollView");
    // With no button or window found nothing is touched. The next step tries again, until the
    // limit for one screen runs out.
    if (button == nullptr || window == nullptr) {
        return;
    }
    const engine::Rect seen = window->worldBoundingBox();
    const engine::Vec2 target = centreOf(*button);
    // A tap reaches only a point on the screen, so the button's centre must lie within the map's
    // window. Otherwise the map is dragged and looked at again after the pause.
    if (seen.contains(target)) {
        enteredByNext_ = false;
        tap(*button);
        return;
    }
    dragTowards(*window, target); // off the map's window
}

// Drags the window's content a part of the way towards `target`, as a finger would.
void JourneyAutoplayer::dragTowards(const engine::ScrollView& window, engine::Vec2 target) {
    // The finger moves opposite to the target's offset, and at most 40% of the window each way, so
    // it stays inside. In a window 1000 wide with its middle at 500, a target at 1300 asks for
    // -800, is held to -400, and the finger goes from 500 to 100. Farther targets take several
    // drags.
    const engine::Rect seen = window.worldBoundingBox();
    const engine::Vec2 middle = centreOf(window);
    const float dx = std::clamp(middle.x - target.x, -seen.size.width * 0.4f, seen.size.width * 0.4f);
    const float dy = std::clamp(middle.y - target.y, -seen.size.height * 0.4f, seen.size.height * 0.4f);
    drag_ = {middle, {middle.x + dx, middle.y + dy}, 0};
    // Only the start of the touch is sent here; continueDrag must send the moves and the end.
    engine::Stage::shared().dispatchTouch(engine::TouchPhase::Began, middle);
    sinceAction_ = 0;
}

// A drag in progress moves one step per frame and then lifts the finger.
bool JourneyAutoplayer::continueDrag() {
    if (!drag_) {
        return false;
    }
    constexpr int steps = 12;
    // Counting up before dividing makes the first move 1/12 of the way and the last exactly the
    // end point. On a drag from 500 to 100, step 3 gives 0.25 and so 400.
    ++drag_->step;
    const float t = static_cast<float>(drag_->step) / steps;
    const engine::Vec2 at{drag_->from.x + (drag_->to.x - drag_->from.x) * t,
                          drag_->from.y + (drag_->to.y - drag_->from.y) * t};
    engine::Stage& stage = engine::Stage::shared();
    stage.dispatchTouch(engine::TouchPhase::Moved, at);
    // The finger lifts where the last move left it. Clearing drag_ hands the touch back to the
    // other moves.
    if (drag_->step >= steps) {
        stage.dispatchTouch(engine::TouchPhase::Ended, at);
        drag_.reset();
    }
    return true;
}

void JourneyAutoplayer::onShop(ShopScene& shop) {
    // Also set here because the shop can be reached other than through onMap, and the map should
    // not send the journey straight back.
    shopVisited_ = true;
    // The tutorial points at its row; the first purchase is the one it shows.
    if (engine::Node* arrow = findShown(shop, "arrow")) {
        if (engine::Node* buy = arrow->parent() ? findShown(*arrow->parent(), "btnBuy") : nullptr) {
            tap(*buy);
            return;
        }
    }
    // Weapons come first, and only while the other tab has not been opened. Each successful buy or
    // drag ends the step, so the list is judged anew after the pause.
    if (!superAttackTab_ && buyIn(shop, shopCategoryWeapons)) {
        return;
    }
    if (SpendingPolicy::buysSuperAttacks(GameCore::getInstance()->stash->gold)) {
        if (!superAttackTab_) {
            if (engine::Node* tab = findShown(shop, "btnSa")) {
                // The flag carries the open tab over to the next step, where buyIn looks at that
                // category. The tap and the purchase never share a step.
                superAttackTab_ = true;
                tap(*tab);
                return;
            }
        } else if (buyIn(shop, shopCategorySuperattack)) {
            return;
        }
    }
    // Nothing more to buy: the flag is cleared so that the next visit begins with the weapons
    // again.
    superAttackTab_ = false;
    if (engine::Node* back = findShown(shop, "btnBack")) {
        tap(*back);
    }
}

// The shop would take something now: an upgrade step is affordable in gold or in the money play
// earned, or the purse is rich enough for items.
bool JourneyAutoplayer::shopWantsToBuy() const {
    // Uses the same policy and the same limit on money as buyIn, so the map does not open the shop
    // for a purchase that buyIn would refuse to pay for.
    const Stash& stash = *GameCore::getInstance()->stash;
    return SpendingPolicy::buysSuperAttacks(stash.gold) ||
           SpendingPolicy::nextPurchase(GameCore::getInstance()->store->getCategoryItems(shopCategoryWeapons),
                                        stash.gold, earnedMoney_.spendable(stash.money))
               .has_value();
}

// One purchase by the policy among the list's rows (they follow the store's listing), or a drag of
// the list towards the row when it is out of sight.
bool JourneyAutoplayer::buyIn(ShopScene& shop, const std::string& category) {
    auto* list = findNodeByName<engine::ScrollView>(&shop, "scrollView");
    const Stash& stash = *GameCore::getInstance()->stash;
    const auto purchase =
        SpendingPolicy::nextPurchase(GameCore::getInstance()->store->getCategoryItems(category), stash.gold,
                                     earnedMoney_.spendable(stash.money));
    // False tells onShop to move on to the next tab or to leave; true means this step's touch is
    // used up.
    if (list == nullptr || !purchase) {
        return false;
    }
    const auto& rows = list->innerContainer().children();
    // The policy's row is an index into the store's listing, so it is checked against the rows
    // really on screen.
    if (purchase->row >= static_cast<int>(rows.size())) {
        return false;
    }
    engine::Node* row = rows[static_cast<std::size_t>(purchase->row)].get();
    engine::Node* holder = nullptr;
    // Parameter 0 has two possible holders, and the first one found is used; any other parameter
    // is bought in the right one.
    for (const char* name : purchase->param == 0 ? std::vector<const char*>{"progressLeft", "progressMiddle"}
                                                 : std::vector<const char*>{"progressRight"}) {
        holder = holder ? holder : findNodeByName(row, name);
    }
    engine::Node* buy = holder ? findShown(*holder, "btnBuy") : nullptr;
    if (buy == nullptr) {
        return false;
    }
    if (!list->worldBoundingBox().contains(centreOf(*buy))) {
        dragTowards(*list, centreOf(*buy)); // scrolled out of sight: bring its row into the list
        return true;
    }
    // The balances are read before the tap and compared after it, so what counts is what the shop
    // really took: 500 gold falling to 380 adds 120 to goldSpent_. If neither balance changed the
    // result is false, and onShop does not try the same row again.
    const int gold = stash.gold;
    const int money = stash.money;
    tap(*buy);
    goldSpent_ += gold - stash.gold;
    earnedMoney_.spent(money - stash.money);
    return gold != stash.gold || money != stash.money;
}

JourneyAutoplayer::Phase JourneyAutoplayer::playToGameOver(engine::Scene& scene, const Level& level,
                                                           float dt) {
    const Stash& stash = *GameCore::getInstance()->stash;
    // The first step on a scene notes the money held before play; the matching playEnds comes once
    // the result shows. Purchases lie outside that span.
    if (playedScene_ != &scene) {
        playedScene_ = &scene;
        reported_ = false;
        lastScene_ = &scene;
        earnedMoney_.playBegins(stash.money);
    }
    if (!player_->isFinished()) {
        player_->step(dt);
        // Uses the level's own clock, not the frame time, to stop a battle that never ends.
        if (level.levelClock >= battleLimitSeconds) {
            finish(level.info.name + " passed the battle time limit");
        }
        return Phase::Playing;
    }
    player_->step(dt); // lifts the finger
    // The popup alone is not enough: its map button must also be visible and enabled, since the
    // journey leaves by it.
    if (findShown(scene, "btnMap") == nullptr || findNodeByName(&scene, "GameOverPopup") == nullptr) {
        return Phase::Playing; // the result is still on its way
    }
    // Over is returned a single time per scene, so a battle is counted and printed once.
    if (!reported_) {
        reported_ = true;
        sinceAction_ = 0;
        earnedMoney_.playEnds(stash.money);
        return Phase::Over;
    }
    sinceAction_ += dt;
    // A tap sets sinceAction_ back to 0, so if the scene stays, Leaving comes again after each
    // pause and the button is tapped again.
    return !finished_ && sinceAction_ >= pauseSeconds ? Phase::Leaving : Phase::Playing;
}

void JourneyAutoplayer::reportBattle(GameScene& scene) {
    const Level& level = scene.level();
    // A battle without a result counts as lost.
    const bool won = scene.outcome().result() && scene.outcome().result()->won;
    int reward = 0;
    // The reward is read from the label on screen; a missing label or text that does not start
    // with a number leaves 0.
    if (auto* score = findNodeByName<engine::TextLabel>(&scene, "labelScore")) {
        std::istringstream(score->text()) >> reward;
    }
    const Stash& stash = *GameCore::getInstance()->stash;
    ++battles_;
    wins_ += won;
    byNext_ += enteredByNext_;
    battleSeconds_ += level.levelClock;
    out_ << level.info.name << ": " << (won ? "won" : "lost") << ", " << std::fixed << std::setprecision(1)
         << level.levelClock << " s, waves " << level.waveIndex << "/" << level.info.waves.size()
         << ", hp left " << hitPointsLeftPercent(level) << "%, reward " << reward << ", gold " << stash.gold
         << ", money " << stash.money << ", via " << (enteredByNext_ ? "next" : "map") << ", shop asks "
         << SpendingPolicy::goldAskedFor(
                GameCore::getInstance()->store->getCategoryItems(shopCategoryWeapons))
         << std::endl;
    // The battle may have paid for something, so the shop may be visited again.
    shopVisited_ = false;
    // A win gives 0, a first loss on a level 1, and a further loss on the same level one more.
    // Losing one level, then another, then the first again therefore stays at 1. lastLevel_ must
    // be updated after this line.
    lossesInARow_ = won || level.info.name != lastLevel_ ? (won ? 0 : 1) : lossesInARow_ + 1;
    lastLevel_ = level.info.name;
    if (won && level.info.name == goal_) {
        wonTheGoal_ = true;
        finish(goal_ + " won");
    } else if (lossesInARow_ >= lossLimit_) {
        finish(level.info.name + " lost " + std::to_string(lossesInARow_) + " times in a row");
    }
}

// A win goes on by "Next" when that is the level the journey would start from the map and the shop
// (or its tutorial) has nothing to do; anything else goes back to the map.
void JourneyAutoplayer::leaveBattle(GameScene& scene) {
    const Level& level = scene.level();
    const bool won = scene.outcome().result() && scene.outcome().result()->won;
    engine::Node* next = findShown(scene, "btnNext");
    // getNextLevel follows the level just played, while nextLevel gives the first one unplayed.
    // They differ when, for example, an older level was replayed or a gallery has opened, and then
    // the map is the way on.
    if (won && next != nullptr && !scene.openShopAfterGameOver && !shopWantsToBuy() &&
        MapLevels().getNextLevel(level.info.number).name == nextLevel()) {
        // Remembered until the next battle is reported; a tap on a level in onMap clears it.
        enteredByNext_ = true;
        tap(*next);
    } else if (engine::Node* map = findShown(scene, "btnMap")) {
        tap(*map);
    }
}

void JourneyAutoplayer::reportGallery(const BonusGameScene& scene, const Level& level) {
    const Stash& stash = *GameCore::getInstance()->stash;
    // A gallery leaves the loss count and lastLevel_ alone, so losses of one level before and
    // after it still count as in a row.
    ++galleries_;
    gallerySeconds_ += level.levelClock;
    out_ << level.info.name << ": gallery, " << std::fixed << std::setprecision(1) << level.levelClock
         << " s, collected " << scene.collected << " money, gold " << stash.gold << ", money " << stash.money
         << std::endl;
    shopVisited_ = false;
}

void JourneyAutoplayer::tap(engine::Node& control) {
    // The stage gets a point, not the node, so callers with scrolling content check first that the
    // point is in view. Both phases are sent within one step, and the pause starts anew.
    const engine::Vec2 at = centreOf(control);
    engine::Stage& stage = engine::Stage::shared();
    stage.dispatchTouch(engine::TouchPhase::Began, at);
    stage.dispatchTouch(engine::TouchPhase::Ended, at);
    sinceAction_ = 0;
}

void JourneyAutoplayer::finish(const std::string& reason) {
    finished_ = true;
    const Stash& stash = *GameCore::getInstance()->stash;
    // The line is built apart from out_ so that summary() can return the same text that is
    // printed.
    std::ostringstream line;
    line << "journey: " << reason << "; " << battles_ << " battles, " << wins_ << " won, " << galleries_
         << " galleries, " << std::fixed << std::setprecision(1) << battleSeconds_ << " battle s, "
         << gallerySeconds_ << " gallery s, " << battles_ - byNext_ << " started from the map, " << byNext_
         << " by next, waited " << waitedSeconds_ << " s for energy, gold spent " << goldSpent_
         << ", money earned " << earnedMoney_.earned() << ", money spent " << earnedMoney_.spentSoFar()
         << ", gold " << stash.gold << ", money " << stash.money;
    summary_ = line.str();
    out_ << summary_ << std::endl;
}
