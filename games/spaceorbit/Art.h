#pragma once
// Rezir Odavu's palette (deep space, gold coins, red missiles), its materials and
// meshes made in code, and its synthesised sounds.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Kit.h"

namespace games::spaceorbit {

struct SpaceColors {
    engine::Color space = engine::Rgb255(12, 14, 38);
    engine::Color nebula = engine::Rgb255(58, 30, 92);
    engine::Color nebula2 = engine::Rgb255(20, 62, 96);
    engine::Color star = engine::Rgb255(230, 236, 255);
    engine::Color orbit = engine::Rgb255(86, 102, 170);
    engine::Color coin = engine::Rgb255(255, 200, 56);
    engine::Color coinFace = engine::Rgb255(255, 228, 120);
    engine::Color missile = engine::Rgb255(240, 60, 70);
    engine::Color missileCore = engine::Rgb255(255, 214, 120);
    engine::Color launcher = engine::Rgb255(70, 78, 110);
    engine::Color launcherLight = engine::Rgb255(255, 96, 96);
    engine::Color cockpit = engine::Rgb255(150, 230, 255);
    engine::Color flame = engine::Rgb255(255, 150, 40);
    engine::Color fin = engine::Rgb255(200, 206, 226);
    engine::Color text = engine::Rgb255(240, 244, 255);
    engine::Color accent = engine::Rgb255(110, 230, 255);
    engine::Color gold = engine::Rgb255(255, 210, 80);
    engine::Color panel{0.05f, 0.06f, 0.16f, 0.82f};
    engine::Color button = engine::Rgb255(255, 122, 84);
    engine::Color shareButton = engine::Rgb255(88, 150, 255);
    engine::Color explosion = engine::Rgb255(255, 170, 60);
};
inline const SpaceColors colors;

engine::Palette UiPalette();

// A material of this colour, shared through the resource cache under `name`.
engine::MaterialRef Paint(const char* name, engine::Color color,
                          engine::ShaderKind shader = engine::ShaderKind::Lit,
                          engine::BlendMode blend = engine::BlendMode::Opaque);
// Shared meshes.
engine::MeshRef SphereMesh();
engine::MeshRef BoxMesh();
engine::MeshRef CylinderMesh();
engine::MeshRef CapsuleMesh();
engine::MeshRef ConeMesh();
engine::MeshRef QuadMesh();
engine::MeshRef OrbitRingMesh(float radius);

// The explosion's flash: a sheet of 4 x 2 frames (rows from the top) of a ring of fire
// growing and fading.
inline constexpr int kFlashTilesX = 4, kFlashTilesY = 2;
engine::SpriteRef FlashSheet();

// The ship skins: hull colours.
std::vector<engine::MaterialRef> ShipSkins();

struct Sounds {
    engine::AudioClipPtr eatCoin, shoot, explode, camera, tap;
    static const Sounds& Get();
};

}  // namespace games::spaceorbit
