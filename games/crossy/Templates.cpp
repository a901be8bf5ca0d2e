#include "games/crossy/Templates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GoldControllercrosy.h"
#include "games/crossy/PlaneControllercrosy.h"
#include "games/crossy/ScoreCounter.h"

namespace games::crossy {

using namespace engine;

Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("crossy.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("crossy.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("crossy.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("crossy.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("crossy.capsule", [] { return Meshes::Capsule(); })};
}

Prefab PlaneTemplate(const Shapes& shapes, const PlaneLook& look) {
    // A tile is placed every few frames of play: its materials are made once, with the template.
    return Prefab(look.name, [shapes, look, slab = MakeMaterial("Slab", look.side), top = MakeMaterial("Top", look.top),
                              seam = MakeMaterial("Seam", Lerp(look.top, look.side, 0.6f))](SceneObject& root) {
        Transform* t = &root.transform();
        const Vec3 s = kPlaneSize;
        AddMeshPart(t, "Slab", shapes.box, slab, Vec3(0), s);
        // Inset a little, so a rim of the side colour marks where one tile ends.
        AddMeshPart(t, "Top", shapes.box, top, {0, s.y / 2 - 0.1f, 0}, {s.x - 0.2f, 0.22f, s.z - 0.2f});
        if (look.planks) {
            // Dark seams across a raft or floe, so a moving tile reads as one at a glance.
            for (float z : {-s.z / 3, 0.0f, s.z / 3})
                AddMeshPart(t, "Seam", shapes.box, seam, {0, s.y / 2 + 0.02f, z}, {s.x + 0.06f, 0.04f, 0.16f});
        }
        physics3d::AddBox(root, {.size = {s.x, s.y + 0.1f, s.z}});
        root.AddComponent<PlaneControllercrosy>();
        // At one end, clear of a runner standing on the tile's middle.
        SceneObject* counter = CreateObject("ScoreCounter", t);
        counter->transform().SetLocalPosition({0, s.y, s.z / 2 - 0.3f});
        physics3d::AddBox(*counter, {.size = {s.x - 0.5f, 1, 0.5f}, .isTrigger = true});
        counter->AddComponent<ScoreCounter>();
    });
}

std::span<const Look> Looks() {
    static const Look looks[] = {
        {"Chick", 0, true, Rgb255(255, 214, 64), Rgb255(255, 238, 150), Rgb255(246, 130, 40), Look::Beak},
        {"Bunny", 40, false, Rgb255(240, 236, 232), Rgb255(255, 200, 210), Rgb255(250, 160, 180), Look::Ears},
        {"Bot", 80, false, Rgb255(150, 170, 190), Rgb255(200, 220, 236), Rgb255(240, 80, 70), Look::Antenna},
        {"Parrot", 120, false, Rgb255(60, 190, 110), Rgb255(250, 220, 80), Rgb255(230, 60, 60), Look::Crest},
        {"Bull", 200, false, Rgb255(120, 80, 60), Rgb255(210, 170, 140), Rgb255(250, 240, 220), Look::Horns},
    };
    return looks;
}

// A character, about 1.5 units tall with its feet at its origin, facing +Z.
Prefab CharacterTemplate(const Shapes& shapes, const Look& look) {
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        auto* c = root.AddComponent<Charactercrosy>();
        // Dorude keys an unlock flag by the name of the character's own object, which
        // in the selection row is the clone's: upper-cased when the component wakes.
        c->characterName = std::string(look.name) + "(Clone)";
        c->price = look.price;
        c->isFree = look.isFree;
        Transform* t = &root.transform();
        const Color pupil = Rgb255(30, 24, 20);
        AddMeshPart(t, "Body", shapes.box, look.body, {0, 0.6f, 0}, {0.8f, 0.9f, 0.7f});
        AddMeshPart(t, "Belly", shapes.box, look.belly, {0, 0.5f, 0.33f}, {0.56f, 0.56f, 0.1f});
        AddMeshPart(t, "Head", shapes.box, look.body, {0, 1.22f, 0.05f}, {0.7f, 0.5f, 0.62f});
        for (float side : {-1.0f, 1.0f}) {
            bool left = side < 0;
            AddMeshPart(t, left ? "EyeL" : "EyeR", shapes.box, Colors::White, {0.17f * side, 1.27f, 0.36f}, {0.16f, 0.16f, 0.04f});
            AddMeshPart(t, left ? "PupilL" : "PupilR", shapes.box, pupil, {0.17f * side, 1.25f, 0.38f}, {0.08f, 0.1f, 0.03f});
            AddMeshPart(t, left ? "FootL" : "FootR", shapes.box, look.feature, {0.2f * side, 0.07f, 0.08f}, {0.22f, 0.14f, 0.36f});
        }
        switch (look.kind) {
            case Look::Beak: AddMeshPart(t, "Beak", shapes.box, look.feature, {0, 1.14f, 0.42f}, {0.22f, 0.12f, 0.18f}); break;
            case Look::Ears:
                AddMeshPart(t, "EarL", shapes.box, look.body, {-0.16f, 1.72f, 0}, {0.14f, 0.55f, 0.1f});
                AddMeshPart(t, "EarR", shapes.box, look.body, {0.16f, 1.72f, 0}, {0.14f, 0.55f, 0.1f});
                AddMeshPart(t, "Nose", shapes.box, look.feature, {0, 1.16f, 0.37f}, {0.1f, 0.08f, 0.04f});
                break;
            case Look::Antenna:
                AddMeshPart(t, "Mast", shapes.box, look.belly, {0, 1.6f, 0}, {0.05f, 0.3f, 0.05f});
                AddMeshPart(t, "Light", shapes.sphere, look.feature, {0, 1.78f, 0}, Vec3(0.14f));
                break;
            case Look::Crest:
                AddMeshPart(t, "Crest", shapes.box, look.feature, {0, 1.58f, -0.05f}, {0.12f, 0.26f, 0.4f});
                AddMeshPart(t, "Beak", shapes.box, look.belly, {0, 1.12f, 0.42f}, {0.2f, 0.16f, 0.2f});
                break;
            case Look::Horns:
                AddMeshPart(t, "HornL", shapes.cone, look.feature, {-0.4f, 1.5f, 0}, {0.12f, 0.24f, 0.12f}, {0, 0, 40});
                AddMeshPart(t, "HornR", shapes.cone, look.feature, {0.4f, 1.5f, 0}, {0.12f, 0.24f, 0.12f}, {0, 0, -40});
                AddMeshPart(t, "Snout", shapes.box, look.belly, {0, 1.1f, 0.38f}, {0.4f, 0.2f, 0.08f});
                break;
        }
    });
}

Prefab GoldTemplate(const Shapes& shapes) {
    return Prefab("Gold", [shapes](SceneObject& root) {
        root.tag = "Gold";
        AddMeshPart(&root.transform(), "Disc", shapes.cylinder, colors::gold, Vec3(0), {0.7f, 0.08f, 0.7f}, {90, 0, 0});
        AddMeshPart(&root.transform(), "Face", shapes.cylinder, colors::goldFace, Vec3(0), {0.44f, 0.1f, 0.44f}, {90, 0, 0});
        physics3d::AddSphere(root, {.radius = 0.7f, .isTrigger = true});
        root.AddComponent<GoldControllercrosy>();
    });
}

}  // namespace games::crossy
