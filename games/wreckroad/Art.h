#pragma once
// Wreck Road's palette (a dusk street: asphalt, sodium lamps, a red car, green
// zombies), its shared meshes and its sounds.
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Palette.h"

namespace games::wreckroad {

namespace colors {
inline constexpr engine::Color sky = engine::Rgb255(46, 36, 64);
inline constexpr engine::Color fog = engine::Rgb255(70, 52, 78);
inline constexpr engine::Color ambient = engine::Rgb255(120, 110, 130);
inline constexpr engine::Color asphalt = engine::Rgb255(58, 58, 66);
inline constexpr engine::Color kerb = engine::Rgb255(170, 160, 150);
inline constexpr engine::Color pavement = engine::Rgb255(104, 96, 100);
inline constexpr engine::Color marking = engine::Rgb255(240, 210, 90);
inline constexpr engine::Color building = engine::Rgb255(72, 60, 84);
inline constexpr engine::Color window = engine::Rgb255(255, 196, 96);
inline constexpr engine::Color car = engine::Rgb255(214, 48, 48);
inline constexpr engine::Color carDark = engine::Rgb255(120, 24, 30);
inline constexpr engine::Color glass = engine::Rgb255(130, 190, 220);
inline constexpr engine::Color tyre = engine::Rgb255(28, 28, 30);
inline constexpr engine::Color zombie = engine::Rgb255(110, 170, 80);
inline constexpr engine::Color zombieShirt = engine::Rgb255(90, 80, 130);
inline constexpr engine::Color blood = engine::Rgb255(150, 20, 24);
inline constexpr engine::Color barrel = engine::Rgb255(230, 120, 30);
inline constexpr engine::Color crate = engine::Rgb255(150, 104, 60);
inline constexpr engine::Color fuel = engine::Rgb255(250, 200, 40);
inline constexpr engine::Color health = engine::Rgb255(80, 220, 110);
inline constexpr engine::Color white = engine::Rgb255(245, 245, 240);
inline constexpr engine::Color spark = engine::Rgb255(255, 220, 120);
inline constexpr engine::Color dim{0.08f, 0.05f, 0.12f, 0.72f};
}  // namespace colors

engine::Palette UiPalette();

// The meshes every template shares, made once for the app.
struct Shapes {
    engine::MeshRef box, sphere, cylinder, capsule, cone;
    static Shapes Get();
};

// A lit material of one colour, made once for the app under its name.
engine::MaterialRef Paint(const char* name, engine::Color color);

// A panel growing from nothing past its size and back, 0.35 s ("PopIn").
engine::ClipPtr PopInClip();

struct Sounds {
    engine::AudioClipPtr bounce, crash, gameOver, splat, pickup, click, music;
    static Sounds Get();
};

}  // namespace games::wreckroad
