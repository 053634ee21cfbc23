/*
 * Swaps a health bar's fill picture and puts a damage-type mark at its left when the colour-safe
 * palette is on, and leaves the bar untouched when it is off. Hero, enemy and boss bars share one
 * private dressing step and differ only in the picture passed to it. The list of pictures is built
 * from the same constants, so a picture added to the dressing has to be added there too.
 */
#include "game/battle/scene/BattlePalette.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "game/core/AccessibilitySettings.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::array<const char*, 4> damageTypes = {"bullet", "blade", "stone", "water"};
// The mark beside a bar: at least this many points, or a little taller than a thick bar.
constexpr float smallestMark = 22;
constexpr float markOverBar = 1.3f;
constexpr const char* heroBarPicture = "Interface/UI/bar_fill_safe_hero.png";
constexpr const char* enemyBarPicture = "Interface/UI/bar_small_fill_safe_enemy.png";
constexpr const char* bossBarPicture = "Interface/UI/bar_fill_safe_enemy.png";

} // namespace

void BattlePalette::dressHeroBar(engine::LoadingBar& bar, const std::string& damageType) {
    dress(bar, heroBarPicture, damageType);
}

void BattlePalette::dressEnemyBar(engine::LoadingBar& bar, const std::string& damageType, bool boss) {
    dress(bar, boss ? bossBarPicture : enemyBarPicture, damageType);
}

std::vector<std::string> BattlePalette::pictures() {
    if (!AccessibilitySettings::colourSafePalette()) {
        return {};
    }
    std::vector<std::string> pictures{heroBarPicture, enemyBarPicture, bossBarPicture};
    for (const char* type : damageTypes) {
        pictures.push_back(markPicture(type));
    }
    return pictures;
}

std::string BattlePalette::markPicture(const std::string& damageType) {
    const bool known = std::find(damageTypes.begin(), damageTypes.end(), damageType) != damageTypes.end();
    return known ? "Interface/UI/Battle/type_" + damageType + ".png" : "";
}

void BattlePalette::dress(engine::LoadingBar& bar, const std::string& picture,
                          const std::string& damageType) {
    if (!AccessibilitySettings::colourSafePalette()) {
        return;
    }
    const engine::Size size = bar.contentSize(); // a new picture would bring its own size
    bar.setPicture(picture);
    bar.setContentSize(size);
    // A bar dressed before still has its mark as a named child, so dressing it again changes that
    // mark instead of stacking a second one. An unknown type adds no mark.
    const std::string mark = markPicture(damageType);
    auto* shown = dynamic_cast<engine::Sprite*>(bar.childByName(markName));
    if (shown == nullptr && !mark.empty()) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->setName(markName);
        sprite->setAnchorPoint({0.5f, 0.5f});
        shown = bar.addChild(std::move(sprite));
    }
    if (shown == nullptr) {
        return;
    }
    shown->setPicture(mark);
    // A bar 10 high gets the smallest mark, 22, centred at x = -13.2, which leaves a gap of 2.2
    // before the bar; a bar 30 high gets a mark of 39.
    const float side = std::max(smallestMark, bar.contentSize().height * markOverBar);
    shown->setContentSize({side, side});
    shown->setPosition(-side * 0.6f, bar.contentSize().height * 0.5f);
}
