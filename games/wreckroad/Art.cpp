#include "games/wreckroad/Art.h"

#include <string>

#include "engine/core/Resources.h"

namespace games::wreckroad {

using namespace engine;

Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(40, 30, 56),
        .primary = colors::car,
        .onPrimary = Colors::White,
        .secondary = Rgb255(236, 226, 210),
        .onSecondary = Rgb255(48, 36, 60),
        .accent = colors::fuel,
        .text = Colors::White,
        .shadow = {0, 0, 0.05f, 0.5f},
        .cornerRadius = 36,
    };
}

Shapes Shapes::Get() {
    return {Resources::Get<Mesh>("wreckroad.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("wreckroad.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("wreckroad.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("wreckroad.capsule", [] { return Meshes::Capsule(); }),
            Resources::Get<Mesh>("wreckroad.cone", [] { return Meshes::Cone(); })};
}

MaterialRef Paint(const char* name, Color color) {
    std::string key = std::string("wreckroad.") + name;
    return Resources::Get<Material>(key, [&] { return MakeMaterial(key, color); });
}

Sounds Sounds::Get() {
    return {AudioClip::Preset("hit"),   AudioClip::Preset("explode"), AudioClip::Preset("gameover"),
            AudioClip::Preset("whoosh"), AudioClip::Preset("coin"),   AudioClip::Preset("click")};
}

}  // namespace games::wreckroad
