/*
 * Supplies the Rim game's look and sound without asset files: a palette for the UI kit, two
 * procedural sprites and a cached pair of clips.
 */
#include "games/rim/Art.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/render/ProceduralSprites.h"

namespace games::rim {

using namespace engine;

// Maps the game's colours to the kit's roles. Each "on" colour is drawn over its partner, so
// change the two together to keep labels readable.
Palette UiPalette() {
    return {
        .background = colors.paper,
        .panel = Colors::White,
        .primary = colors.token,
        .onPrimary = Colors::White,
        .secondary = colors.ink,
        .onSecondary = colors.paper,
        .accent = colors.spark,
        .text = colors.ink,
        .shadow = {0.14f, 0.16f, 0.24f, 0.3f},
        .cornerRadius = 60,
    };
}

SpriteRef NotchSprite() { return ProceduralSprites::Triangle(128); }

SpriteRef TokenSprite() { return ProceduralSprites::Circle(128); }

// The builder runs only when the cache has no "rim.sounds" entry; later calls return the same
// clips.
const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("rim.sounds", [] {
        Sounds s;
        // A short bright tick per scored hop.
        s.touch = AudioClip::Tone("rim.tick", {.wave = Waveform::Sine, .frequency = 880, .endFrequency = 1320,
                                               .seconds = 0.07f, .amplitude = 0.35f,
                                               .envelope = {0.002f, 0.02f, 0.4f, 0.04f}});
        s.fail = AudioClip::Preset("gameover");
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::rim
