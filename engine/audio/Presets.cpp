// The engine's ready-made sounds. Each is built on first use and kept in the resource
// cache (Resources.h).
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Synthesis.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Equal temperament from the MIDI note number (69 = A4 = 440 Hz).
float Note(int midi) { return 440.f * std::pow(2.f, float(midi - 69) / 12.f); }

// Adds samples into the bed from sample `from`, cut at the bed's end.
void MixInto(std::vector<float>& bed, size_t from, const std::vector<float>& samples) {
    for (size_t i = 0; i < samples.size() && from + i < bed.size(); ++i) bed[from + i] += samples[i];
}

AudioClipPtr MakeClick() {
    return AudioClip::Tone("click", {.wave = Waveform::Square, .frequency = 1600, .seconds = 0.03f,
                                     .amplitude = 0.35f, .envelope = {0.001f, 0.02f, 0.f, 0.005f}});
}

AudioClipPtr MakeCoin() {
    AudioClipPtr notes[] = {
        AudioClip::Tone("", {.wave = Waveform::Square, .frequency = Note(83), .seconds = 0.07f, .amplitude = 0.3f,
                             .envelope = {0.002f, 0.f, 1.f, 0.01f}}),
        AudioClip::Tone("", {.wave = Waveform::Square, .frequency = Note(88), .seconds = 0.3f, .amplitude = 0.3f,
                             .envelope = {0.002f, 0.05f, 0.6f, 0.24f}}),
    };
    return AudioClip::Concat("coin", notes);
}

AudioClipPtr MakeJump() {
    return AudioClip::Tone("jump", {.wave = Waveform::Square, .frequency = 260, .endFrequency = 700, .seconds = 0.2f,
                                    .amplitude = 0.3f, .envelope = {0.005f, 0.05f, 0.7f, 0.08f}});
}

AudioClipPtr MakeHit() {
    AudioLayer layers[] = {
        {AudioClip::Noise("", {.seconds = 0.15f, .amplitude = 0.5f, .cutoff = 3000, .endCutoff = 400, .seed = 7,
                               .envelope = {0.001f, 0.04f, 0.3f, 0.1f}}),
         0, 0.7f},
        {AudioClip::Tone("", {.frequency = 220, .endFrequency = 70, .seconds = 0.15f, .amplitude = 0.5f,
                              .envelope = {0.001f, 0.03f, 0.5f, 0.1f}}),
         0, 0.6f},
    };
    return AudioClip::Mix("hit", layers);
}

AudioClipPtr MakeExplode() {
    AudioLayer layers[] = {
        {AudioClip::Noise("", {.seconds = 0.9f, .amplitude = 0.6f, .cutoff = 2000, .endCutoff = 120, .seed = 11,
                               .envelope = {0.003f, 0.25f, 0.5f, 0.6f}}),
         0, 0.8f},
        {AudioClip::Tone("", {.frequency = 110, .endFrequency = 35, .seconds = 0.6f, .amplitude = 0.5f,
                              .envelope = {0.003f, 0.15f, 0.5f, 0.4f}}),
         0, 0.6f},
    };
    return AudioClip::Mix("explode", layers);
}

AudioClipPtr MakeWhoosh() {
    return AudioClip::Noise("whoosh", {.seconds = 0.5f, .amplitude = 0.7f, .cutoff = 250, .endCutoff = 3000, .seed = 5,
                                       .envelope = {0.22f, 0.f, 1.f, 0.26f}});
}

