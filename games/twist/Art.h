#pragma once
// Twist's palette (a night-violet tube with candy-coloured platforms), its shared
// meshes and materials, and its sounds.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/Palette.h"

namespace games::twist {

struct WorldColors {
    engine::Color night = engine::Rgb255(22, 14, 44);
    engine::Color ball = engine::Rgb255(255, 248, 236);
    engine::Color shadow{0.02f, 0.0f, 0.08f, 0.45f};
    engine::Color ambient = engine::Rgb255(120, 104, 150);
    engine::Color light = engine::Rgb255(255, 240, 230);
    // The platforms' colours; the first is the one every game starts with.
    std::vector<engine::Color> platforms{engine::Rgb255(0, 206, 196), engine::Rgb255(255, 104, 132),
                                         engine::Rgb255(255, 196, 64), engine::Rgb255(164, 110, 255),
                                         engine::Rgb255(120, 224, 96)};
    engine::Color dim{0.06f, 0.03f, 0.14f, 0.78f};
};
inline const WorldColors colors;

engine::Palette UiPalette();

struct Shapes {
    engine::MeshRef box, sphere, cylinder;
    // The platforms' one material, whose colour drifts through the palette.
    engine::MaterialRef platform;
    // Bands round the ball, scrolled to show it rolling.
    engine::TextureId ballBands = 0;
    static Shapes Get();
};

struct Sounds {
    engine::AudioClipPtr jump, fail;
    // The game's sounds, synthesised once for the app (in the resource cache).
    static const Sounds& Get();
};

}  // namespace games::twist
