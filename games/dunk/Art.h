#pragma once
// Dunk's palette, its painted sprites (the balls) and its synthesised sounds.
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Kit.h"

namespace games::dunk {

// A night court: deep blue-violet walls, neon edges, orange hoops and hot pink spikes.
struct WorldColors {
    engine::Color sky = engine::Rgb255(26, 22, 58);
    engine::Color skyTop = engine::Rgb255(58, 34, 96);
    engine::Color backdrop = engine::Rgb255(36, 32, 78);
    engine::Color backdropAlt = engine::Rgb255(42, 38, 90);
    engine::Color wall = engine::Rgb255(18, 16, 40);
    engine::Color wallEdge = engine::Rgb255(96, 220, 255);
    engine::Color dot{1, 1, 1, 0.08f};
    engine::Color rim = engine::Rgb255(255, 112, 40);
    engine::Color rimDark = engine::Rgb255(196, 70, 24);
    engine::Color net{1, 1, 1, 0.75f};
    engine::Color board = engine::Rgb255(240, 244, 255);
    engine::Color spike = engine::Rgb255(255, 60, 130);
    engine::Color spikeBase = engine::Rgb255(120, 24, 70);
    engine::Color peg = engine::Rgb255(110, 230, 170);
    engine::Color glow = engine::Rgb255(255, 190, 110);
    engine::Color flame1 = engine::Rgb255(255, 150, 40);
    engine::Color flame2 = engine::Rgb255(120, 200, 255);
    engine::Color dim{0.05f, 0.03f, 0.12f, 0.72f};
};
inline const WorldColors colors;

engine::Palette UiPalette();

// One ball of the catalogue, in catalogue order (its index is its number).
struct BallKind {
    const char* name;
    engine::Color base, seam;
    int price;
    bool ads;
    int numberAds;
};
std::span<const BallKind> BallKinds();

// A ball of this kind: a disc with seams and a soft shine.
engine::SpriteRef BallSprite(const BallKind& kind);

struct Sounds {
    engine::AudioClipPtr bounce, swish, combo, lose, click;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::dunk
