#pragma once
// The sound manager of a framework game: a persistent single instance that plays
// effects and one music track. The classic six share two stored switches, so muting
// one of them mutes the others:
//   "MutePreference"  1 = everything muted (default 0)
//   "MusicPreference" 1 = music on (default 1)
// Comet's ShipSoundManager has a music player and an effects player of its own and
// switches "MusicPreference" and "SoundPreference" (1 = effects on, default 1).
// A game derives its manager and declares its slots as Sound fields.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "framework/GameConfig.h"
#include "framework/Singleton.h"

namespace framework {

inline constexpr const char* kMutePreference = "MutePreference";
inline constexpr const char* kMusicPreference = "MusicPreference";
inline constexpr const char* kSoundPreference = "SoundPreference";

// One effect or track, with the plays of it that count as running.
struct Sound {
    engine::AudioClipPtr clip;
    int simultaneousPlayCount = 0;
};

enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

// Game::SoundManager is the game's own class derived from this one, with its slots.
template <class Game>
class SoundManager : public engine::Component {
public:
    using Self = typename Game::SoundManager;
    static inline engine::Ref<Self> Instance;
    // The new "muted" value; whether music is now on.
    static inline engine::Event<bool> MuteStatusChanged;
    static inline engine::Event<bool> MusicStatusChanged;

    // The most plays of one Sound counted at once; more are dropped.
    int maxSimultaneousSounds = 7;
    // The audio player on this object, for effects and music.
    engine::Ref<engine::AudioSource> audioSource;
    PlayingState musicState = PlayingState::Stopped;

    void Awake() override {
        if (ClaimPersistentInstance(Instance, static_cast<Self*>(this))) TakeAudioSource();
    }
    void Start() override {
        if (Instance.Get() != this) return;
        TakeAudioSource();
        SetMute(IsMuted());
    }

    // Plays an effect once over whatever plays; the n-th play running at once is at
    // 1/n of maxVolumeScale when autoScaleVolume.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1) {
        StartRoutine(CRPlaySound(sound, autoScaleVolume, maxVolumeScale));
    }

    void PlayMusic(Sound& music, bool loop = true) {
        if (IsMusicOff() || !audioSource) return;
        audioSource->clip = music.clip;
        audioSource->loop = loop;
        audioSource->Play();
        musicState = PlayingState::Playing;
    }
    void PauseMusic() {
        if (musicState != PlayingState::Playing) return;
        if (audioSource) audioSource->Pause();
        musicState = PlayingState::Paused;
    }
    void ResumeMusic() {
        if (musicState != PlayingState::Paused) return;
        if (audioSource) audioSource->UnPause();
        musicState = PlayingState::Playing;
    }
    void StopMusic() {
        if (audioSource) audioSource->Stop();
        musicState = PlayingState::Stopped;
    }

    bool IsMuted() const { return engine::Prefs::GetInt(kMutePreference, 0) == 1; }
    bool IsMusicOff() const { return engine::Prefs::GetInt(kMusicPreference, 1) == 0; }
    // The player's mute flag only; stores nothing.
    void SetMute(bool isMuted) {
        if (audioSource) audioSource->mute = isMuted;
    }

    void ToggleMute() {
        bool muted = !IsMuted();
        engine::Prefs::SetInt(kMutePreference, muted ? 1 : 0);
        MuteStatusChanged.Raise(muted);
        SetMute(muted);
    }
    // Music that never started (state Stopped) waits for the next PlayMusic.
    void ToggleMusic() {
        if (IsMusicOff()) {
            engine::Prefs::SetInt(kMusicPreference, 1);
            if (musicState == PlayingState::Paused) ResumeMusic();
            MusicStatusChanged.Raise(true);
        } else {
            engine::Prefs::SetInt(kMusicPreference, 0);
            if (musicState == PlayingState::Playing) PauseMusic();
            MusicStatusChanged.Raise(false);
        }
    }

