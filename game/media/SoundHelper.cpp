/*
 * Sends the game's music and effects to the shared audio engine under two independent switches.
 * Effects check soundOn before they start, while battleMusic follows the current track even with
 * the music off, so switching it on later picks the right one. Looping voices are remembered, by
 * name in loopingSounds or singly in machineGunVoice, because they need an explicit stop. Hero
 * shots also pass a timed lock kept in the timer registry, which clearSoundMap and the destructor
 * release.
 */
#include "game/media/SoundHelper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/SettingsStore.h"
#include "game/core/TimerManager.h"

namespace {

const std::string menuMusicFile = "Sounds/ostr-menu.mp3";
const std::string battleMusicFile = "Sounds/ostr-battle.mp3";
const std::string clickSound = "Sounds/click.mp3";
const std::string machineGunSound = "Sounds/shot_pulemet2.mp3";

std::string soundFile(const std::string& name) {
    return "Sounds/" + name + ".mp3";
}

// Lower case for ASCII letters only; other bytes (digits, UTF-8) stay as they are.
std::string asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}

} // namespace

SoundHelper* SoundHelper::_instance = nullptr;

SoundHelper* SoundHelper::getInstance() {
    if (!_instance) {
        _instance = new SoundHelper(); // lives until the process ends
    }
    return _instance;
}

// The key strings are declared before the switches in the class, so they are already built when
// these initialisers read them. Both switches are on when nothing is stored.
SoundHelper::SoundHelper()
    : musicOn(engine::SettingsStore::shared().getBool(musicKey, true)),
      soundOn(engine::SettingsStore::shared().getBool(soundKey, true)) {
    audio().preloadMusic(menuMusicFile);
    audio().preloadMusic(battleMusicFile);
}

// The lock timer's callback captures this object, so the timer must be stopped before the object
// is gone.
SoundHelper::~SoundHelper() {
    releaseShotSoundLock();
}

void SoundHelper::releaseShotSoundLock() {
    shotSoundLocked = false;
    // Stopped now, not at the frame's deferred removal: an old lock must not clear a newer one.
    auto* timers = TimerManager::getInstance();
    if (auto lock = timers->getTimer(shotSoundTimer)) {
        lock->stop();
        timers->removeTimer(shotSoundTimer);
    }
    shotSoundTimer = -1;
}

void SoundHelper::playClickSound() {
    if (soundOn) {
        playEffect(clickSound, false);
    }
}

void SoundHelper::playMenuSound() {
    // Between two menu screens the menu music keeps playing.
    if (!battleMusic && audio().isMusicPlaying()) {
        return;
    }
    // Reached after a battle even if its track is still playing, or when no music plays at all.
    // The flag changes with the music off too, because startCurrentMusic relies on it.
    battleMusic = false;
    if (musicOn) {
        audio().playMusic(menuMusicFile, true);
    }
}

void SoundHelper::playBattleSound() {
    battleMusic = true;
    if (musicOn) {
        audio().playMusic(battleMusicFile, true);
    }
}

bool SoundHelper::changeMusicState() {
    musicOn = !musicOn;
    if (musicOn) {
        startCurrentMusic();
    } else {
        audio().stopMusic();
    }
    engine::SettingsStore::shared().setBool(musicKey, musicOn);
    return musicOn;
}

bool SoundHelper::changeSoundState() {
    soundOn = !soundOn;
    engine::SettingsStore::shared().setBool(soundKey, soundOn);
    return soundOn;
}

// With the music switch off this does nothing either way, so restoring the music after a pause
// cannot start what the player turned off.
void SoundHelper::setMusicState(bool on) {
    if (!musicOn) {
        return;
    }
    if (on) {
        startCurrentMusic();
    } else {
        audio().stopMusic();
    }
}

void SoundHelper::playSound(const std::string& name, bool loop) {
    if (!soundOn) {
        return;
    }
    const int voice = playEffect(soundFile(name), loop);
    if (loop) {
        loopingSounds.emplace(voice, name); // a voice already present keeps its name
    }
}

// Stops one voice per call, the lowest-numbered with that name: a sound looping twice needs two
// calls. Returning right after the erase matters, as the iterator is no longer valid.
void SoundHelper::endSound(const std::string& name) {
    for (auto it = loopingSounds.begin(); it != loopingSounds.end(); ++it) {
        if (it->second == name) {
            audio().stopEffect(it->first);
            loopingSounds.erase(it);
            return;
        }
    }
}

void SoundHelper::clearSoundMap() {
    releaseShotSoundLock();
    for (const auto& [voice, name] : loopingSounds) {
        audio().stopEffect(voice);
    }
    loopingSounds.clear();
    // The machine gun's voice is not in loopingSounds, so the loop above does not reach it.
    endPulemetSound();
}

void SoundHelper::playPulemetSound() {
    if (!soundOn) {
        return;
    }
    // Only one voice number is kept, so the previous loop ends first; otherwise its number would
    // be overwritten and it could no longer be stopped.
    endPulemetSound();
    machineGunVoice = playEffect(machineGunSound, true);
}

void SoundHelper::endPulemetSound() {
    if (machineGunVoice != -1) {
        audio().stopEffect(machineGunVoice);
        machineGunVoice = -1;
    }
}

void SoundHelper::playCharacterSaSound(const std::string& characterId) {
    if (soundOn) {
        playEffect(soundFile(characterId + "_sa"), false);
    }
}

void SoundHelper::playCharacterDeathSound(const std::string& characterId) {
    if (soundOn) {
        playEffect(soundFile(characterId + "_death"), false);
    }
}

void SoundHelper::playCharacterShotSound(const std::string& characterId, const std::string& weaponName) {
    // A lock whose timer was removed (a battle stopped with every timer) would never clear.
    if (shotSoundLocked && !TimerManager::getInstance()->getTimer(shotSoundTimer)) {
        shotSoundLocked = false;
    }
    if (!soundOn || shotSoundLocked) {
        return;
    }
    // For example, "Gun2" becomes "gun2": character-1 plays Sounds/shot_gun2.mp3, while another
    // hero plays Sounds/shot_gun.mp3.
    std::string weapon = asciiLower(weaponName);
    // Every hero but the first names its shot sound after the weapon without its last character.
    if (characterId != "character-1" && !weapon.empty()) {
        weapon.pop_back();
    }
    playEffect(soundFile("shot_" + weapon), false);
    shotSoundLocked = true;
    shotSoundTimer = TimerManager::getInstance()->addBasicTimer(
        shotSoundLockTime, [this] { shotSoundLocked = false; }, nullptr);
}

// Unlike the hero shots, this neither takes nor respects the lock, and it keeps the weapon's full
// name.
void SoundHelper::playShotSound(const std::string& weaponName) {
    if (soundOn) {
        playEffect(soundFile("shot_" + asciiLower(weaponName)), false);
    }
}

void SoundHelper::startCurrentMusic() {
    audio().playMusic(battleMusic ? battleMusicFile : menuMusicFile, true);
}

int SoundHelper::playEffect(const std::string& path, bool loop) {
    return audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}
