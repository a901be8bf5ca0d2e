#include "games/spaceorbit/Art.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace games::spaceorbit {

using namespace engine;

Palette UiPalette() {
    return {
        .background = colors.space,
        .panel = Rgb255(28, 32, 74),
        .primary = colors.button,
        .onPrimary = Colors::White,
        .secondary = Rgb255(44, 52, 110),
        .onSecondary = colors.text,
        .accent = colors.gold,
        .text = colors.text,
        .shadow = {0, 0, 0.05f, 0.5f},
        .cornerRadius = 40,
    };
}

MaterialRef Paint(const char* name, Color color, ShaderKind shader, BlendMode blend) {
    return Resources::Get<Material>(std::string("spaceorbit.") + name,
                                    [&] { return MakeMaterial(name, color, shader, blend); });
}

MeshRef SphereMesh() { return Resources::Get<Mesh>("spaceorbit.sphere", [] { return Meshes::Sphere(); }); }
MeshRef BoxMesh() { return Resources::Get<Mesh>("spaceorbit.box", [] { return Meshes::Box(); }); }
MeshRef CylinderMesh() { return Resources::Get<Mesh>("spaceorbit.cylinder", [] { return Meshes::Cylinder(); }); }
MeshRef CapsuleMesh() { return Resources::Get<Mesh>("spaceorbit.capsule", [] { return Meshes::Capsule(); }); }
MeshRef ConeMesh() { return Resources::Get<Mesh>("spaceorbit.cone", [] { return Meshes::Cone(); }); }
MeshRef QuadMesh() { return Resources::Get<Mesh>("spaceorbit.quad", [] { return Meshes::Quad(); }); }
MeshRef OrbitRingMesh(float radius) {
    return Resources::Get<Mesh>("spaceorbit.orbit", [radius] { return Meshes::Torus(radius, 0.025f, 96, 6); });
}

std::vector<MaterialRef> ShipSkins() {
    return {
        Paint("skin.white", Rgb255(236, 240, 250)),
        Paint("skin.cyan", Rgb255(80, 210, 240)),
        Paint("skin.lime", Rgb255(150, 230, 90)),
        Paint("skin.violet", Rgb255(186, 120, 255)),
    };
}

const Sounds& Sounds::Get() {
    return *Resources::Get<const Sounds>("spaceorbit.sounds", [] {
        Sounds s;
        s.eatCoin = AudioClip::Preset("coin");
        s.shoot = AudioClip::Tone("zap", {Waveform::Square, 900, 220, 0.12f, 0.18f, {0.002f, 0.03f, 0.4f, 0.05f}});
        s.explode = AudioClip::Preset("explode");
        AudioLayer shutter[] = {
            {AudioClip::Noise("shutter", {0.05f, 0.4f, 5000, 1500, 5, {0.001f, 0.01f, 0.3f, 0.02f}})},
            {AudioClip::Tone("click", {Waveform::Square, 1800, 1200, 0.03f, 0.2f, {0.001f, 0.01f, 0.3f, 0.01f}})}};
        s.camera = AudioClip::Mix("camera", shutter);
        s.tap = AudioClip::Preset("click");
        return std::make_shared<const Sounds>(std::move(s));
    });
}

}  // namespace games::spaceorbit
