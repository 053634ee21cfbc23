#pragma once

#include <map>
#include <string>

// The only way the game plays audio: the music and sound switches (kept in the settings store), the
// menu and battle music, effects by name, looping effects stopped by name, and the hero shot throttle.
class SoundHelper {
public:
    static SoundHelper* getInstance();

    // Reads the switches and preloads both music files. Tests make their own; the game uses
    // getInstance().
    SoundHelper();
    ~SoundHelper();
    SoundHelper(const SoundHelper&) = delete;
    SoundHelper& operator=(const SoundHelper&) = delete;

    void playClickSound();
    void playMenuSound();
    void playBattleSound();
    bool changeMusicState();
    bool changeSoundState();
    // Silences or restores the music for a while (videos) without touching the stored switch.
    void setMusicState(bool on);

    void playSound(const std::string& name, bool loop);
    void endSound(const std::string& name);
    void clearSoundMap();

    void playPulemetSound();
    void endPulemetSound();
    void playCharacterSaSound(const std::string& characterId);
    void playCharacterDeathSound(const std::string& characterId);
    void playCharacterShotSound(const std::string& characterId, const std::string& weaponName);
    void playShotSound(const std::string& weaponName);

    bool isMusicOn() const { return musicOn; }
    bool isSoundOn() const { return soundOn; }

    // How long a hero shot sound keeps the next one quiet: seconds on a registry timer.
    static constexpr float shotSoundLockTime = 0.3f;

private:
    void releaseShotSoundLock();
    void startCurrentMusic();
    int playEffect(const std::string& path, bool loop);

    static SoundHelper* _instance;

    const std::string musicKey = "music_state_preferences";
    const std::string soundKey = "sound_state_preferences";
    int machineGunVoice = -1;
    bool battleMusic = false;
    bool shotSoundLocked = false;
    int shotSoundTimer = -1;                  // the timer that clears shotSoundLocked
    std::map<int, std::string> loopingSounds; // voice → sound name, looping effects only
    bool musicOn;
    bool soundOn;
};
