#pragma once
// Rim's palette, its sprites and its sounds, made in code.
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Palette.h"

namespace games::rim {

// Cream paper, an ink ring and a coral token; the notches are bites of the paper.
struct RimColors {
    engine::Color paper = engine::Rgb255(246, 240, 228);
    engine::Color ink = engine::Rgb255(36, 40, 60);
    engine::Color token = engine::Rgb255(255, 96, 84);
    engine::Color spark = engine::Rgb255(255, 186, 72);
    engine::Color backdrop{0.965f, 0.94f, 0.894f, 0.55f};
};
inline const RimColors colors;

engine::Palette UiPalette();

// The notch: a wedge pointing up (its local +y), 1.28 units across before scale.
engine::SpriteRef NotchSprite();
// The token: a disc, 1.28 units across before scale.
engine::SpriteRef TokenSprite();

struct Sounds {
    engine::AudioClipPtr touch, fail;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::rim
