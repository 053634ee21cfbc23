/*
 * Fires bursts of single shots for one bullet and runs a rage with a wind-up. initShot raises the
 * first shot and, for weapon 0, schedules continueBurst for the rest. beginSA waits out the
 * wind-up, then starts the base class countdown, which raises the waves and ends in endSA.
 */
#include "game/battle/model/CharacterArsus.h"

#include "engine/base/Scheduler.h"

const Character::AnimationTable CharacterArsus::animationTable{
    {"Pulemet_atack", "atac_bazuka", "atack_ognemet_3"},
    {"Pulemet_idle", "idle_bazuka", "idle_ognemet"},
    {"death_Pulemet", "death_bazuka", "death_ognemet"},
};
const char* const CharacterArsus::burstKey = "updateWeaponShoot";

CharacterArsus::CharacterArsus(const characterInfoStruct& info) : Character(info, animationTable) {}

std::vector<std::string> CharacterArsus::animationNames() {
    return namesOf(animationTable, {"rage"});
}

void CharacterArsus::initShot(engine::Vec2 point) {
    if (!spendBullet() || inSuperAttack) {
        return;
    }
    auto& scheduler = engine::Scheduler::main();
    // A new shot cuts off an unfinished burst, whose remaining shots are lost.
    scheduler.unschedule(burstKey, this);
    burstCount = 0;
    raiseShots({scatterPoint(point)});
    if (weaponIndex == 0) {
        burstCount = 1;
        // The aim is captured by value, so the whole burst keeps the point it started with.
        scheduler.schedule(burstKey, this, burstInterval, [hero = weak_from_this(), point](float) {
            if (auto self = hero.lock()) {
                static_cast<CharacterArsus&>(*self).continueBurst(point);
            }
        });
    }
    beginRecharge();
}

void CharacterArsus::continueBurst(engine::Vec2 aim) {
    // With bulletsInShot at 3, initShot fires once, two ticks fire the rest, and the third tick
    // ends the burst and restores the pose.
    if (burstCount >= weapon.bulletsInShot) { // at least one shot, even for a weapon that names none
        engine::Scheduler::main().unschedule(burstKey, this);
        burstCount = 0;
        onClearAnimation(1);
        onSetupPoseAnimation();
        return;
    }
    raiseShots({scatterPoint(aim)});
    burstCount += 1;
}

void CharacterArsus::beginSA() {
    // Set before the wind-up, so he cannot fire for the whole 2.6 s.
    inSuperAttack = true;
    onBeginSuperAttack();
    onPlayAnimationCallback(0, "rage", false, keepingAlive([this] { onSetupPoseAnimation(); }));
    onSetupPoseAnimation();
    onAddAnimationToStack(0, idleAnimations[weaponIndex], true);
    startCountdown(windUpSeconds, [this] { runSuperAttackCountdown(superAttackSeconds, true); });
}

void CharacterArsus::endSA() {
    inSuperAttack = false;
    // Forgets the last quarter, so the next rage starts its waves afresh.
    lastCastPercent = -1;
    onEndSuperAttack();
}

// Integer division rounds the half down: during the rage a hit of 7 costs 3 and a hit of 1 costs
// nothing.
void CharacterArsus::obtainDamage(int damage) {
    // His rage halves what he takes; a dead hero cannot spend bullets, so the fire stops by itself.
    if (loseHp(inSuperAttack ? damage / 2 : damage)) {
        dead = true;
        onDestroyed(deathAnimations[weaponIndex]);
    }
}

void CharacterArsus::addBulletInHolder() {
    bullets = weapon.holder;
    onUpdateHolder(weapon.holder, info.weapons[weaponIndex].holder - weapon.holder);
}
