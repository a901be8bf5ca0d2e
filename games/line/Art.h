#pragma once
// Line's palette (night blue, with the tile's pink for what must be dodged), its
// painted sprites and its sounds.
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Palette.h"

namespace games::line {

struct WorldColors {
    engine::Color sky = engine::Rgb255(20, 22, 48);
    engine::Color path = engine::Rgb255(52, 58, 118);
    engine::Color pathEdge = engine::Rgb255(112, 124, 232);
    engine::Color block = engine::Rgb255(232, 68, 128);
    engine::Color blockEdge = engine::Rgb255(150, 30, 84);
    engine::Color ring = engine::Rgb255(255, 190, 70);
    engine::Color ringEdge = engine::Rgb255(180, 112, 26);
    engine::Color ball = engine::Colors::White;
    engine::Color ballGlow{0.45f, 0.85f, 1, 0.35f};
    engine::Color star{1, 1, 1, 0.5f};
    engine::Color dim{0.05f, 0.05f, 0.14f, 0.72f};
};
inline const WorldColors colors;

engine::Palette UiPalette();

// Width of the path, world units: three lanes 0.8 apart, with a margin.
inline constexpr float kPathWidth = 2.5f;

struct Sounds {
    engine::AudioClipPtr gameOver;
    // The game's sounds, synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::line
