/*
 * Builds the game's look and sound in code: the interface palette, materials, meshes, the
 * explosion's sprite sheet, ship skins and sound clips. Materials, meshes and the sound set go
 * through the resource cache, which is asked by name with a function that makes the item. Names
 * carry the prefix "spaceorbit." to keep them apart from other entries in the cache.
 */
#include "games/spaceorbit/Art.h"

#include <memory>
#include <string>

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"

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

// The key is the name alone; colour, shader and blend mode are not part of it. Two looks therefore
// need two names, or they would share one material.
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

SpriteRef FlashSheet() {
    constexpr int tile = 64;
    auto shade = [](Vec2 p) {
        // p.y counts up from the bottom while frames count from the top row, so the row is
        // flipped. The pixel (70, 10) lies in column 1, row 1 from the top, which is frame 5.
        int column = int(p.x) / tile, rowFromTop = kFlashTilesY - 1 - int(p.y) / tile;
        float frame = float(column + rowFromTop * kFlashTilesX);
        Vec2 centre{float(column * tile) + tile / 2.0f, float(int(p.y) / tile * tile) + tile / 2.0f};
        // The ring widens and thins with the frame. The last one, frame 7, has radius 30.1 and
        // thickness 3.4, so its outer edge at 31.8 still fits the 32 pixel half tile and does not
        // spill into a neighbour.
        float radius = 7 + frame * 3.3f, thickness = 9 - frame * 0.8f;
        float d = std::abs(CircleDistance(p, centre, radius)) - thickness / 2;
        float fade = 1 - frame / float(kFlashTilesX * kFlashTilesY);
        Color c = Lerp(Rgb255(255, 244, 200), colors.explosion, frame / 7);
        c.a = Cover(d) * fade;
        return c;
    };
    return PaintSprite(BasicSpritePaint<decltype(shade)>{
        .name = "spaceorbit.flash", .width = tile * kFlashTilesX, .height = tile * kFlashTilesY, .shade = shade});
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
    // The reference handed out owns nothing; it relies on the cache to keep the set alive.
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
