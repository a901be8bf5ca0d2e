/*
 * Builds the objects the scene and its controllers use, from two helpers: one for mesh parts and
 * one for 3D text. Each template is a Prefab holding a lambda that fills an empty root with
 * colliders, parts and components. The lambdas capture what they need by value, so they do not
 * depend on the arguments outliving the call. Templates nest: the explosion is made first and
 * handed to the missile, which keeps it for its controller.
 */
#include "games/spaceorbit/Templates.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/MeshPart.h"
#include "engine/render/ParticleBurst.h"
#include "games/spaceorbit/Effects.h"
#include "games/spaceorbit/MissileController.h"

namespace games::spaceorbit {

using namespace engine;

// Returns the renderer rather than the object, so a caller can keep it to recolour or hide the
// part later, as the ship's hull and the panel's backdrop are kept.
MeshRenderer* Part(Transform* parent, const char* name, MeshRef mesh, MaterialRef material, const PartDef& def) {
    return AddMeshPart(parent, name, mesh, std::move(material), def.position, def.scale, def.eulerAngles)
        ->GetComponent<MeshRenderer>();
}

TextMesh* Label3D(Transform* parent, const char* name, const LabelDef& def) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(def.position);
    auto* text = o->AddComponent<TextMesh>();
    text->text = def.text;
    text->characterSize = def.size;
    text->color = def.color;
    text->style = def.bold ? FontStyle::Bold : FontStyle::Regular;
    // Above the explosion's 40 to 42, so text sorts over the effects.
    text->sortingOrder = 50;
    return text;
}

Prefab CoinTemplate() {
    return Prefab("Coin", [](SceneObject& root) {
        root.tag = "Coin";
        // With the ship's trigger radius of 0.26, a coin at this scale is touched once the centres
        // are 0.46 apart.
        physics3d::AddSphere(root, {.radius = 0.2f, .isTrigger = true});
        Transform* t = &root.transform();
        // Discs face the camera: the cylinder's axis turned onto Z.
        Part(t, "Rim", CylinderMesh(), Paint("coin", colors.coin), {.scale = {0.38f, 0.03f, 0.38f}, .eulerAngles = {90, 0, 0}});
        // Slightly thicker than the rim (0.035 against 0.03), so the smaller disc shows on both
        // sides instead of being buried in it.
        Part(t, "Face", CylinderMesh(), Paint("coin.face", colors.coinFace, ShaderKind::Unlit),
             {.scale = {0.24f, 0.035f, 0.24f}, .eulerAngles = {90, 0, 0}});
    });
}

Prefab ExplosionTemplate(const Sounds& sounds) {
    return Prefab("Explosion", [sounds](SceneObject& root) {
        AddParticleBurst(root, {.count = 40, .lifetime = {0.35f, 0.8f}, .speed = {1.5f, 4.5f}, .size = {0.15f, 0.4f},
                                .color = colors.explosion, .radius = 0.2f, .sortingOrder = 40});
        // The sorting orders stack the layers: burst 40, sparks 41, flash 42.
        AddParticleBurst(*CreateObject("Sparks", &root.transform()),
                         {.count = 18, .lifetime = {0.2f, 0.45f}, .speed = {3, 7}, .size = {0.06f, 0.14f},
                          .color = Colors::White, .sortingOrder = 41});
        // A flash of fire played from a sprite sheet, on its own copy of the material.
        SceneObject* flash = CreateObject("Flash", &root.transform());
        // The clone is turned about Y by 180 degrees: turned back, the quad faces the camera.
        flash->transform().SetLocalPosition({0, 0, 0.2f});
        // With the root turned as well, local z 0.2 ends up 0.2 nearer the camera than the root.
        flash->transform().SetLocalEulerAngles({0, 180, 0});
        flash->transform().SetLocalScale(Vec3(1.6f));
        MaterialRef sheet = MakeMaterial("spaceorbit.flash", Colors::White, ShaderKind::Unlit, BlendMode::Additive);
        sheet->SetMainTexture(FlashSheet()->texture);
        flash->AddComponent<MeshRenderer>(QuadMesh(), sheet)->sortingOrder = 42;
        auto* atlas = flash->AddComponent<AnimatedAtlas>();
        // The tile counts must match the grid of FlashSheet's texture, or the frames are cut in
        // the wrong places.
        atlas->tileX = kFlashTilesX;
        atlas->tileY = kFlashTilesY;
        root.AddComponent<ExplosionController>()->sound = sounds.explode;
    });
}

Prefab MissileTemplate(const Prefab& explosion) {
    return Prefab("Missile", [explosion](SceneObject& root) {
        // Kinematic: it flies by a fixed step a frame, never pushed by what it touches.
        physics3d::AddBody(root, {.isKinematic = true, .useGravity = false});
        // Against the ship's 0.26 radius, contact begins with the centres 0.39 apart.
        physics3d::AddSphere(root, {.radius = 0.13f, .isTrigger = true});
        root.AddComponent<MissileController>()->explosionFx = explosion;
        Transform* t = &root.transform();
        Part(t, "Shell", SphereMesh(), Paint("missile", colors.missile), {.scale = Vec3(0.28f)});
        // The same mesh at half the shell's size: centred, it would lie hidden inside, so it is
        // shifted along local -Z.
        Part(t, "Core", SphereMesh(), Paint("missile.core", colors.missileCore, ShaderKind::Unlit),
             {.position = {0, 0, -0.1f}, .scale = Vec3(0.14f)});
    });
}

}  // namespace games::spaceorbit
