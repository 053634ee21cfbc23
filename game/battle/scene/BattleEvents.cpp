/*
 * Routes what the battle model raises to the part of the scene that shows it: views for skeletons
 * and animations, shots for attacks and deaths, the HUD for bars, bonuses and super attacks,
 * arrows for training, and the outcome for the end of a level. One list pairs the manager's events
 * with their handlers, and both connect and disconnect walk it, differing only in what they store
 * in the event. A static pointer remembers which scene connected last, so that disconnect acts for
 * that scene alone.
 */
#include "game/battle/scene/BattleEvents.h"

#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/media/SoundHelper.h"

namespace {

// The battle scene's handler for each level-manager event, in one list: connecting installs them,
// disconnecting replaces each with one that does nothing.
template <class Apply> void forEachSceneEvent(GameScene& scene, LevelManager& m, Apply apply) {
    // The handlers stay in the manager long after this function returns, so they capture plain
    // pointers by value instead of references to locals. The pointers lead into the scene and own
    // nothing, so the scene has to be disconnected before it is destroyed. An event added to this
    // list is covered by both connecting and disconnecting.
    GameScene* s = &scene;
    BattleViews* views = &scene.views();
    BattleShots* shots = &scene.shots();
    BattleHud* hud = &scene.hud();
    TrainingArrows* arrows = &scene.arrows();
    BattleOutcome* outcome = &scene.outcome();
    using Points = std::vector<engine::Vec2>;
    using Completion = std::function<void()>;

    apply(m.onInitCharacter, [views](const std::string& hero, const std::string& animation) {
        views->initCharacter(hero, animation);
    });
    // The HUD needs just the percentage; the event's first number is dropped.
    apply(m.onProgressLevel, [hud](int, int percent) { hud->progressLevel(percent); });
    apply(m.onRespawnEnemy, [views](long id, const std::string& kind, const std::string& animation) {
        views->respawnEnemy(id, kind, animation);
    });
    apply(m.onUpdateEnemyPosition,
          [views](long id, engine::Vec2 point, int z) { views->updateEnemyPosition(id, point, z); });
    apply(m.onDropBonus, [hud](engine::Vec2 point, const std::string& name) { hud->dropBonus(point, name); });
    apply(m.onUpdateHpEnemy, [views](long id, int percent) { views->updateHpEnemy(id, percent); });
    // Deaths go to the shots part, not to the views, for enemies here and for heroes below.
    apply(m.onDestroyEnemy,
          [shots](long id, const std::string& animation) { shots->destroyEnemy(id, animation); });
    apply(m.onLevelComplete, [outcome] { outcome->onLevelComplete(); });
    apply(m.onLevelCompleteShowShop, [outcome] { outcome->onLevelCompleteShowShop(); });
    apply(m.onShowPopupSuperAttack, [hud] { hud->showPopupSuperAttack(); });
    apply(m.onUpdateProgressSuperAttack,
          [hud](const std::string& hero, int count) { hud->updateProgressSuperAttack(hero, count); });
    apply(m.onSuperAttackReady, [hud](const std::string& hero) { hud->superAttackReady(hero); });
    apply(m.onUpdateHpCharacter,
          [hud](const std::string& hero, int percent) { hud->updateHpCharacter(hero, percent); });
    apply(m.onDestroyedCharacter, [shots](const std::string& hero, const std::string& animation) {
        shots->destroyedCharacter(hero, animation);
    });
    apply(m.onAllCharactersDestroyed, [outcome] { outcome->onAllCharactersDestroyed(); });
    apply(m.onInitShotsCharacter, [shots](const std::string& hero, const Points& targets,
                                          const std::string& weapon, const std::string& animation) {
        shots->initShotsCharacter(hero, targets, weapon, animation);
    });
    apply(m.onInitShotsEnemy,
          [shots](long id, const Points& targets, const std::string& shot, const std::string& animation) {
              shots->initShotsEnemy(id, targets, shot, animation);
          });
    apply(m.onUpdateHolderCharacter, [hud](const std::string& hero, int value, int mode) {
        hud->updateHolderCharacter(hero, value, mode);
    });
    apply(m.onBeginSuperAttack, [hud](const std::string& hero) { hud->beginSuperAttack(hero); });
    apply(m.onEndSuperAttack, [hud](const std::string& hero) { hud->endSuperAttack(hero); });
    apply(m.onPlayAnimationEnemy, [views](long id, int track, const std::string& name, bool loop) {
        views->playAnimationEnemy(id, track, name, loop);
    });
    // The completion callback arrives by value and is moved on, so the views receive it without
    // another copy of the std::function.
    apply(m.onPlayAnimationEnemyCallback,
          [views](long id, int track, const std::string& name, bool loop, Completion callback) {
              views->playAnimationEnemyCallback(id, track, name, loop, std::move(callback));
          });
    apply(m.onPlayAndPauseAnimationEnemy, [views](long id, int track, const std::string& name, bool loop) {
        views->playAndPauseAnimationEnemy(id, track, name, loop);
    });
    apply(m.onAddAnimationEnemyToStack, [views](long id, int track, const std::string& name, bool loop) {
        views->addAnimationEnemyToStack(id, track, name, loop);
    });
    apply(m.onHitByEnemy, [shots](const std::string& hero, long id) { shots->hitByEnemy(hero, id); });
    apply(m.onHealCharacter, [hud](const std::string& hero) { hud->healCharacter(hero); });
    apply(m.onPlayAnimationCharacter,
          [views](const std::string& hero, int track, const std::string& name, bool loop) {
              views->playAnimationCharacter(hero, track, name, loop);
          });
    apply(m.onPlayAndPauseAnimationCharacter,
          [views](const std::string& hero, int track, const std::string& name, bool loop) {
              views->playAndPauseAnimationCharacter(hero, track, name, loop);
          });
    apply(
        m.onPlayAnimationCharacterCallback,
        [views](const std::string& hero, int track, const std::string& name, bool loop, Completion callback) {
            views->playAnimationCharacterCallback(hero, track, name, loop, std::move(callback));
        });
    apply(m.onClearAnimationCharacter,
          [views](const std::string& hero, int track) { views->clearAnimationCharacter(hero, track); });
    // The event carries a float but the effect takes whole repeats; the cast cuts the fraction
    // off, so 2.9 gives 2.
    apply(m.onRunShakeEffect, [s](float repeats) { s->runShakeEffect(static_cast<int>(repeats)); });
    apply(m.onClearAnimationEnemy, [views](long id, int track) { views->clearAnimationEnemy(id, track); });
    apply(m.onArrowByEnemy, [arrows](long id) { arrows->onArrowByEnemy(id); });
    apply(m.onClearArrowByEnemy, [arrows](long id) { arrows->onClearArrowByEnemy(id); });
    apply(m.onDropTrainingBonus,
          [hud](engine::Vec2 point, const std::string& hero) { hud->dropTrainingBonus(point, hero); });
    apply(m.onArrowBySa, [arrows](const std::string& hero) { arrows->onArrowBySa(hero); });
    apply(m.onPausedEnemy, [views](long id, bool paused) { views->onPausedEnemy(id, paused); });
    apply(m.onArrowByCharacter, [arrows] { arrows->onArrowByCharacter(); });
    apply(m.onClearArrowByCharacter, [arrows] { arrows->onClearArrowByCharacter(); });
    apply(m.onSetupPoseAnimationEnemy, [views](long id) { views->setupPoseAnimationEnemy(id); });
    apply(m.onChangeEnemyBoxPosition,
          [views](long id, engine::Vec2 offset) { views->changeEnemyBoxPosition(id, offset); });
    apply(m.onAddAnimationCharacterToStack,
          [views](const std::string& hero, int track, const std::string& name, bool loop) {
              views->addAnimationCharacterToStack(hero, track, name, loop);
          });
    apply(m.onSetupPoseAnimationCharacter,
          [views](const std::string& hero) { views->setupPoseAnimationCharacter(hero); });
    apply(m.onShowPopupInfoCharacter, [s](const std::string& hero) { s->showPopupInfoCharacter(hero); });
    apply(m.onDetonationBombEnemy,
          [shots](long id, engine::Vec2 point, const std::string& sound, const std::string& animation) {
              shots->onDetonationBombEnemy(id, point, sound, animation);
          });
    // The argument order changes here: the event gives point, name, index, while initBlockage
    // takes name, index, point. A point of (0, 0) passes through unchanged and makes the helper
    // land on one of the scene's own places.
    apply(m.onInitBlockage, [s](engine::Vec2 point, const std::string& name, int index) {
        s->helpers().initBlockage(name, index, point);
    });
    // The sound handlers touch no part of the scene and capture nothing. They are in the list all
    // the same, so disconnecting also stops the model from starting or ending sounds through them.
    apply(m.onPlaySound,
          [](const std::string& sound, bool loop) { SoundHelper::getInstance()->playSound(sound, loop); });
    apply(m.onEndSound, [](const std::string& sound) { SoundHelper::getInstance()->endSound(sound); });
    apply(m.onArrowByMine, [arrows] { arrows->onArrowByMine(); });
    apply(m.onClearArrowByMine, [arrows] { arrows->onClearArrowByMine(); });
}

} // namespace

// Used only for comparison and never dereferenced, so it carries no ownership; null means that no
// scene is connected.
const GameScene* BattleEvents::connected_ = nullptr;

void BattleEvents::connect(GameScene& scene, LevelManager& manager) {
    connected_ = &scene;
    // The events have different signatures, so the lambda is generic and the list is compiled once
    // for each way of applying it. Assignment replaces the previous handler: connecting a second
    // scene to the same manager takes the events over from the first without a disconnect in
    // between.
    forEachSceneEvent(scene, manager, [](auto& event, auto handler) { event = std::move(handler); });
}

void BattleEvents::disconnect(GameScene& scene, LevelManager& manager) {
    // Example: scene A connects, then scene B, and only then is A torn down. connected_ is B by
    // that time, so A's call returns here and B keeps its handlers. A repeated call for the same
    // scene also ends here, since the first one cleared the pointer.
    if (connected_ != &scene) {
        return;
    }
    connected_ = nullptr;
    // The list still asks the scene for its parts, so the scene must be alive during this call
    // even though the handlers built from them are thrown away. The replacement takes any
    // arguments, which lets one lambda fit every signature and keeps the events callable.
    forEachSceneEvent(scene, manager, [](auto& event, auto) { event = [](auto&&...) {}; });
}
