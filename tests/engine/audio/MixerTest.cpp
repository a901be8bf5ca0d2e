/*
 * Tests the mixer on its own by asking for a given number of samples and comparing them with
 * hand-computed sums. Sounds play on channels: each has at most one main clip, which can be timed
 * and moved, plus overlapping one-shots, and its settings apply to both. Positions advance only
 * through Mix calls, so the number of frames requested is the clock of these tests. Most sums stay
 * below 0.8, where output is linear; the soft clipping above that has its own test.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"

using namespace engine;
using audiotest::Dc;
using audiotest::Samples;

namespace {

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> Mix(int frames) {
        std::vector<float> out(size_t(frames), 99.f);  // Mix must overwrite, not add
        mixer.Mix(out.data(), frames);
        return out;
    }
    Mixer mixer;
    // Both channels are opened by calls on mixer, so they must stay declared after it: members are
    // initialised in declaration order.
    AudioChannelId a = mixer.OpenChannel();
    AudioChannelId b = mixer.OpenChannel();
};

// Passes when each element is within 1e-5 of the value, which leaves room for float rounding in
// the sums. With an empty description, gMock builds the failure text from the matcher's name.
MATCHER_P(AllNear, value, "") {
    for (float x : arg)
        if (std::abs(x - value) > 1e-5f) return false;
    return true;
}

TEST_F(MixerTest, VoicesAddOnOneChannelAndAcross) {
    EXPECT_THAT(Mix(4), AllNear(0.f)) << "silence with nothing playing";
    mixer.Play(a, Dc(0.25f, 100));
    mixer.Play(b, Dc(0.25f, 100));
    mixer.PlayOneShot(a, Dc(0.125f, 100));
    // 0.25 + 0.25 + 0.125 = 0.625, still in the linear range, so the sum comes out unchanged.
    EXPECT_THAT(Mix(50), AllNear(0.625f));
    EXPECT_EQ(mixer.VoiceCount(), 3);
    EXPECT_EQ(mixer.VoiceCount(a), 2);
}

TEST_F(MixerTest, VolumeMuteListenerAndOneShotScaleMultiply) {
    // The factors multiply: the last case is 0.5 * 0.5 * 0.5 * 0.5 = 0.0625. Channel volume is
    // capped at 1 before that, so asking for 2 gives the same as plain.
    struct Case { const char* what; ChannelSettings settings; float master; float oneShotScale; float expected; } cases[] = {
        {"plain", {}, 1, 1, 0.5f},
        {"half volume", {.volume = 0.5f}, 1, 1, 0.25f},
        {"volume above 1 is clamped", {.volume = 2}, 1, 1, 0.5f},
        {"muted", {.mute = true}, 1, 1, 0},
        {"listener at half", {}, 0.5f, 1, 0.25f},
        {"listener silent", {}, 0, 1, 0},
        {"volume, listener and scale", {.volume = 0.5f}, 0.5f, 0.5f, 0.0625f},
    };
    for (auto& [what, settings, master, scale, expected] : cases) {
        // A fresh mixer for each case keeps earlier voices and the master volume out of the next
        // sum.
        Mixer m;
        AudioChannelId ch = m.OpenChannel();
        m.Configure(ch, settings);
        m.SetMasterVolume(master);
        m.PlayOneShot(ch, Dc(0.5f, 100), scale);
        std::vector<float> out(10);
        m.Mix(out.data(), 10);
        EXPECT_THAT(out, AllNear(expected)) << what;
    }
}

TEST_F(MixerTest, SettingsApplyToVoicesAlreadyPlaying) {
    mixer.Play(a, Dc(0.5f, 1000));
    EXPECT_THAT(Mix(10), AllNear(0.5f));
    mixer.Configure(a, {.volume = 0.2f});
    EXPECT_THAT(Mix(10), AllNear(0.1f));
    mixer.Configure(a, {.mute = true});
    EXPECT_THAT(Mix(10), AllNear(0.f));
    // Three mixes of 10 samples make 30, including the muted one. Muting changes what is heard,
    // not where the voice is.
    EXPECT_NEAR(mixer.Time(a), 30.0 / kAudioSampleRate, 1e-9) << "a muted voice goes on advancing";
}

TEST_F(MixerTest, LoopWrapsAndAClipWithoutLoopEnds) {
    std::vector<float> ramp = {0, 0.1f, 0.2f, 0.3f};
    mixer.Configure(a, {.loop = true});
    mixer.Play(a, Samples(ramp));
    mixer.Play(b, Samples(ramp));
    // Muted before the first Mix, so the output holds channel a alone while b still runs to its
    // end. Configure passes a whole settings struct, so loop stays at its default here.
    mixer.Configure(b, {.mute = true});
    std::vector<float> out = Mix(10);
    std::vector<float> expected = {0, 0.1f, 0.2f, 0.3f, 0, 0.1f, 0.2f, 0.3f, 0, 0.1f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
    EXPECT_TRUE(mixer.IsPlaying(a));
    // Ten samples through a clip of four are two full passes and two samples more.
    EXPECT_NEAR(mixer.Time(a), 2.0 / kAudioSampleRate, 1e-9);
    EXPECT_FALSE(mixer.IsPlaying(b)) << "the unlooped clip ended after its 4 samples";
    EXPECT_EQ(mixer.Time(b), 0);
}

TEST_F(MixerTest, PitchChangesRateWithInterpolation) {
    // At pitch 2 the positions read are 0, 2 and 4, and the next, 6, is past the six samples, so
    // the voice ends inside the buffer. At 0.5 every other position falls between two samples and
    // gives their average. Pitch 0 never moves, so the voice never ends.
    struct Case { float pitch; std::vector<float> expected; bool endsInside; } cases[] = {
        {2, {0, 0.2f, 0.4f, 0, 0}, true},
        {0.5f, {0, 0.05f, 0.1f, 0.15f, 0.2f}, false},
        {0, {0, 0, 0, 0, 0}, false},  // frozen at its start
    };
    for (auto& [pitch, expected, endsInside] : cases) {
        Mixer m;
        AudioChannelId ch = m.OpenChannel();
        m.Configure(ch, {.pitch = pitch});
        m.Play(ch, Samples({0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
        std::vector<float> out(5);
        m.Mix(out.data(), 5);
        for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "pitch " << pitch << " sample " << i;
        EXPECT_EQ(m.IsPlaying(ch), !endsInside) << "pitch " << pitch;
    }
}

TEST_F(MixerTest, OneShotsOverlapAndEachEndsOnItsOwn) {
    mixer.PlayOneShot(a, Dc(0.2f, 100));
    EXPECT_THAT(Mix(50), AllNear(0.2f));
    mixer.PlayOneShot(a, Dc(0.2f, 100));
    EXPECT_THAT(Mix(50), AllNear(0.4f));
    // A finished voice is removed in the same Mix that uses up its last sample, so the count is
    // already down without another call.
    EXPECT_EQ(mixer.VoiceCount(a), 1) << "the first ended after its 100 samples";
    EXPECT_FALSE(mixer.IsPlaying(a)) << "one-shots are not the source's clip";
    EXPECT_THAT(Mix(50), AllNear(0.2f));
    EXPECT_EQ(mixer.VoiceCount(a), 0);
    EXPECT_THAT(Mix(10), AllNear(0.f));
}

TEST_F(MixerTest, PauseHoldsEveryVoiceButNewOneShotsPlay) {
    mixer.Play(a, Samples({0, 0.1f, 0.2f, 0.3f, 0.4f}));
    mixer.PlayOneShot(a, Dc(0.01f, 100));
    // The output is ignored; this moves both voices to position 2 before the pause.
    Mix(2);
    mixer.Pause(a);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPaused(a));
    EXPECT_THAT(Mix(3), AllNear(0.f));
    // A pause holds the voices present when it was made, not the channel itself, so a one-shot
    // started afterwards is heard at once.
    mixer.PlayOneShot(a, Dc(0.5f, 2));
    EXPECT_THAT(Mix(2), AllNear(0.5f));
    mixer.UnPause(a);
    EXPECT_TRUE(mixer.IsPlaying(a));
    std::vector<float> out = Mix(2);
    // Both resume at position 2: 0.2 from the clip plus 0.01 from the held one-shot, then 0.3 plus
    // 0.01.
    EXPECT_NEAR(out[0], 0.21f, 1e-6f) << "clip and one-shot go on where they were held";
    EXPECT_NEAR(out[1], 0.31f, 1e-6f);
}

TEST_F(MixerTest, StopEndsTheClipAndTheOneShotsOfItsChannelOnly) {
    mixer.Play(a, Dc(0.1f, 1000));
    mixer.PlayOneShot(a, Dc(0.1f, 1000));
    mixer.Play(b, Dc(0.1f, 1000));
    mixer.Stop(a);
    EXPECT_EQ(mixer.VoiceCount(a), 0);
    EXPECT_THAT(Mix(10), AllNear(0.1f));
    mixer.CloseChannel(b);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    mixer.Play(b, Dc(0.1f, 1000));  // a closed channel takes nothing
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(MixerTest, ListenerPauseSilencesAndHoldsPositions) {
    mixer.Play(a, Dc(0.3f, 1000));
    Mix(10);
    mixer.SetPaused(true);
    EXPECT_THAT(Mix(100), AllNear(0.f));
    EXPECT_NEAR(mixer.Time(a), 10.0 / kAudioSampleRate, 1e-9);
    // Differs from pausing a channel, after which IsPlaying is false. Under a listener pause the
    // clip still counts as playing although its position stands still.
    EXPECT_TRUE(mixer.IsPlaying(a));
    mixer.SetPaused(false);
    EXPECT_THAT(Mix(10), AllNear(0.3f));
}

TEST_F(MixerTest, TimeCanBeReadAndMovedWithinTheClip) {
    AudioClipPtr second = Dc(0.1f, kAudioSampleRate);
    EXPECT_FALSE(mixer.SetTime(a, 0.5)) << "nothing to move";
    mixer.Play(a, second, 0.25);
    EXPECT_DOUBLE_EQ(mixer.Time(a), 0.25);
    Mix(441);
    EXPECT_NEAR(mixer.Time(a), 0.26, 1e-9);
    EXPECT_TRUE(mixer.SetTime(a, 0.5));
    EXPECT_DOUBLE_EQ(mixer.Time(a), 0.5);
    // A time beyond the end is accepted and clamped, so the call still returns true. The clamp
    // must land within the last ten samples, because the next Mix of 10 has to finish the clip.
    EXPECT_TRUE(mixer.SetTime(a, 7));
    EXPECT_LT(mixer.Time(a), 1.0) << "clamped into the clip";
    Mix(10);
    EXPECT_FALSE(mixer.IsPlaying(a));
}

TEST_F(MixerTest, LoudSumsBendBelowFullScale) {
    for (float x : {0.f, 0.3f, 0.8f, -0.8f}) EXPECT_EQ(Mixer::SoftClip(x), x) << "linear below the knee";
    EXPECT_GT(Mixer::SoftClip(1.0f), 0.9f);
    EXPECT_LT(Mixer::SoftClip(1.0f), 0.99f);
    float previous = 0.8f;
    for (float x = 0.85f; x < 20; x *= 1.3f) {
        float y = Mixer::SoftClip(x);
        // The curve must never fall as input grows, must mirror for negative input and must not
        // pass 1. Equality is allowed, since large inputs can round to the same float.
        EXPECT_GE(y, previous) << x;
        EXPECT_LE(y, 1.0f) << x;
        EXPECT_FLOAT_EQ(Mixer::SoftClip(-x), -y);
        previous = y;
    }
    // Eight voices of 0.9 sum to 7.2, far over full scale, yet the output has to stay between 0.9
    // and 1.
    for (int i = 0; i < 8; ++i) mixer.PlayOneShot(a, Dc(0.9f, 100));
    for (float s : Mix(50)) {
        EXPECT_GT(s, 0.9f);
        EXPECT_LE(s, 1.0f);
    }
}

TEST_F(MixerTest, TooManyVoicesDropTheOldestOneShotNotTheClip) {
    // Started first, this clip is the oldest voice of all, so it would be the one dropped if age
    // alone decided. Its samples are zero and leave the sum below to the one-shots.
    mixer.Play(a, Dc(0.f, 10000));
    for (int i = 0; i < Mixer::kMaxVoices + 10; ++i) mixer.PlayOneShot(b, Dc(float(i) / 1000, 10000));
    EXPECT_EQ(mixer.VoiceCount(), Mixer::kMaxVoices);
    EXPECT_TRUE(mixer.IsPlaying(a));
    // The newest 63 one-shots remain: values 11..73 thousandths.
    float expected = 0;
    // The values 11 to 73 thousandths average 0.042, so 63 of them make 2.646. Quartered that is
    // about 0.66, under the 0.8 knee, which works only if the master volume is applied before the
    // soft clipping.
    for (int i = 11; i < Mixer::kMaxVoices + 10; ++i) expected += float(i) / 1000;
    std::vector<float> out(1);
    mixer.SetMasterVolume(0.25f);  // keep the sum below the knee
    mixer.Mix(out.data(), 1);
    EXPECT_NEAR(out[0], expected * 0.25f, 1e-4f);
}

}  // namespace
