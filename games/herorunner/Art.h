#pragma once
// The hero runner's palette (a grass road by a lake, bright cube heroes, gold coins),
// its shared meshes and materials made in code, and its synthesised sounds.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Kit.h"

namespace games::herorunner {

struct RunnerColors {
    engine::Color sky = engine::Rgb255(140, 206, 240);
    engine::Color grass = engine::Rgb255(120, 196, 92);
    engine::Color grassDark = engine::Rgb255(98, 172, 76);
    engine::Color sand = engine::Rgb255(236, 214, 150);
    engine::Color stone = engine::Rgb255(170, 176, 186);
    engine::Color soil = engine::Rgb255(136, 96, 64);
    engine::Color water = engine::Rgb255(70, 150, 230);
    engine::Color trunk = engine::Rgb255(120, 80, 50);
    engine::Color leaves = engine::Rgb255(46, 140, 70);
    engine::Color leavesLight = engine::Rgb255(92, 184, 80);
    engine::Color blossom = engine::Rgb255(255, 120, 170);
    engine::Color spike = engine::Rgb255(200, 204, 214);
    engine::Color coin = engine::Rgb255(255, 204, 40);
    engine::Color enemy = engine::Rgb255(150, 60, 190);
    engine::Color enemyEye = engine::Rgb255(255, 240, 90);
    engine::Color bullet = engine::Rgb255(255, 80, 60);
    engine::Color shield = engine::Rgb255(90, 200, 255);
    engine::Color steel = engine::Rgb255(214, 220, 232);
    engine::Color handle = engine::Rgb255(150, 100, 60);
    engine::Color speed = engine::Rgb255(255, 150, 30);
    engine::Color fx = engine::Rgb255(255, 236, 150);
    engine::Color text = engine::Rgb255(255, 255, 255);
    engine::Color panel{0.09f, 0.16f, 0.28f, 0.92f};
    engine::Color button = engine::Rgb255(255, 150, 40);
    engine::Color buttonBlue = engine::Rgb255(48, 112, 200);
};
inline const RunnerColors colors;

// The body colours of heroes 1 to 10 (index 0 unused).
engine::Color HeroColor(int hero);

engine::Palette UiPalette();

// A material of this colour, shared under `name`.
engine::MaterialRef Paint(const char* name, engine::Color color,
                          engine::ShaderKind shader = engine::ShaderKind::Lit,
                          engine::BlendMode blend = engine::BlendMode::Opaque);
engine::MeshRef BoxMesh();
engine::MeshRef SphereMesh();
engine::MeshRef CylinderMesh();
engine::MeshRef ConeMesh();
engine::MeshRef QuadMesh();

// The game's sound slots, in the order the game manager plays them.
std::vector<engine::AudioClipPtr> GameSounds();
// The selection screen's click (0) and unlock (1).
std::vector<engine::AudioClipPtr> MenuSounds();

}  // namespace games::herorunner
