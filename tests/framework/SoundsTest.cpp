// The framework's made-in-code effects: a tone helper that gives the same clip as the
// engine's synthesis with the same numbers, so moving a game to it keeps its sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "framework/Sounds.h"

namespace framework {
namespace {

using engine::AudioClip;
using engine::Waveform;

TEST(Tone, SynthesisesTheSameSamplesAsTheEngineWithTheSameNumbers) {
    struct Case {
        Sound made;
        engine::ToneDef def;
    };
    const Case cases[] = {
        {Tone("steady", 1400, 1400, 0.02f), {.wave = Waveform::Triangle, .frequency = 1400, .endFrequency = 1400,
                                              .seconds = 0.02f, .amplitude = 0.4f}},
        {Tone("glide", 330, 620, 0.12f, Waveform::Square),
         {.wave = Waveform::Square, .frequency = 330, .endFrequency = 620, .seconds = 0.12f, .amplitude = 0.4f}},
        {Tone("soft", 660, 880, 0.12f, Waveform::Sine, 0.2f),
         {.wave = Waveform::Sine, .frequency = 660, .endFrequency = 880, .seconds = 0.12f, .amplitude = 0.2f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.made.clip);
        auto expected = AudioClip::Tone("expected", c.def);
        EXPECT_EQ(c.made.clip->samples(), expected->samples()) << c.made.clip->name();
        EXPECT_EQ(c.made.simultaneousPlayCount, 0);
    }
    EXPECT_EQ(cases[0].made.clip->name(), "steady") << "the clip keeps its name";
}

}  // namespace
}  // namespace framework