// The sad trombone: three falling steps and a long droop.
AudioClipPtr MakeGameOver() {
    Envelope step{0.01f, 0.05f, 0.8f, 0.06f};
    AudioClipPtr notes[] = {
        AudioClip::Tone("", {.wave = Waveform::Triangle, .frequency = Note(67), .seconds = 0.22f, .amplitude = 0.45f, .envelope = step}),
        AudioClip::Tone("", {.wave = Waveform::Triangle, .frequency = Note(66), .seconds = 0.22f, .amplitude = 0.45f, .envelope = step}),
        AudioClip::Tone("", {.wave = Waveform::Triangle, .frequency = Note(65), .seconds = 0.22f, .amplitude = 0.45f, .envelope = step}),
        AudioClip::Tone("", {.wave = Waveform::Triangle, .frequency = Note(64), .endFrequency = Note(63), .seconds = 0.7f,
                             .amplitude = 0.45f, .envelope = {0.01f, 0.1f, 0.7f, 0.4f}}),
    };
    return AudioClip::Concat("gameover", notes);
}

// Four bars at 120 beats per minute, one chord a bar (C, Am, F, G): a soft pad, a
// bass on the beats and an arpeggio in eighths. Every note ends inside the bed, which
// starts and ends in silence, so it loops without a click. The notes are added into
// the bed one after another through one scratch buffer.
AudioClipPtr MakeMusic() {
    constexpr float kBar = 1.0f, kBeat = 0.5f, kEighth = 0.25f;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    std::vector<float> bed(size_t(audio::SampleCount(4 * kBar)), 0.f), scratch;
    auto at = [](float seconds) { return size_t(audio::SampleCount(seconds)); };
    for (int bar = 0; bar < 4; ++bar) {
        const int* chord = chords[bar];
        float start = bar * kBar;
        float pad[3] = {Note(chord[0]), Note(chord[1]), Note(chord[2])};
        AudioClipPtr padChord = AudioClip::Chord("", {.wave = Waveform::Triangle, .seconds = kBar, .amplitude = 0.24f,
                                                      .envelope = {0.08f, 0.2f, 0.7f, 0.25f}},
                                                 pad);
        const std::vector<float>& padSamples = padChord->samples();
        MixInto(bed, at(start), padSamples);
        audio::AddTone(bed, at(start),
                       {.frequency = Note(chord[0] - 12), .seconds = kBeat, .amplitude = 0.22f,
                        .envelope = {0.01f, 0.15f, 0.6f, 0.12f}},
                       1, scratch);
        // The second beat's bass is the same note, still in scratch: added, not made again.
        MixInto(bed, at(start + kBeat), scratch);
        const int arpeggio[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
        for (int i = 0; i < 4; ++i)
            audio::AddTone(bed, at(start + i * kEighth),
                           {.wave = Waveform::Square, .frequency = Note(arpeggio[i]), .seconds = 0.22f,
                            .amplitude = 0.08f, .envelope = {0.005f, 0.06f, 0.4f, 0.08f}},
                           1, scratch);
    }
    return AudioClip::FromSamples("music", std::move(bed));
}

struct PresetMaker {
    std::string_view name;
    AudioClipPtr (*make)();
};
constexpr std::array<PresetMaker, 8> kPresets{{{"click", MakeClick},
                                               {"coin", MakeCoin},
                                               {"jump", MakeJump},
                                               {"hit", MakeHit},
                                               {"explode", MakeExplode},
                                               {"whoosh", MakeWhoosh},
                                               {"gameover", MakeGameOver},
                                               {"music", MakeMusic}}};

// "Game Over", "game_over" and "gameOver" all read "gameover".
std::string Key(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') key += char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

AudioClipPtr AudioClip::Preset(std::string_view name) {
    std::string key = Key(name);
    for (const PresetMaker& p : kPresets)
        if (p.name == key) return Resources::Get<const AudioClip>("AudioClip.Preset." + key, p.make);
    LogWarning("audio: no preset sound named '{}'", name);
    return nullptr;
}

std::span<const std::string_view> AudioClip::PresetNames() {
    static const std::array<std::string_view, kPresets.size()> names = [] {
        std::array<std::string_view, kPresets.size()> n{};
        for (size_t i = 0; i < kPresets.size(); ++i) n[i] = kPresets[i].name;
        return n;
    }();
    return names;
}

}  // namespace engine
