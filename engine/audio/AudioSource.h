#pragma once
// Plays clips on its object (2D sound: no position, no distance). One clip is the
// source's own (Play, Pause, UnPause, Stop, time, isPlaying); any number of one-shots
// overlap it (PlayOneShot). The fields take effect at the next Play or PlayOneShot
// and at the end of every frame, on the voices already playing too.
//
// A source needs an AudioSystem in the runtime; without one it is silent and reports
// nothing playing. Disabling it, deactivating its object or destroying it stops all
// its sound.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
public:
    AudioClipPtr clip;       // what Play plays
    float volume = 1;        // 0..1, also scales the one-shots
    float pitch = 1;         // playback rate 0..3: 2 = twice as fast, an octave up; one-shots too
    bool loop = false;       // Play's clip starts again at its end
    bool mute = false;       // silent; everything goes on playing unheard
    bool playOnAwake = false;  // Play each time the source is enabled, if it has a clip

    ~AudioSource() override;

    // Plays clip from the start (or from the time set while stopped), replacing
    // whatever Play started before; the one-shots go on.
    void Play();
    // Holds every voice of the source (the clip and the one-shots) where it is.
    void Pause();
    // Goes on from where Pause held it.
    void UnPause();
    void Resume() { UnPause(); }
    // Ends everything the source plays, one-shots too.
    void Stop();
    // Plays c once, at volume x volumeScale, overlapping whatever plays. A paused
    // source still plays new one-shots.
    void PlayOneShot(AudioClipPtr c, float volumeScale = 1);

    // Play's clip is playing: started, not paused, not at its end.
    bool isPlaying() const;
    // Seconds into Play's clip (0 when stopped). Set while stopped, it is where the
    // next Play starts.
    float time() const;
    void SetTime(float seconds);
    // Seconds of the clip; 0 without one.
    float clipLength() const { return clip ? clip->length() : 0.f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The system, with this source's channel open; null when the source cannot sound.
    AudioSystem* Attached() const;
    AudioSystem* AttachForPlay(const char* operation);
    void Detach();
    ChannelSettings Settings() const { return {volume, pitch, mute, loop}; }
    friend class AudioSystem;

    AudioChannelId channel_ = 0;  // 0 = not attached
    float startTime_ = 0;
};

}  // namespace engine
