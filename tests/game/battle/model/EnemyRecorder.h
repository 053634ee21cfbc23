/*
 * Turns the signals of one enemy into plain data that a test can compare with expected values. The
 * constructor puts a lambda into the enemy's slots; position updates go to fields of their own, so
 * calls to update do not fill up the text log. The lambdas hold the recorder's address, so it must
 * stay where it was built, neither copied nor moved, for as long as the enemy may still signal.
 */
#pragma once

#include "game/battle/model/Enemy.h"

#include <functional>
#include <string>
#include <vector>

// Listens to every slot of an enemy and keeps what it heard, in order, as short text lines
// ("hp 60", "shots 3 pulemet shot"), plus the last completion callback it was handed.
struct EnemyRecorder {
    explicit EnemyRecorder(Enemy& enemy) {
        // Copied into the slots that log, because this local is gone once the constructor returns;
        // the copies still reach the recorder through this.
        auto line = [this](std::string text) { lines.push_back(std::move(text)); };
        enemy.onBossLanded = [line] { line("boss"); };
        enemy.onReinforcements = [line] { line("reinforcements"); };
        enemy.onPlaySound = [line](const std::string& sound, bool) { line("sound " + sound); };
        enemy.onEndSound = [line](const std::string& sound) { line("end sound " + sound); };
        enemy.onRespawn = [line](const std::string&, const std::string& animation) {
            line("respawn " + animation);
        };
        enemy.onPaused = [line](bool paused) { line(paused ? "paused" : "resumed"); };
        enemy.onDestroyed = [line](const std::string& animation) { line("destroyed " + animation); };
        enemy.onDetonationBomb = [line](engine::Vec2, const std::string& effect,
                                        const std::string& animation) {
            line("detonation " + effect + " " + animation);
        };
        enemy.onInitShots = [this, line](const std::vector<engine::Vec2>& points,
                                         const std::string& projectile, const std::string& animation) {
            lastShots = points;
            line("shots " + std::to_string(points.size()) + " " + projectile + " " + animation);
        };
        enemy.onDropBonus = [line](engine::Vec2, const std::string& hero) { line("bonus " + hero); };
        enemy.onUpdatePosition = [this](engine::Vec2 position, int drawOrder) {
            positions.push_back(position);
            lastDrawOrder = drawOrder;
        };
        enemy.onUpdateHp = [line](int percent) { line("hp " + std::to_string(percent)); };
        enemy.onPlayAndPauseAnimation = [line](int track, const std::string& animation, bool) {
            line("play and pause " + std::to_string(track) + " " + animation);
        };
        enemy.onPlayAnimationCallback = [this, line](int track, const std::string& animation, bool,
                                                     std::function<void()> completion) {
            // Needs this-> because the parameter of the same name hides the member. A newer
            // callback replaces one that has not run yet.
            this->completion = std::move(completion);
            line("play with callback " + std::to_string(track) + " " + animation);
        };
        enemy.onPlayAnimation = [line](int track, const std::string& animation, bool) {
            line("play " + std::to_string(track) + " " + animation);
        };
        enemy.onAddAnimationToStack = [line](int track, const std::string& animation, bool) {
            line("stack " + std::to_string(track) + " " + animation);
        };
        enemy.onClearAnimation = [line](int track) { line("clear " + std::to_string(track)); };
        enemy.onSetupPoseAnimation = [line] { line("setup pose"); };
        enemy.onChangeBoxPosition = [line](engine::Vec2 offset) {
            // The cast cuts off the fraction, so 220 is logged as "220"; to_string on the float
            // would write "220.000000".
            line("box " + std::to_string(static_cast<int>(offset.x)) + " " +
                 std::to_string(static_cast<int>(offset.y)));
        };
    }

    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : lines) {
            // Adds 1 when the whole line is equal: "shots 3 pulemet shot2" does not count for
            // "shots 3 pulemet shot".
            n += l == text;
        }
        return n;
    }
    bool heard(const std::string& text) const { return count(text) > 0; }
    // The lines heard from now on only.
    void clear() {
        // The pending completion, lastShots and lastDrawOrder are kept, so a test may clear the
        // log between an animation's start and its end.
        lines.clear();
        positions.clear();
    }
    // Runs the last completion callback, as the scene does when the animation ends.
    void completeAnimation() {
        // Taken out and reset before the call, since the callback may start another animation and
        // store a new completion, which a later reset would wipe out. A second call with nothing
        // new stored does nothing.
        auto done = std::move(completion);
        completion = nullptr;
        if (done) {
            done();
        }
    }

    std::vector<std::string> lines;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Vec2> lastShots;
    int lastDrawOrder = 0;
    std::function<void()> completion;
};
