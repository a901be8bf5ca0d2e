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

// The frames a 0.1 s sound asked for on the first frame plays, on a fresh runtime
// without an audio driver.
int FramesPlayedWithoutADriver(AudioOpen open) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Runtime rt;
    rt.AddSystem(std::make_unique<AudioSystem>(AudioBackend::Sdl, open));
    auto* s = CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = DcSeconds(0.3f, 0.1f);
    s->Play();
    int frames = 0;
    for (; s->isPlaying() && frames < 60; ++frames) rt.StepFrame();
    unsetenv("SDL_AUDIODRIVER");
    return frames;
}

// On the fallback, a sound asked for before the device waited to open ends on the very
// frame it would have with the device opened at once.
TEST(AudioOpenTest, FallbackAfterTheFirstFrameEndsSoundsOnTheirFrame) {
    Log::SetEcho(false);
    const int atOnce = FramesPlayedWithoutADriver(AudioOpen::Now);
    EXPECT_EQ(FramesPlayedWithoutADriver(AudioOpen::AfterFirstFrame), atOnce);
    EXPECT_GT(atOnce, 3);
    Log::SetEcho(true);
}

// Nothing opens (or warns) before the first frame has ended; then the fallback warns once.
TEST_F(AudioBackendTest, DeviceWaitsForTheFirstFrameToEnd) {
    UseDriver("no-such-driver");
    AudioSystem& audio = static_cast<AudioSystem&>(
        rt.AddSystem(std::make_unique<AudioSystem>(AudioBackend::Sdl, AudioOpen::AfterFirstFrame)));
    EXPECT_FALSE(audio.deviceOpen());
    rt.StepFrame();
    EXPECT_FALSE(audio.deviceOpen()) << "the first frame does not wait for the device";
    EXPECT_EQ(Warnings(), 0);
    rt.StepFrame();
    EXPECT_TRUE(audio.deviceOpen());
    EXPECT_NE(audio.nullDevice(), nullptr);
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(AudioBackendTest, DeviceOpenedAfterTheFirstFrameTakesTheWaitingVoices) {
    UseDriver("dummy");
    AudioSystem& audio = static_cast<AudioSystem&>(
        rt.AddSystem(std::make_unique<AudioSystem>(AudioBackend::Sdl, AudioOpen::AfterFirstFrame)));
    auto* s = CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = DcSeconds(0.3f, 30);
    s->loop = true;
    s->Play();
    rt.StepFrame();
    EXPECT_EQ(audio.mixer().VoiceCount(), 1) << "waiting for the device, not mixed away";
    rt.StepFrame();
    if (audio.backend() != AudioBackend::Sdl) GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_EQ(audio.device().Name(), "sdl");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio.mixer().VoiceCount(), 1);
}

}  // namespace
