/*
 * Checks generated sounds by reading their samples directly, with no mixer or device involved. The
 * synthesis tests build clips from tone, noise, chord, mix and concat settings, then compare
 * length, peak, measured pitch or single samples with values worked out by hand or from a plain
 * reference formula. The envelope's own levels are pinned to known numbers first, and later tests
 * use that function as the reference for whole clips. The preset tests look sounds up by name and
 * check sharing, loudness, the music's loop ends and the logged error for an unknown name.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using audiotest::Dc;

namespace {

// The duration of one sample in seconds, used as the unit of tolerance when a clip's length has
// been rounded to whole samples.
constexpr float kOneSample = 1.0f / kAudioSampleRate;

// The index is truncated and not range checked, so the time must lie inside the clip. It also
// takes one value per moment, which holds for mono clips.
float At(const AudioClip& clip, float seconds) { return clip.samples()[size_t(seconds * clip.sampleRate())]; }

// Rising zero crossings between two times: the frequency of a tone over that window.
float MeasuredHz(const AudioClip& clip, float from, float to) {
    const auto& s = clip.samples();
    int crossings = 0;
    // Starts one sample into the window so that s[i - 1] exists even when the window begins at 0.
    // A tone that starts at exactly zero therefore does not count its first cycle: 441 Hz over one
    // second may measure 440.
    for (size_t i = size_t(from * kAudioSampleRate) + 1; i < size_t(to * kAudioSampleRate); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    // One crossing more or less shifts the result by 1 / (to - from), which is 10 Hz for a window
    // of 0.1 s. Tolerances in the callers have to allow for that.
    return float(crossings) / (to - from);
}

TEST(AudioClipSynthesis, MakersGiveTheLengthAsked) {
    AudioClipPtr a = AudioClip::Tone("a", {.seconds = 0.2f});
    AudioClipPtr b = AudioClip::Noise("b", {.seconds = 0.3f});
    const float chordNotes[] = {262, 330, 392};
    AudioClipPtr parts[] = {a, b};
    // Layer a lasts 0.2 s and starts at 0.1 s, so it ends at 0.3 s together with b. The mix is as
    // long as its furthest end, not the 0.5 s sum that Concat gives for the same two clips.
    AudioLayer layers[] = {{a, 0.1f}, {b, 0}};
    struct Case { const char* what; AudioClipPtr clip; float seconds; } cases[] = {
        {"tone", a, 0.2f},
        {"noise", b, 0.3f},
        {"chord", AudioClip::Chord("c", {.seconds = 0.5f}, chordNotes), 0.5f},
        {"silence", AudioClip::Silence("s", 1.0f), 1.0f},
        {"concat", AudioClip::Concat("ab", parts), 0.5f},
        {"mix with an offset", AudioClip::Mix("m", layers), 0.3f},
        {"concat resamples a 22.05 kHz clip", AudioClip::Concat("r", std::vector<AudioClipPtr>{
             AudioClip::FromSamples("half", std::vector<float>(22050, 0.1f), 22050)}), 1.0f},
    };
    for (auto& [what, clip, seconds] : cases) {
        ASSERT_TRUE(clip) << what;
        // Two samples of slack, since joined clips can add up the rounding of more than one part.
        EXPECT_NEAR(clip->length(), seconds, 2 * kOneSample) << what;
        EXPECT_EQ(clip->channels(), 1) << what;
    }
}

TEST(AudioClipSynthesis, EnvelopeLevelAtKnownTimes) {
    // In a clip of 1 s this rises until 0.1 s, falls to 0.5 at 0.2 s, holds until 0.8 s and
    // releases to zero at 1 s. At 0.9 s half the release is left, giving 0.25. Times outside the
    // clip give 0.
    Envelope env{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case { float t, level; } cases[] = {
        {-0.1f, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.2f, 0.5f},
        {0.5f, 0.5f}, {0.8f, 0.5f}, {0.9f, 0.25f}, {0.99f, 0.025f}, {1.0f, 0}, {1.5f, 0}};
    for (auto [t, level] : cases) EXPECT_NEAR(env.Level(t, 1.0f), level, 1e-4f) << "t " << t;

    // Release begins before the decay ends: it falls from the level reached then.
    EXPECT_NEAR(env.Level(0.25f, 0.35f), 0.75f * (0.35f - 0.25f) / 0.2f, 1e-4f);  // from 0.75 at 0.15 s
    // A clip shorter than attack + release shrinks both and still reaches full level.
    Envelope longOnes{.attack = 0.1f, .decay = 0, .sustain = 1, .release = 0.1f};
    // Attack and release need 0.2 s but only 0.1 s is there, so each shrinks to 0.05 s. The level
    // peaks at 0.05 s, and 0.025 s is halfway up the attack.
    EXPECT_NEAR(longOnes.Level(0.05f, 0.1f), 1.0f, 1e-4f);
    EXPECT_NEAR(longOnes.Level(0.025f, 0.1f), 0.5f, 1e-4f);
}

TEST(AudioClipSynthesis, SquareToneFollowsItsEnvelope) {
    Envelope env{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    AudioClipPtr clip = AudioClip::Tone("sq", {.wave = Waveform::Square, .frequency = 100, .seconds = 1, .amplitude = 0.6f, .envelope = env});
    // A square wave is always +-amplitude, so each sample's size is the envelope.
    for (float t : {0.05f, 0.1f, 0.15f, 0.3f, 0.7f, 0.9f, 0.95f})
        EXPECT_NEAR(std::abs(At(*clip, t)), 0.6f * env.Level(t, 1), 1e-3f) << "t " << t;
    EXPECT_NEAR(clip->Peak(), 0.6f, 1e-3f);
}

// Synthesis fills whole stages and cycles at once; every sample must still be what the
// per-sample definitions give: the envelope's Level exactly, and the waves as the
// library's sine (to float precision) of the phase a glide reaches.
TEST(AudioClipSynthesis, EverySampleFollowsTheEnvelopeLevel) {
    struct Case { const char* what; Envelope env; float seconds; } cases[] = {
        {"all four stages", {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f}, 1},
        {"release before the decay ends", {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f}, 0.35f},
        {"shrunk to fit a short clip", {.attack = 0.1f, .decay = 0, .sustain = 1, .release = 0.1f}, 0.1f},
        {"no attack, no decay, no release", {.attack = 0, .decay = 0, .sustain = 0.8f, .release = 0}, 0.2f},
        {"decays to silence", {.attack = 0.001f, .decay = 0.02f, .sustain = 0, .release = 0.005f}, 0.03f},
    };
    for (auto& [what, env, seconds] : cases) {
        AudioClipPtr clip = AudioClip::Tone("sq", {.wave = Waveform::Square, .frequency = 100, .seconds = seconds,
                                                   .amplitude = 0.6f, .envelope = env});
        const auto& s = clip->samples();
        for (size_t i = 0; i < s.size(); ++i) {
            // Uses the clip's own length rather than the seconds asked for. The comparison below
            // is exact, so even a rounding difference in where the release starts would fail it.
            float level = env.Level(float(i) / kAudioSampleRate, clip->length());
            // Exact on purpose, with no tolerance: the synthesis must arrive at the same float as
            // Level times the amplitude. The loop stops at the first mismatch so a broken stage
            // gives one message instead of thousands.
            if (std::abs(s[i]) != 0.6f * level) {
                ADD_FAILURE() << what << ": sample " << i << " is " << s[i] << ", the level is " << level;
                break;
            }
        }
    }
}

TEST(AudioClipSynthesis, WavesMatchTheirDefinitionAtEverySample) {
    Envelope flat{.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    auto sine = [](double p) { return std::sin(2 * std::numbers::pi * p); };
    // Begins at zero and rises, like the sine: phase 0 gives 1 - 4 * 0.25 = 0, phase 0.25 gives 1
    // and phase 0.75 gives -1.
    auto triangle = [](double p) { return 1 - 4 * std::abs(p + 0.25 - std::floor(p + 0.25) - 0.5); };
    // An end frequency of 0 means no glide. The unary plus turns each captureless lambda into the
    // plain function pointer the struct holds.
    struct Case { const char* what; Waveform wave; double (*reference)(double); float from, to; } cases[] = {
        {"sine", Waveform::Sine, +sine, 523.25f, 0},
        {"sine glide", Waveform::Sine, +sine, 300, 1900},
        {"triangle glide down", Waveform::Triangle, +triangle, 880, 110},
    };
    for (auto& [what, wave, reference, from, to] : cases) {
        AudioClipPtr clip = AudioClip::Tone("w", {.wave = wave, .frequency = from, .endFrequency = to, .seconds = 0.5f,
                                                  .amplitude = 0.5f, .envelope = flat});
        const auto& s = clip->samples();
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            double expected = 0.5 * reference(phase);
            if (std::abs(s[i] - expected) > 1e-5) {
                ADD_FAILURE() << what << ": sample " << i << " is " << s[i] << ", expected " << expected;
                break;
            }
            // The glide is exponential over the fraction u of the clip: 880 to 110 Hz passes about
            // 311 Hz at the middle, not 495. Phase advances after the check, so sample 0 is
            // compared at phase 0, and it is summed in double to keep the reference from drifting
            // over the clip.
            double u = double(i) / double(s.size());
            phase += (to > 0 ? from * std::pow(double(to) / from, u) : from) / kAudioSampleRate;
        }
    }
}

TEST(AudioClipSynthesis, WaveformsReachTheirAmplitudeAroundZero) {
    Envelope flat{.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        // At 44.1 kHz a 441 Hz cycle is 100 samples and one second holds whole cycles, so the
        // average should be near zero. A saw steps by 0.8 / 100 = 0.008 per sample and can miss
        // its peak by that much, which the 0.01 tolerance covers.
        AudioClipPtr clip = AudioClip::Tone("w", {.wave = wave, .frequency = 441, .seconds = 1, .amplitude = 0.4f, .envelope = flat});
        double sum = 0;
        for (float s : clip->samples()) sum += s;
        EXPECT_NEAR(clip->Peak(), 0.4f, 0.01f) << "wave " << int(wave);
        EXPECT_NEAR(sum / double(clip->samples().size()), 0.0, 0.01) << "wave " << int(wave);
        EXPECT_NEAR(MeasuredHz(*clip, 0, 1), 441, 2) << "wave " << int(wave);
    }
}

TEST(AudioClipSynthesis, GlideMovesFromStartToEndFrequency) {
    AudioClipPtr up = AudioClip::Tone("up", {.frequency = 200, .endFrequency = 800, .seconds = 1,
                                             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}});
    // Exponential: 200..230 Hz over the first tenth, 700..800 Hz over the last.
    EXPECT_NEAR(MeasuredHz(*up, 0, 0.1f), 214, 15);
    EXPECT_NEAR(MeasuredHz(*up, 0.9f, 1), 747, 25);
    // The geometric middle of 200 and 800 is 400 Hz. A linear glide would measure about 500 here
    // and fail.
    EXPECT_NEAR(MeasuredHz(*up, 0.45f, 0.55f), 400, 20) << "halfway in time is halfway in pitch";
}

TEST(AudioClipSynthesis, NoiseIsReproducibleAndFilteringSmoothsIt) {
    NoiseDef white{.seconds = 0.2f, .amplitude = 0.5f, .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
    NoiseDef dull = white;
    dull.cutoff = 300;
    NoiseDef otherSeed = white;
    // The inequality below depends on the default seed in NoiseDef being something other than 2.
    otherSeed.seed = 2;
    AudioClipPtr w1 = AudioClip::Noise("w", white), w2 = AudioClip::Noise("w", white);
    AudioClipPtr d = AudioClip::Noise("d", dull), o = AudioClip::Noise("o", otherSeed);
    EXPECT_EQ(w1->samples(), w2->samples());
    EXPECT_NE(w1->samples(), o->samples());
    // Loudest sample is the amplitude asked for, filtered or not.
    EXPECT_NEAR(w1->Peak(), 0.5f, 1e-5f);
    EXPECT_NEAR(d->Peak(), 0.5f, 1e-5f);
    auto roughness = [](const AudioClip& c) {
        double r = 0;
        for (size_t i = 1; i < c.samples().size(); ++i) r += std::abs(c.samples()[i] - c.samples()[i - 1]);
        return r / double(c.samples().size());
    };
    // Roughness is the average step between neighbouring samples. It grows with loudness, so the
    // comparison is fair only because both clips were just shown to have the same peak.
    EXPECT_LT(roughness(*d), roughness(*w1) / 5);
}

TEST(AudioClipSynthesis, ChordStaysWithinItsAmplitude) {
    const float notes[] = {262, 330, 392, 523};
    // Four saws at full amplitude could add up to 2.4, so the notes have to be scaled down
    // together. The lower bound catches scaling too far: a single note's quarter share would be
    // just 0.15.
    AudioClipPtr chord = AudioClip::Chord("c", {.wave = Waveform::Saw, .seconds = 0.5f, .amplitude = 0.6f}, notes);
    EXPECT_LE(chord->Peak(), 0.6f + 1e-4f);
    EXPECT_GT(chord->Peak(), 0.2f);
}

TEST(AudioClipSynthesis, MixAddsLayersAtTheirOffsetsAndConcatKeepsOrder) {
    // Each layer lasts 0.1 s and the second starts at 0.05 s with gain 2. The three probes hit the
    // first alone (0.25), both (0.25 + 0.5 = 0.75) and the second alone (0.5).
    AudioLayer layers[] = {{Dc(0.25f, 4410), 0, 1}, {Dc(0.25f, 4410), 0.05f, 2}};
    AudioClipPtr mix = AudioClip::Mix("m", layers);
    EXPECT_FLOAT_EQ(At(*mix, 0.025f), 0.25f);
    EXPECT_FLOAT_EQ(At(*mix, 0.075f), 0.75f);
    EXPECT_FLOAT_EQ(At(*mix, 0.125f), 0.5f);

    // A null part is skipped and adds no samples, so the join falls between index 9 and index 10.
    AudioClipPtr parts[] = {Dc(0.1f, 10), nullptr, Dc(-0.2f, 5)};
    AudioClipPtr joined = AudioClip::Concat("j", parts);
    ASSERT_EQ(joined->samples().size(), 15u);
    EXPECT_FLOAT_EQ(joined->samples()[9], 0.1f);
    EXPECT_FLOAT_EQ(joined->samples()[10], -0.2f);
}

TEST(AudioClipPresets, EveryPresetIsAudibleAndWithinRange) {
    for (std::string_view name : AudioClip::PresetNames()) {
        AudioClipPtr clip = AudioClip::Preset(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(AudioClip::Preset(name), clip) << name << " is made once and shared";
        EXPECT_GT(clip->length(), 0.01f) << name;
        EXPECT_GT(clip->Peak(), 0.1f) << name << " is (nearly) silent";
        EXPECT_LE(clip->Peak(), 1.0f) << name;
        // Checked apart from the peak because NaN compares false with everything and can slip past
        // a maximum. One flag per preset keeps a bad clip to a single failure.
        bool finite = true;
        for (float s : clip->samples()) finite = finite && std::isfinite(s);
        EXPECT_TRUE(finite) << name;
    }
    std::vector<std::string> expected = {"click", "coin", "jump", "hit", "explode", "whoosh", "gameover", "music"};
    // The order of the names is part of the check. begin() and end() come from separate calls, so
    // PresetNames must return a view of the same storage each time.
    EXPECT_EQ(std::vector<std::string>(AudioClip::PresetNames().begin(), AudioClip::PresetNames().end()), expected);
}

TEST(AudioClipPresets, MusicIsALoopableBedOfAFewSeconds) {
    AudioClipPtr music = AudioClip::Preset("music");
    ASSERT_TRUE(music);
    EXPECT_GE(music->length(), 2.0f);
    EXPECT_LE(music->length(), 10.0f);
    // Silent at both ends, so the loop point does not click.
    EXPECT_LT(std::abs(music->samples().front()), 0.01f);
    EXPECT_LT(std::abs(music->samples().back()), 0.01f);
    // Never quiet for long inside: no gap in the bed.
    const auto& s = music->samples();
    // Looks at windows of 0.1 s and leaves out the tail, where the clip has to fade to silence.
    for (size_t start = 0; start + 4410 < s.size() - 4410; start += 4410) {
        float peak = 0;
        for (size_t i = start; i < start + 4410; ++i) peak = std::max(peak, std::abs(s[i]));
        EXPECT_GT(peak, 0.05f) << "quiet at " << float(start) / kAudioSampleRate << " s";
    }
}

TEST(AudioClipPresets, NamesIgnoreCaseAndSpacingAndUnknownIsLogged) {
    // The log is shared by the whole process. Clearing it makes sure the message found below comes
    // from this test, and the echo is turned back on at the end for later tests.
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(AudioClip::Preset("Game Over"), AudioClip::Preset("gameover"));
    EXPECT_EQ(AudioClip::Preset("game_over"), AudioClip::Preset("gameOver"));
    EXPECT_EQ(AudioClip::Preset("kazoo"), nullptr);
    EXPECT_TRUE(Log::Contains("audio: no preset sound named 'kazoo'"));
    Log::SetEcho(true);
}

}  // namespace
