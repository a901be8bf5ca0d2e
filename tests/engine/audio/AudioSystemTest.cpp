#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using audiotest::DcSeconds;

namespace {

// Chooses SDL's audio driver for one test, and quiets the log meanwhile.
class AudioBackendTest : public ::testing::Test {
protected:
    AudioBackendTest() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~AudioBackendTest() override {
        unsetenv("SDL_AUDIODRIVER");
        Log::SetEcho(true);
    }
    void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    int Warnings() const {
        int n = 0;
        for (const LogEntry& e : Log::Entries()) n += e.level == LogLevel::Warning;
        return n;
    }
    AudioSystem& Add(AudioBackend backend) {
        return static_cast<AudioSystem&>(rt.AddSystem(std::make_unique<AudioSystem>(backend)));
    }
    Runtime rt;
};

TEST_F(AudioBackendTest, NullDeviceMixesEachFramesUnscaledTime) {
    AudioSystem& audio = Add(AudioBackend::Null);
    EXPECT_EQ(audio.backend(), AudioBackend::Null);
    EXPECT_EQ(audio.device().Name(), "null");
    EXPECT_EQ(rt.GetSystem("audio"), &audio);
    rt.RunFrames(60);
    EXPECT_EQ(audio.nullDevice()->framesMixed(), kAudioSampleRate) << "60 frames of 735 samples";
    rt.Frame(0.01);  // a real-clock frame of 441 samples
    EXPECT_EQ(audio.nullDevice()->framesMixed(), kAudioSampleRate + 441);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(AudioBackendTest, SdlWithoutAnAudioDriverFallsBackToNullWithOneWarning) {
    UseDriver("no-such-driver");
    AudioSystem& audio = Add(AudioBackend::Sdl);
    EXPECT_EQ(audio.backend(), AudioBackend::Null);
    ASSERT_NE(audio.nullDevice(), nullptr);
    ASSERT_EQ(Warnings(), 1);
    EXPECT_EQ(Log::Entries()[0].text.rfind("audio: no audio device (", 0), 0u) << Log::Entries()[0].text;

    // And the game goes on, silently but by the same rules.
    auto* s = CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = DcSeconds(0.3f, 0.1f);
    s->Play();
    rt.RunFrames(5);
    EXPECT_TRUE(s->isPlaying());
    rt.StepFrame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioBackendTest, SdlDeviceOpensOnTheDummyDriverAndTakesVoices) {
    UseDriver("dummy");
    AudioSystem& audio = Add(AudioBackend::Sdl);
    if (audio.backend() != AudioBackend::Sdl) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(audio.device().Name(), "sdl");
    EXPECT_EQ(static_cast<SdlAudioDevice&>(audio.device()).driver(), "dummy");
    EXPECT_EQ(audio.nullDevice(), nullptr);
    EXPECT_EQ(Warnings(), 0);

    // SDL's thread mixes meanwhile; only state that time cannot change is checked.
    auto* s = CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = DcSeconds(0.3f, 30);
    s->loop = true;
    s->Play();
    s->PlayOneShot(s->clip);
    rt.RunFrames(10);
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
    EXPECT_EQ(audio.mixer().VoiceCount(), 0);
    s->Play();
    DestroyNow(&s->sceneObject());
    EXPECT_EQ(audio.mixer().VoiceCount(), 0);
}

}  // namespace
