/*
 * Builds the look and sound that the menu and the drive share; meshes, materials and the pop-in
 * clip come from Resources under "wreckroad." keys, their lambdas making what a key lacks.
 */
#include "games/wreckroad/Art.h"

#include <string>

#include <fmt/format.h>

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
    // Filled by position: the order must match the fields of Shapes, and since all are MeshRefs a
    // swap would still compile.
    return {Resources::Get<Mesh>("wreckroad.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("wreckroad.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("wreckroad.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("wreckroad.capsule", [] { return Meshes::Capsule(); }),
            Resources::Get<Mesh>("wreckroad.cone", [] { return Meshes::Cone(); })};
}

// The key holds the name but not the colour, so each name must keep to one colour.
MaterialRef Paint(const char* name, Color color) {
    // Looked up for every part of every spawn: the key is built without the heap.
    char buffer[64];
    auto written = fmt::format_to_n(buffer, sizeof buffer, "wreckroad.{}", name);
    // written.size is the untruncated length: the prefix takes 10 of the 64 characters, so a name
    // over 54 needs the heap string.
    std::string longKey = written.size > sizeof buffer ? fmt::format("wreckroad.{}", name) : std::string();
    std::string_view key = longKey.empty() ? std::string_view(buffer, written.size) : std::string_view(longKey);
    return Resources::Get<Material>(key, [&] { return MakeMaterial(std::string(key), color); });
}

ClipPtr PopInClip() {
    return Resources::Get<AnimationClip>("wreckroad.popin", [] {
        auto clip = AnimationClip::Create("PopIn", 0.35f);
        // Starts at a fifth of full size, peaks at 1.08 at 0.22 s and settles at 1 by the end.
        clip->Scale("", 0, 0.2f).Scale("", 0.22f, 1.08f, Interpolation::Smooth).Scale("", 0.35f, 1);
        return clip;
    });
}

Sounds Sounds::Get() {
    // Matched to the fields by order: "hit" becomes bounce, "whoosh" splat.
    return {AudioClip::Preset("hit"),   AudioClip::Preset("explode"), AudioClip::Preset("gameover"),
            AudioClip::Preset("whoosh"), AudioClip::Preset("coin"),   AudioClip::Preset("click"),
            AudioClip::Preset("music")};
}

}  // namespace games::wreckroad
