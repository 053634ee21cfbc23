#include "game/battle/scene/BattleEvents.h"

#include "game/battle/model/LevelManager.h"
#include "game/battle/scene/GameScene.h"
#include "game/media/SoundHelper.h"

namespace {

// Calls `apply` on every event the battle scene handles.
template <class Apply> void forEachSceneEvent(LevelManager& m, Apply apply) {
    apply(m.onInitCharacter);
    apply(m.onProgressLevel);
    apply(m.onRespawnEnemy);
    apply(m.onUpdateEnemyPosition);
    apply(m.onDropBonus);
    apply(m.onUpdateHpEnemy);
    apply(m.onDestroyEnemy);
    apply(m.onLevelComplete);
    apply(m.onLevelCompleteShowShop);
    apply(m.onShowPopupSuperAttack);
    apply(m.onUpdateProgressSuperAttack);
    apply(m.onSuperAttackReady);
    apply(m.onUpdateHpCharacter);
    apply(m.onDestroyedCharacter);
    apply(m.onAllCharactersDestroyed);
    apply(m.onInitShotsCharacter);
    apply(m.onInitShotsEnemy);
    apply(m.onUpdateHolderCharacter);
    apply(m.onBeginSuperAttack);
    apply(m.onEndSuperAttack);
    apply(m.onPlayAnimationEnemy);
    apply(m.onPlayAnimationEnemyCallback);
    apply(m.onPlayAndPauseAnimationEnemy);
    apply(m.onAddAnimationEnemyToStack);
    apply(m.onHitByEnemy);
    apply(m.onHealCharacter);
    apply(m.onPlayAnimationCharacter);
    apply(m.onPlayAndPauseAnimationCharacter);
    apply(m.onPlayAnimationCharacterCallback);
    apply(m.onClearAnimationCharacter);
    apply(m.onRunShakeEffect);
    apply(m.onClearAnimationEnemy);
    apply(m.onArrowByEnemy);
    apply(m.onClearArrowByEnemy);
    apply(m.onDropTrainingBonus);
    apply(m.onArrowBySa);
    apply(m.onPausedEnemy);
    apply(m.onArrowByCharacter);
    apply(m.onClearArrowByCharacter);
    apply(m.onSetupPoseAnimationEnemy);
    apply(m.onChangeEnemyBoxPosition);
    apply(m.onAddAnimationCharacterToStack);
    apply(m.onSetupPoseAnimationCharacter);
    apply(m.onShowPopupInfoCharacter);
    apply(m.onDetonationBombEnemy);
    apply(m.onInitBlockage);
    apply(m.onPlaySound);
    apply(m.onEndSound);
    apply(m.onArrowByMine);
    apply(m.onClearArrowByMine);
}

} // namespace

const GameScene* BattleEvents::connected_ = nullptr;

