/*
 * Prepares hero tests and records what a hero raises. The fixture puts a temporary settings store
 * and the game core in place and builds hero records; a test creates its hero from one, attaches a
 * HeroRecorder and then compares the collected lines. The recorder takes over the hero's
 * callbacks, so it must be attached before the events of interest.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/base/TemporarySettingsStore.h"
#include "game/app/GameCore.h"
#include "game/battle/model/Character.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A fresh settings store (the shop's bonuses and the stash live there), the game core on the shipped
// catalogs, and a seeded 48-bit generator for the scatter.
class HeroTest : public ::testing::Test {
protected:
    // The settings member is constructed before SetUp runs, so the temporary store already exists
    // when the core is asked for here.
    void SetUp() override {
        engine::Rand48::shared().seed(11);
        GameCore::getInstance();
    }

    static characterInfoStruct heroRecord(const std::string& name, int holder = 10, float rechargeTime = 2,
                                          int bulletsInShot = 1, float delayShot = 0.3f) {
        characterWeapons weapon;
        weapon.name = "gun";
        weapon.damage = 7;
        weapon.holder = holder;
        weapon.rechargeTime = rechargeTime;
        weapon.bulletsInShot = bulletsInShot;
        weapon.circleScaterWidth = 60;
        weapon.circleScaterHeight = 40;
        weapon.delayShot = delayShot;
        characterInfoStruct info;
        info.name = name;
        info.typeDamage = "fire";
        info.hp = 100;
        info.saValueToUsing = 50;
        // Two equal weapons, so the figures passed in hold whichever entry is used.
        info.weapons = {weapon, weapon};
        return info;
    }

    // The key is joined without separators, so item and parameter must be spelled exactly as the
    // reader of the setting joins them. Call it before the code that reads the value.
    void setShopValue(const std::string& item, const std::string& parameter, int value) {
        settings.store().setInt("shop_item_value" + item + parameter, value);
    }

    engine::TemporarySettingsStore settings;
};

// What a hero raised, in order, as short lines ("holder 90 2", "shots 3 gun attack").
struct HeroRecorder {
    // The callbacks hold a pointer to this recorder, so it must stay at its address and outlive
    // every event the hero may still raise.
    explicit HeroRecorder(Character& hero) {
        auto line = [this](std::string text) { lines.push_back(std::move(text)); };
        hero.onBeginSuperAttack = [line] { line("begin"); };
        hero.onCastingSuperAttack = [line] { line("cast"); };
        hero.onEndSuperAttack = [line] { line("end"); };
        hero.onUpdateHp = [line](int percent) { line("hp " + std::to_string(percent)); };
        hero.onDestroyed = [line](const std::string& animation) { line("destroyed " + animation); };
        // The line carries only the number of points; the points themselves go to volleys, in the
        // same order.
        hero.onInitShots = [this, line](const std::vector<engine::Vec2>& points, const std::string& weapon,
                                        const std::string& animation) {
            volleys.push_back(points);
            line("shots " + std::to_string(points.size()) + " " + weapon + " " + animation);
        };
        hero.onUpdateProgressSuperAttack = [line](int items) { line("items " + std::to_string(items)); };
        hero.onUpdateHolder = [line](int value, int bar) {
            line("holder " + std::to_string(value) + " " + std::to_string(bar));
        };
        hero.onPlayAnimation = [line](int track, const std::string& animation, bool) {
            line("play " + std::to_string(track) + " " + animation);
        };
        // The completion is kept, not run: the test decides when the animation ends by calling it.
        // A later animation with a callback replaces one not yet called.
        hero.onPlayAnimationCallback = [this, line](int track, const std::string& animation, bool,
                                                    std::function<void()> done) {
            completion = std::move(done);
            line("play with callback " + std::to_string(track) + " " + animation);
        };
        hero.onClearAnimation = [line](int track) { line("clear " + std::to_string(track)); };
        hero.onAddAnimationToStack = [line](int track, const std::string& animation, bool) {
            line("stack " + std::to_string(track) + " " + animation);
        };
        hero.onSetupPoseAnimation = [line] { line("setup pose"); };
    }

    // Counts whole lines only: "holder 90" does not match "holder 90 2".
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : lines) {
            n += l == text;
        }
        return n;
    }
    // Compares just the first characters, so "play" also counts the "play with callback" lines.
    int startingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : lines) {
            n += l.compare(0, prefix.size(), prefix) == 0;
        }
        return n;
    }

    std::vector<std::string> lines;
    std::vector<std::vector<engine::Vec2>> volleys;
    std::function<void()> completion;
};
