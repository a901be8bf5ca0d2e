/*
 * Builds the game's look and sound in code. Meshes and sounds sit in the resource cache under
 * "lanedash." keys, each with a function that makes it when needed. The palette is a plain value
 * made afresh on each call.
 */
#include "games/lanedash/Art.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"

namespace games::lanedash {

using namespace engine;

Palette UiPalette() {
    // secondary has the same pale colour as panel, so onSecondary is dark where onPrimary is
    // white.
    return {
        .background = colors::sky,
        .panel = Rgb255(255, 250, 238),
        .primary = Rgb255(84, 176, 72),
        .onPrimary = Colors::White,
        .secondary = Rgb255(255, 250, 238),
        .onSecondary = Rgb255(52, 64, 84),
        .accent = colors::gold,
        .text = Colors::White,
        .shadow = {0.1f, 0.14f, 0.2f, 0.45f},
        .cornerRadius = 40,
    };
}

Shapes Shapes::Make() {
    return {Resources::Get<Mesh>("lanedash.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("lanedash.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("lanedash.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("lanedash.cone", [] { return Meshes::Cone(); })};
}

const Sounds& Sounds::Get() {
    // The caller gets a reference into the cached object, so it stays good for as long as the
    // cache holds that entry.
    return *Resources::Get<Sounds>("lanedash.sounds", [] {
        auto s = std::make_shared<Sounds>();
        s->hop = AudioClip::Tone("lanedash.hop", {.wave = Waveform::Square, .frequency = 420, .endFrequency = 760,
                                                  .seconds = 0.07f, .amplitude = 0.18f});
        s->coin = AudioClip::Preset("coin");
        s->splash = AudioClip::Preset("whoosh");
        s->crash = AudioClip::Preset("hit");
        // Sweeps exactly one octave up, from 520 to 1040 Hz.
        s->levelUp = AudioClip::Tone("lanedash.levelup", {.wave = Waveform::Triangle, .frequency = 520,
                                                          .endFrequency = 1040, .seconds = 0.3f, .amplitude = 0.35f});
        s->gameOver = AudioClip::Preset("gameover");
        s->click = AudioClip::Preset("click");
        return s;
    });
}

}  // namespace games::lanedash