void BattleEvents::connect(GameScene& scene, LevelManager& m) {
    connected_ = &scene;
    GameScene* s = &scene;
    BattleViews* views = &scene.views();
    BattleShots* shots = &scene.shots();
    BattleHud* hud = &scene.hud();
    TrainingArrows* arrows = &scene.arrows();
    BattleOutcome* outcome = &scene.outcome();
    using Points = std::vector<engine::Vec2>;
    using Completion = std::function<void()>;

    m.onInitCharacter = [views](const std::string& hero, const std::string& animation) {
        views->initCharacter(hero, animation);
    };
    m.onProgressLevel = [hud](int, int percent) { hud->progressLevel(percent); };
    m.onRespawnEnemy = [views](long id, const std::string& kind, const std::string& animation) {
        views->respawnEnemy(id, kind, animation);
    };
    m.onUpdateEnemyPosition = [views](long id, engine::Vec2 point, int z) {
        views->updateEnemyPosition(id, point, z);
    };
    m.onDropBonus = [hud](engine::Vec2 point, const std::string& name) { hud->dropBonus(point, name); };
    m.onUpdateHpEnemy = [views](long id, int percent) { views->updateHpEnemy(id, percent); };
    m.onDestroyEnemy = [shots](long id, const std::string& animation) { shots->destroyEnemy(id, animation); };
    m.onLevelComplete = [outcome] { outcome->onLevelComplete(); };
    m.onLevelCompleteShowShop = [outcome] { outcome->onLevelCompleteShowShop(); };
    m.onShowPopupSuperAttack = [hud] { hud->showPopupSuperAttack(); };
    m.onUpdateProgressSuperAttack = [hud](const std::string& hero, int count) {
        hud->updateProgressSuperAttack(hero, count);
    };
    m.onSuperAttackReady = [hud](const std::string& hero) { hud->superAttackReady(hero); };
    m.onUpdateHpCharacter = [hud](const std::string& hero, int percent) {
        hud->updateHpCharacter(hero, percent);
    };
    m.onDestroyedCharacter = [shots](const std::string& hero, const std::string& animation) {
        shots->destroyedCharacter(hero, animation);
    };
    m.onAllCharactersDestroyed = [outcome] { outcome->onAllCharactersDestroyed(); };
    m.onInitShotsCharacter = [shots](const std::string& hero, const Points& targets,
                                     const std::string& weapon, const std::string& animation) {
        shots->initShotsCharacter(hero, targets, weapon, animation);
    };
    m.onInitShotsEnemy = [shots](long id, const Points& targets, const std::string& shot,
                                 const std::string& animation) {
        shots->initShotsEnemy(id, targets, shot, animation);
    };
    m.onUpdateHolderCharacter = [hud](const std::string& hero, int value, int mode) {
        hud->updateHolderCharacter(hero, value, mode);
    };
    m.onBeginSuperAttack = [hud](const std::string& hero) { hud->beginSuperAttack(hero); };
    m.onEndSuperAttack = [hud](const std::string& hero) { hud->endSuperAttack(hero); };
    m.onPlayAnimationEnemy = [views](long id, int track, const std::string& name, bool loop) {
        views->playAnimationEnemy(id, track, name, loop);
    };
    m.onPlayAnimationEnemyCallback = [views](long id, int track, const std::string& name, bool loop,
                                             Completion callback) {
        views->playAnimationEnemyCallback(id, track, name, loop, std::move(callback));
    };
    m.onPlayAndPauseAnimationEnemy = [views](long id, int track, const std::string& name, bool loop) {
        views->playAndPauseAnimationEnemy(id, track, name, loop);
    };
    m.onAddAnimationEnemyToStack = [views](long id, int track, const std::string& name, bool loop) {
        views->addAnimationEnemyToStack(id, track, name, loop);
    };
    m.onHitByEnemy = [shots](const std::string& hero, long id) { shots->hitByEnemy(hero, id); };
    m.onHealCharacter = [hud](const std::string& hero) { hud->healCharacter(hero); };
    m.onPlayAnimationCharacter = [views](const std::string& hero, int track, const std::string& name,
                                         bool loop) {
        views->playAnimationCharacter(hero, track, name, loop);
    };
    m.onPlayAndPauseAnimationCharacter = [views](const std::string& hero, int track, const std::string& name,
                                                 bool loop) {
        views->playAndPauseAnimationCharacter(hero, track, name, loop);
    };
    m.onPlayAnimationCharacterCallback = [views](const std::string& hero, int track, const std::string& name,
                                                 bool loop, Completion callback) {
        views->playAnimationCharacterCallback(hero, track, name, loop, std::move(callback));
    };
    m.onClearAnimationCharacter = [views](const std::string& hero, int track) {
        views->clearAnimationCharacter(hero, track);
    };
    m.onRunShakeEffect = [s](float repeats) { s->runShakeEffect(static_cast<int>(repeats)); };
    m.onClearAnimationEnemy = [views](long id, int track) { views->clearAnimationEnemy(id, track); };
    m.onArrowByEnemy = [arrows](long id) { arrows->onArrowByEnemy(id); };
    m.onClearArrowByEnemy = [arrows](long id) { arrows->onClearArrowByEnemy(id); };
    m.onDropTrainingBonus = [hud](engine::Vec2 point, const std::string& hero) {
        hud->dropTrainingBonus(point, hero);
    };
    m.onArrowBySa = [arrows](const std::string& hero) { arrows->onArrowBySa(hero); };
    m.onPausedEnemy = [views](long id, bool paused) { views->onPausedEnemy(id, paused); };
    m.onArrowByCharacter = [arrows] { arrows->onArrowByCharacter(); };
    m.onClearArrowByCharacter = [arrows] { arrows->onClearArrowByCharacter(); };
    m.onSetupPoseAnimationEnemy = [views](long id) { views->setupPoseAnimationEnemy(id); };
    m.onChangeEnemyBoxPosition = [views](long id, engine::Vec2 offset) {
        views->changeEnemyBoxPosition(id, offset);
    };
    m.onAddAnimationCharacterToStack = [views](const std::string& hero, int track, const std::string& name,
                                               bool loop) {
        views->addAnimationCharacterToStack(hero, track, name, loop);
    };
    m.onSetupPoseAnimationCharacter = [views](const std::string& hero) {
        views->setupPoseAnimationCharacter(hero);
    };
    m.onShowPopupInfoCharacter = [s](const std::string& hero) { s->showPopupInfoCharacter(hero); };
    m.onDetonationBombEnemy = [shots](long id, engine::Vec2 point, const std::string& sound,
                                      const std::string& animation) {
        shots->onDetonationBombEnemy(id, point, sound, animation);
    };
    m.onInitBlockage = [s](engine::Vec2 point, const std::string& name, int index) {
        s->helpers().initBlockage(name, index, point);
    };
    m.onPlaySound = [](const std::string& sound, bool loop) {
        SoundHelper::getInstance()->playSound(sound, loop);
    };
    m.onEndSound = [](const std::string& sound) { SoundHelper::getInstance()->endSound(sound); };
    m.onArrowByMine = [arrows] { arrows->onArrowByMine(); };
    m.onClearArrowByMine = [arrows] { arrows->onClearArrowByMine(); };
}

void BattleEvents::disconnect(const GameScene& scene, LevelManager& manager) {
    if (connected_ != &scene) {
        return;
    }
    connected_ = nullptr;
    forEachSceneEvent(manager, [](auto& event) { event = [](auto&&...) {}; });
}
