#pragma once
// Pointer's palette, its sprites and its sounds, made in code.
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Palette.h"

namespace games::pointer {

// A night-blue field, a mint head, a gold free circle, coral body circles.
struct PointerColors {
    engine::Color night = engine::Rgb255(22, 26, 48);
    engine::Color nightGlow = engine::Rgb255(40, 48, 86);
    engine::Color head = engine::Rgb255(94, 232, 190);
    engine::Color headEye = engine::Rgb255(22, 26, 48);
    engine::Color circle = engine::Rgb255(255, 196, 76);
    engine::Color frame = engine::Rgb255(255, 104, 120);
    engine::Color text = engine::Rgb255(236, 240, 255);
};
inline const PointerColors colors;

engine::Palette UiPalette();

// A disc with a soft rim, 0.8 units across: every circle's sprite.
engine::SpriteRef CircleSprite();
// The head's eyes, looking along +x (the head turns to the pointer).
engine::SpriteRef EyesSprite();

struct Sounds {
    engine::AudioClipPtr point, gameOver;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::pointer
