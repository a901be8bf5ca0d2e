/*
 * Declares the colours, meshes and sounds the game is drawn and heard with. The colours are
 * constants ready to use, while Shapes and Sounds are bundles of handles that Make and Get fill
 * from the resource cache. UiPalette takes its background and accent from the colours here, so a
 * change to sky or gold reaches the UI as well.
 */
#pragma once
// Lane Dash's palette, the shared meshes its parts are made of, and its sounds.
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Palette.h"

namespace games::lanedash {

namespace colors {
// inline gives the whole program one copy of each constant, however many sources include the
// header.
inline const engine::Color sky = engine::Rgb255(142, 214, 238);
inline const engine::Color ambient = engine::Rgb255(150, 160, 176);
inline const engine::Color grass = engine::Rgb255(142, 206, 92);
// A small step from grass: 12 lower in red and green and 8 in blue.
inline const engine::Color grassAlt = engine::Rgb255(130, 194, 84);
inline const engine::Color grassEdge = engine::Rgb255(104, 168, 70);
inline const engine::Color road = engine::Rgb255(84, 88, 100);
inline const engine::Color roadLine = engine::Rgb255(236, 236, 222);
inline const engine::Color water = engine::Rgb255(72, 170, 230);
inline const engine::Color waterDeep = engine::Rgb255(56, 142, 210);
inline const engine::Color log = engine::Rgb255(150, 98, 54);
inline const engine::Color logEnd = engine::Rgb255(206, 160, 104);
inline const engine::Color trunk = engine::Rgb255(122, 84, 52);
inline const engine::Color leaves = engine::Rgb255(66, 150, 70);
inline const engine::Color leavesAlt = engine::Rgb255(92, 172, 64);
inline const engine::Color leavesDark = engine::Rgb255(52, 128, 72);
inline const engine::Color rock = engine::Rgb255(160, 164, 172);
inline const engine::Color gold = engine::Rgb255(255, 196, 40);
inline const engine::Color goldFace = engine::Rgb255(255, 226, 120);
inline const engine::Color goldGlint = engine::Rgb255(255, 250, 220);
inline const engine::Color window = engine::Rgb255(190, 226, 246);
inline const engine::Color tyre = engine::Rgb255(40, 40, 46);
inline const engine::Color deathLine = engine::Rgb255(222, 52, 70);
inline const engine::Color deathLineGlow = engine::Rgb255(255, 120, 110);
// Given as fractions from 0 to 1, not 0 to 255; the alpha of 0.55 lets what lies behind show
// through.
inline const engine::Color dim{0.06f, 0.08f, 0.14f, 0.55f};
// Car bodies, one picked per car.
inline const engine::Color cars[] = {engine::Rgb255(236, 84, 72), engine::Rgb255(250, 170, 50),
                                     engine::Rgb255(92, 120, 232), engine::Rgb255(176, 96, 210),
                                     engine::Rgb255(246, 246, 240)};
}  // namespace colors

engine::Palette UiPalette();

// The meshes every part is cut from, made once for the app.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, cone;
    static Shapes Make();
};

struct Sounds {
    // Get fills all seven; a Sounds made directly starts with empty pointers.
    engine::AudioClipPtr hop, coin, splash, crash, levelUp, gameOver, click;
    // Synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::lanedash
