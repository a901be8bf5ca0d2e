// Synthesis is rewritten for speed only: every sample must stay the same to the bit.
// Each case hashes the samples of a sound as the engine made them when these hashes
// were recorded; a change in any sample's bits changes the hash.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

// FNV-1a over each sample's bits, and the sample count.
uint64_t Hash(const AudioClip& clip) {
    // Starts from the 64-bit FNV offset basis. The arithmetic is unsigned, so the multiplications
    // wrap modulo 2^64, as the hash expects.
    uint64_t h = 14695981039346656037ull;
    auto add = [&](uint32_t v) {
        // Shifting takes the low byte first whatever the host's byte order: 0x01020304 feeds 04,
        // 03, 02, 01.
        for (int b = 0; b < 4; ++b) h = (h ^ ((v >> (8 * b)) & 0xFF)) * 1099511628211ull;
    };
    // The count goes in ahead of the samples, so the clip's length is hashed too.
    add(uint32_t(clip.samples().size()));
    // Bits are hashed, not values: 0.0f and -0.0f compare equal as floats but hash differently.
    for (float s : clip.samples()) add(std::bit_cast<uint32_t>(s));
    return h;
}

// Every tone and chord case uses this envelope, so the recorded hashes depend on these four values
// as well.
const Envelope kPluck{0.002f, 0.04f, 0.5f, 0.05f};

TEST(SynthesisOutput, TonesAndChordsKeepEverySampleBit) {
    const float triad[] = {262, 330, 392};
    // The steady cases pass 0 as the third tone value; the glides give a second pitch there, such
    // as 560 then 240 for the falling sine.
    struct Case {
        const char* what;
        // The clips are made while the table is being initialised, so synthesis is finished before
        // the first hash is compared.
        AudioClipPtr clip;
        uint64_t hash;
    } cases[] = {
        {"steady sine", AudioClip::Tone("", {Waveform::Sine, 440, 0, 0.3f, 0.5f, kPluck}),
         11912481585017077366ull},
        {"steady square", AudioClip::Tone("", {Waveform::Square, 523, 0, 0.09f, 0.2f, kPluck}),
         14065128581471685668ull},
        {"steady triangle", AudioClip::Tone("", {Waveform::Triangle, 392, 0, 0.22f, 0.45f, kPluck}),
         5714694553832386362ull},
        {"steady saw", AudioClip::Tone("", {Waveform::Saw, 110, 0, 0.4f, 0.3f, kPluck}),
         807094919527035866ull},
        {"falling sine glide", AudioClip::Tone("", {Waveform::Sine, 560, 240, 0.12f, 0.5f, kPluck}),
         17653263228872939924ull},
        {"rising square glide", AudioClip::Tone("", {Waveform::Square, 260, 700, 0.2f, 0.3f, kPluck}),
         15132132491055105835ull},
        {"rising triangle glide", AudioClip::Tone("", {Waveform::Triangle, 220, 440, 0.7f, 0.25f, kPluck}),
         17489052545990436583ull},
        {"falling saw glide", AudioClip::Tone("", {Waveform::Saw, 900, 220, 0.12f, 0.18f, kPluck}),
         9736353437556951160ull},
        {"steady chord", AudioClip::Chord("", {Waveform::Sine, 880, 0, 0.35f, 0.4f, kPluck}, triad),
         11571942107147463842ull},
        {"gliding chord", AudioClip::Chord("", {Waveform::Triangle, 262, 131, 0.5f, 0.4f, kPluck}, triad),
         2562368865971920409ull},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each case that changed.
    for (const Case& c : cases) EXPECT_EQ(Hash(*c.clip), c.hash) << c.what;
}

TEST(SynthesisOutput, PresetsKeepEverySampleBit) {
    struct Case {
        const char* name;
        uint64_t hash;
    } cases[] = {
        {"click", 16808772639953419725ull},
        {"coin", 6441539264292916757ull},
        {"jump", 6250288600040919568ull},
        {"hit", 9425996971317689249ull},
        {"explode", 10609959898918089832ull},
        {"whoosh", 6543075815083181601ull},
        {"gameover", 16820695675773049454ull},
        {"music", 2571394224237405999ull},
    };
    for (const Case& c : cases) {
        AudioClipPtr clip = AudioClip::Preset(c.name);
        // A null clip ends the test here, before Hash would dereference it.
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(Hash(*clip), c.hash) << c.name;
    }
}

}  // namespace
