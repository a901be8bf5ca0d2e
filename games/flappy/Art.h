#pragma once
// Flappy's palette, its sprites painted in code, its sounds and its animations.
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Kit.h"

namespace games::flappy {

namespace colors {
using engine::Color;
using engine::Rgb255;
inline const Color pipe = Rgb255(116, 196, 56);
inline const Color pipeShine = Rgb255(178, 236, 96);
inline const Color pipeShade = Rgb255(84, 156, 40);
inline const Color pipeEdge = Rgb255(52, 92, 30);
inline const Color grass = Rgb255(120, 204, 84);
inline const Color grassEdge = Rgb255(72, 150, 52);
inline const Color dirt = Rgb255(226, 190, 132);
inline const Color dirtDots = Rgb255(204, 164, 106);
inline const Color hill = Rgb255(170, 226, 150);
inline const Color cloud{1, 1, 1, 0.92f};
inline const Color outline = Rgb255(60, 40, 36);
inline const Color beak = Rgb255(255, 150, 40);
inline const Color pupil = Rgb255(40, 30, 30);
inline const Color blood = Rgb255(214, 30, 46);
inline const Color dim{0.08f, 0.06f, 0.1f, 0.55f};
}  // namespace colors

engine::Palette UiPalette();

// A cartoon bone, white with a warm outline.
engine::SpriteRef BoneSprite();
// A drop, white to be tinted; `crossed` strikes it through for "off".
engine::SpriteRef DropSprite(bool crossed);
// A medal: a disc with a rim and a star, in its own colours; and the empty medal.
engine::SpriteRef MedalSprite(const char* name, engine::Color face, engine::Color rim, engine::Color star);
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
