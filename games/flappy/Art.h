#pragma once
// Flappy's palette, its sprites painted in code, its sounds and its animations.
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Kit.h"

namespace games::flappy {

// The world's colours, apart from the birds' own.
struct WorldColors {
    engine::Color pipe = engine::Rgb255(116, 196, 56);
    engine::Color pipeShine = engine::Rgb255(178, 236, 96);
    engine::Color pipeShade = engine::Rgb255(84, 156, 40);
    engine::Color pipeEdge = engine::Rgb255(52, 92, 30);
    engine::Color grass = engine::Rgb255(120, 204, 84);
    engine::Color grassEdge = engine::Rgb255(72, 150, 52);
    engine::Color dirt = engine::Rgb255(226, 190, 132);
    engine::Color dirtDots = engine::Rgb255(204, 164, 106);
    engine::Color hill = engine::Rgb255(170, 226, 150);
    engine::Color cloud{1, 1, 1, 0.92f};
    engine::Color outline = engine::Rgb255(60, 40, 36);
    engine::Color beak = engine::Rgb255(255, 150, 40);
    engine::Color pupil = engine::Rgb255(40, 30, 30);
    engine::Color blood = engine::Rgb255(214, 30, 46);
    engine::Color dim{0.08f, 0.06f, 0.1f, 0.55f};
};
inline const WorldColors colors;

engine::Palette UiPalette();

// A cartoon bone, white with a warm outline.
engine::SpriteRef BoneSprite();
// A drop, white to be tinted; `crossed` strikes it through for "off".
engine::SpriteRef DropSprite(bool crossed);
// A medal's look: its sprite's name and the colours of its disc, rim and star.
struct MedalLook {
    const char* name = "";
    engine::Color face, rim, star;
};
// A medal painted in its look (kept by the resource cache under the look's name, so
// only the first call paints); and the empty medal.
engine::SpriteRef MedalSprite(const MedalLook& look);
engine::SpriteRef NoMedalSprite();

struct Sounds {
    engine::AudioClipPtr pipe, hit, dead, spawn, fail, flying, click, music;
    // The game's sounds, synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

// A pipe's shut: both halves slam to the middle and spring back (gap half-height
// `gapHalf`); the inner box switches on as the shut begins.
engine::ControllerPtr PipeAnimator(float gapHalf);
// A bird's wing beat, and its faster beat nose up when it flies off after the game.
engine::ControllerPtr BirdAnimator();
// The combo text: hidden, and a pop that grows, settles and fades on "combo".
engine::ControllerPtr ComboAnimator();

}  // namespace games::flappy