    engine::Routine CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
        if (sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
        int previous = sound.simultaneousPlayCount++;
        float volume = maxVolumeScale;
        if (autoScaleVolume && previous >= 0) volume /= float(previous + 1);
        if (audioSource && sound.clip) audioSource->PlayOneShot(sound.clip, volume);
        if (!Game::config.soundCountDropsAtOnce) {
            float length = sound.clip ? sound.clip->length() : 0;
            co_await engine::WaitForSeconds(0.7 * length);
        }
        --sound.simultaneousPlayCount;
    }

private:
    void TakeAudioSource() {
        if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    }
};

// Comet's sound manager: music on bgmSource, effects on sfxSource (and special effects
// on specialSfxSource when there is one).
template <class Game>
class ShipSoundManager : public engine::Component {
public:
    using Self = typename Game::SoundManager;
    static inline engine::Ref<Self> Instance;
    static inline engine::Event<bool> MusicStatusChanged;
    static inline engine::Event<bool> SoundStatusChanged;

    int maxSimultaneousSounds = 7;
    engine::Ref<engine::AudioSource> bgmSource, sfxSource, specialSfxSource;
    PlayingState musicState = PlayingState::Stopped;

    void Awake() override { ClaimPersistentInstance(Instance, static_cast<Self*>(this)); }
    void Start() override {
        if (Instance.Get() != this) return;
        SetMusicOn(!IsMusicOff());
        SetSoundOn(!IsSoundOff());
    }

    bool IsMusicOff() const { return engine::Prefs::GetInt(kMusicPreference, 1) == 0; }
    bool IsSoundOff() const { return engine::Prefs::GetInt(kSoundPreference, 1) == 0; }

    void SetMusicOn(bool isOn) {
        bool was = !IsMusicOff();
        engine::Prefs::SetInt(kMusicPreference, isOn ? 1 : 0);
        if (bgmSource) bgmSource->mute = !isOn;
        if (was != isOn) MusicStatusChanged.Raise(isOn);
    }
    void SetSoundOn(bool isOn) {
        bool was = !IsSoundOff();
        engine::Prefs::SetInt(kSoundPreference, isOn ? 1 : 0);
        if (sfxSource) sfxSource->mute = !isOn;
        if (specialSfxSource) specialSfxSource->mute = !isOn;
        if (was != isOn) SoundStatusChanged.Raise(isOn);
    }
    void ToggleMusic() {
        if (IsMusicOff()) {
            SetMusicOn(true);
            ResumeMusic();
        } else {
            SetMusicOn(false);
            PauseMusic();
        }
    }
    void ToggleSound() { SetSoundOn(IsSoundOff()); }

    // Plays whatever the music switch says: a muted bgmSource keeps it silent.
    void PlayMusic(Sound& music, bool loop = true) {
        if (!bgmSource) return;
        bgmSource->clip = music.clip;
        bgmSource->loop = loop;
        bgmSource->Play();
        musicState = PlayingState::Playing;
    }
    void PauseMusic() {
        if (musicState != PlayingState::Playing) return;
        if (bgmSource) bgmSource->Pause();
        musicState = PlayingState::Paused;
    }
    void ResumeMusic() {
        if (musicState != PlayingState::Paused) return;
        if (bgmSource) bgmSource->UnPause();
        musicState = PlayingState::Playing;
    }
    void StopMusic() {
        if (bgmSource) bgmSource->Stop();
        musicState = PlayingState::Stopped;
    }

    void PlaySound(Sound& sound, bool isSpecialSound = false, bool autoScaleVolume = true, float maxVolumeScale = 1) {
        StartRoutine(CRPlaySound(sound, isSpecialSound, autoScaleVolume, maxVolumeScale));
    }

    engine::Routine CRPlaySound(Sound& sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale) {
        if (sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
        int previous = sound.simultaneousPlayCount++;
        float volume = maxVolumeScale;
        if (autoScaleVolume && previous >= 0) volume /= float(previous + 1);
        engine::AudioSource* source = isSpecialSound && specialSfxSource ? specialSfxSource.Get() : sfxSource.Get();
        if (source && sound.clip) source->PlayOneShot(sound.clip, volume);
        co_await engine::WaitForSeconds(0.7 * (sound.clip ? sound.clip->length() : 0));
        --sound.simultaneousPlayCount;
    }
};

}  // namespace framework
