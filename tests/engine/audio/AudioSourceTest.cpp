/*
 * Drives audio sources through whole frames of a runtime with the null audio device, so sound
 * advances by an exact number of samples and needs no hardware. Tests set plain fields on a
 * source, call its playback methods, step frames, then read its state, the mixer's voice count or
 * the peak of the last frame. Calls such as Play act at once, while changed fields reach sounding
 * voices at the end of a frame. Clips hold one constant value, so an expected peak is simple
 * arithmetic.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;
using audiotest::DcSeconds;

namespace {

constexpr float kFrame = 1.0f / 60;  // one virtual frame: 735 samples

// A runtime with the null audio device and one speaker object.
class AudioSourceTest : public ::testing::Test {
protected:
    // The audio system is added before the source is created, since a source in a runtime without
    // one stays silent. CreateObject takes no runtime argument and relies on rt already existing.
    AudioSourceTest() {
        Log::SetEcho(false);
        Log::Clear();
        // The runtime takes ownership of the system, so this is a borrowed pointer that is valid
        // as long as rt is.
        audio = &static_cast<AudioSystem&>(rt.AddSystem(std::make_unique<AudioSystem>()));
        speaker = CreateObject("Speaker");
        source = speaker->AddComponent<AudioSource>();
    }
    ~AudioSourceTest() override { Log::SetEcho(true); }
    // The loudest sample heard during the last frame.
    float Heard() const { return audio->nullDevice()->lastPeak(); }

    Runtime rt;
    AudioSystem* audio = nullptr;
    SceneObject* speaker = nullptr;
    AudioSource* source = nullptr;
    // 0.1 s is 4410 samples, or 6 * 735. Because it ends exactly on a frame boundary, tests can
    // say on which frame playback stops.
    AudioClipPtr tenthOfASecond = DcSeconds(0.3f, 0.1f);  // exactly six frames
    AudioClipPtr long_ = DcSeconds(0.3f, 10);
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
    source->clip = tenthOfASecond;
    EXPECT_FLOAT_EQ(source->clipLength(), 0.1f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    rt.RunFrames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 5 * kFrame, 1e-5f);
    EXPECT_NEAR(Heard(), 0.3f, 1e-5f);
    rt.StepFrame();
    EXPECT_FALSE(source->isPlaying()) << "six frames are the whole clip";
    EXPECT_EQ(source->time(), 0);
    // The sixth frame still contained the clip's last samples, so silence can be heard only one
    // frame later.
    rt.StepFrame();
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(audio->mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    source->clip = tenthOfASecond;
    source->loop = true;
    source->Play();
    rt.RunFrames(9);
    EXPECT_TRUE(source->isPlaying());
    // Nine frames are 0.15 s: one full pass and 0.05 s of the second. That leaves three frames,
    // which the unlooped remainder uses up below.
    EXPECT_NEAR(source->time(), 9 * kFrame - 0.1f, 1e-5f);
    source->loop = false;  // takes effect at the end of the frame: this pass is the last
    rt.RunFrames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseUnPauseStopAndTime) {
    source->clip = long_;
    source->Play();
    rt.RunFrames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    rt.RunFrames(3);
    // Two frames played before the pause and the three paused ones add nothing, so two more after
    // Resume make four.
    EXPECT_NEAR(source->time(), 2 * kFrame, 1e-5f) << "held while paused";
    EXPECT_EQ(Heard(), 0);
    source->Resume();
    EXPECT_TRUE(source->isPlaying());
    rt.RunFrames(2);
    EXPECT_NEAR(source->time(), 4 * kFrame, 1e-5f);

    source->SetTime(5);
    EXPECT_NEAR(source->time(), 5, 1e-5f);
    rt.StepFrame();
    EXPECT_NEAR(source->time(), 5 + kFrame, 1e-5f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    // Unlike Pause, Stop discards the position, so UnPause has nothing to pick up. Only a new Play
    // starts the clip again.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "nothing to go on with after Stop";
    source->Play();
    rt.StepFrame();
    EXPECT_NEAR(source->time(), kFrame, 1e-5f) << "Play after Stop starts over";
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    source->clip = tenthOfASecond;
    // Setting the time with nothing playing stores a start position. From 0.05 s the clip has
    // three frames left: it still plays after two and ends on the third.
    source->SetTime(0.05f);
    EXPECT_FLOAT_EQ(source->time(), 0.05f);
    source->Play();
    rt.RunFrames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f + 2 * kFrame, 1e-5f);
    rt.StepFrame();
    EXPECT_FALSE(source->isPlaying()) << "the last 0.05 s lasted three frames";
    source->Play();
    EXPECT_EQ(source->time(), 0) << "the start time is used once";
}

TEST_F(AudioSourceTest, FieldsReachPlayingVoicesAtTheEndOfTheFrame) {
    // The clip's peak is 0.3, so half volume should be heard as 0.15. Muting or pausing the
    // listener silences the source, yet it still counts as playing.
    struct Case { const char* what; std::function<void(AudioSource&)> change; float heard; } cases[] = {
        {"volume", [](AudioSource& s) { s.volume = 0.5f; }, 0.15f},
        {"mute", [](AudioSource& s) { s.mute = true; }, 0},
        {"listener volume", [](AudioSource&) { AudioListener::SetVolume(0.5f); }, 0.15f},
        {"listener pause", [](AudioSource&) { AudioListener::SetPause(true); }, 0},
    };
    for (auto& [what, change, heard] : cases) {
        // Listener volume and pause are static and outlive each case, so everything a case may
        // have changed is reset before the next one plays.
        AudioListener::SetVolume(1);
        AudioListener::SetPause(false);
        source->volume = 1;
        source->mute = false;
        source->clip = long_;
        source->Play();
        rt.StepFrame();
        EXPECT_NEAR(Heard(), 0.3f, 1e-5f) << what;
        change(*source);
        rt.StepFrame();
        EXPECT_NEAR(Heard(), heard, 1e-5f) << what;
        EXPECT_TRUE(source->isPlaying()) << what;
    }
    // The volume needs no reset here, because the last case started by setting it to 1 and changed
    // the pause alone.
    AudioListener::SetPause(false);
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipLasts) {
    source->clip = tenthOfASecond;
    source->pitch = 2;
    source->Play();
    rt.RunFrames(2);
    EXPECT_TRUE(source->isPlaying());
    // At pitch 2 each frame uses up two frames of clip, so two frames reach 4/60 s and the third
    // reaches the end at 6/60 s.
    EXPECT_NEAR(source->time(), 4 * kFrame, 1e-5f) << "time is in the clip's seconds";
    rt.StepFrame();
    EXPECT_FALSE(source->isPlaying()) << "twice as fast: three frames";
}

TEST_F(AudioSourceTest, SoundRunsOnUnscaledTime) {
    // The time scale is global, so it has to be set back to 1 before the test ends.
    Time::SetTimeScale(0);  // a paused game: its sounds still finish
    source->clip = tenthOfASecond;
    source->Play();
    rt.RunFrames(6);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
    source->clip = long_;
    source->Play();
    source->PlayOneShot(tenthOfASecond, 0.5f);
    source->volume = 0.5f;  // scales the one-shots too
    rt.StepFrame();
    // The clip gives 0.3 and the one-shot 0.3 * 0.5 = 0.15. The source's volume then halves the
    // sum to 0.225.
    EXPECT_NEAR(Heard(), 0.5f * (0.3f + 0.15f), 1e-5f);
    source->PlayOneShot(tenthOfASecond);
    // The clip, the first one-shot with five frames left, and the new one. No frame has run since
    // the call, so a one-shot reaches the mixer immediately.
    EXPECT_EQ(audio->mixer().VoiceCount(), 3);
    rt.RunFrames(6);
    EXPECT_EQ(audio->mixer().VoiceCount(), 1) << "both one-shots ended";
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    source->PlayOneShot(tenthOfASecond);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot is not the source's clip";
    rt.StepFrame();
    EXPECT_NEAR(Heard(), 0.15f, 1e-5f);

    source->PlayOneShot(nullptr);
    EXPECT_TRUE(Log::Contains("audio: PlayOneShot on 'Speaker' with no clip"));
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingEndsItsSound) {
    // Each case ends the sound by a different route, and all must leave the same result: no voices
    // and one source fewer in the system.
    struct Case { const char* what; std::function<void(SceneObject*, AudioSource*)> end; } cases[] = {
        {"component disabled", [](SceneObject*, AudioSource* s) { s->SetEnabled(false); }},
        {"object deactivated", [](SceneObject* o, AudioSource*) { o->SetActive(false); }},
        {"parent deactivated", [](SceneObject* o, AudioSource*) { o->transform().parent()->sceneObject().SetActive(false); }},
        {"object destroyed", [](SceneObject* o, AudioSource*) { Destroy(o); }},
        {"object destroyed now", [](SceneObject* o, AudioSource*) { DestroyNow(o); }},
        {"component destroyed", [](SceneObject*, AudioSource* s) { Destroy(s); }},
    };
    for (auto& [what, end] : cases) {
        SceneObject* parent = CreateObject("Parent");
        SceneObject* o = CreateObject("Noisy", &parent->transform());
        auto* s = o->AddComponent<AudioSource>();
        s->clip = long_;
        s->loop = true;
        s->Play();
        s->PlayOneShot(long_);
        // Some cases destroy the component, after which o and s must not be touched. The Ref tests
        // false once its target is gone, so the later check runs just for the cases where the
        // source survives.
        Ref<AudioSource> ref = s;
        rt.StepFrame();
        const int before = audio->sourceCount();
        end(o, s);
        // This frame lets a deferred Destroy take effect before voices and sources are counted.
        rt.StepFrame();
        EXPECT_EQ(audio->mixer().VoiceCount(), 0) << what;
        EXPECT_EQ(audio->sourceCount(), before - 1) << what;
        rt.StepFrame();  // a deferred destroy still sounded in its own frame
        EXPECT_EQ(Heard(), 0) << what;
        if (ref) {
            EXPECT_FALSE(ref->isPlaying()) << what;
        }
        // Removes the child as well in the cases that left it alive, so the next case begins with
        // just the fixture's source.
        DestroyNow(parent);
        rt.StepFrame();
    }
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayUntilEnabledAgain) {
    source->clip = long_;
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains("audio: Play on 'Speaker' ignored: the source is disabled or its object inactive"));
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    rt.Scenes().Add("room", 0, [this] {
        for (bool onAwake : {true, false}) {
            auto* s = CreateObject(onAwake ? "Radio" : "Quiet")->AddComponent<AudioSource>();
            // The fields are set after AddComponent returns, so play-on-awake cannot act inside
            // AddComponent. It has to wait until the clip and the flag are in place, and still
            // happen before LoadSceneNow returns.
            s->clip = long_;
            s->playOnAwake = onAwake;
        }
    });
    ASSERT_TRUE(rt.LoadSceneNow("room"));
    auto* radio = SceneObject::Find("Radio")->GetComponent<AudioSource>();
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_FALSE(SceneObject::Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
    radio->sceneObject().SetActive(false);
    EXPECT_FALSE(radio->isPlaying());
    radio->sceneObject().SetActive(true);
    EXPECT_TRUE(radio->isPlaying()) << "each enable plays again";
}

TEST_F(AudioSourceTest, ANewAudioSystemStartsWithTheListenerReset) {
    AudioListener::SetVolume(0.2f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.2f);
    AudioListener::SetVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1) << "clamped";
    AudioListener::SetVolume(0.2f);
    // Construction alone resets the static volume and pause; the system is not added to a runtime.
    // Without this, settings left by an earlier run would carry over.
    AudioSystem another;
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(AudioListener::pause());
}

// Does not use the fixture, whose constructor would add an audio system. Play and PlayOneShot must
// do nothing harmful, and the time that was set stays at 0.5 because nothing advances it.
TEST(AudioSourceWithoutSystem, IsSilentAndSaysNothingIsPlaying) {
    Runtime rt;
    auto* s = CreateObject("Lonely")->AddComponent<AudioSource>();
    s->clip = DcSeconds(0.3f, 1);
    s->Play();
    s->PlayOneShot(s->clip);
    s->SetTime(0.5f);
    rt.RunFrames(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

}  // namespace
