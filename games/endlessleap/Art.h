#pragma once
// Endless Leap's palette, sprites, sounds and animations, made in code: a dusk sky
// over stone columns, round little leapers in bright coats.
#include <span>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Palette.h"

namespace games::endlessleap {

struct LeapColors {
    engine::Color skyTop = engine::Rgb255(52, 36, 98);
    engine::Color skyBottom = engine::Rgb255(255, 150, 112);
    engine::Color sun = engine::Rgb255(255, 214, 140);
    engine::Color hillFar = engine::Rgb255(120, 72, 132);
    engine::Color hillNear = engine::Rgb255(84, 52, 110);
    engine::Color stone = engine::Rgb255(92, 206, 196);
    engine::Color stoneShade = engine::Rgb255(54, 150, 156);
    engine::Color stoneTop = engine::Rgb255(250, 244, 214);
    engine::Color mover = engine::Rgb255(255, 178, 92);
    engine::Color moverShade = engine::Rgb255(214, 120, 64);
    engine::Color token = engine::Rgb255(255, 212, 64);
    engine::Color tokenRim = engine::Rgb255(214, 150, 20);
    engine::Color powerup = engine::Rgb255(255, 92, 160);
    engine::Color life = engine::Rgb255(120, 230, 120);
    engine::Color barBack{0.1f, 0.08f, 0.2f, 0.75f};
    engine::Color barFill = engine::Rgb255(255, 220, 80);
    engine::Color eye = engine::Colors::White;
    engine::Color pupil = engine::Rgb255(30, 24, 50);
    engine::Color dim{0.1f, 0.06f, 0.2f, 0.72f};
    // The clouds drifting over the dusk, each painted one of these.
    engine::Color cloudTints[3] = {engine::Rgb255(255, 196, 200), engine::Rgb255(214, 170, 230),
                                   engine::Rgb255(255, 216, 170)};
};
inline const LeapColors colors;

engine::Palette UiPalette();

// A character's coat and belly.
struct Character {
    const char* name;
    engine::Color coat, belly;
};
// The four characters, cheapest first.
std::span<const Character> Characters();

struct Sounds {
    engine::AudioClipPtr startJump, endJump, land, crash, perfect, levelUp, gameOver, pickup, music;
    // Button presses and a pickup's sparkle: a few takes of each, one picked per play.
    std::vector<engine::AudioClipPtr> clicks, twinkles;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

// A character's moves, on its child "Art": "Idle", a squash while charging
// ("JumpStart"), a stretch on the leap ("JumpEnd"), a shiver at full charge
// ("FullPower"), a tuck on the way down ("Falling") and a bounce on landing ("Landed").
engine::ControllerPtr LeaperAnimator();

// A gentle loop for scenery and pickups: "Bob" floats the child at `path` up from
// its parent's centre by `height` units and back over `seconds` (for an Animation).
engine::ClipPtr BobClip(const char* path, float height, float seconds);

// The bonus popup: hidden, and a pop that rises and fades on "Pop".
engine::ControllerPtr BonusAnimator();

}  // namespace games::endlessleap
