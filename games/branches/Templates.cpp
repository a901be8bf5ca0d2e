#include "games/branches/Templates.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "games/branches/BranchController.h"
#include "games/branches/Framework.h"
#include "games/branches/PlayerControllerbran.h"

namespace games::branches {

using namespace engine;

Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("branches.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("branches.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("branches.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("branches.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("branches.capsule", [] { return Meshes::Capsule(); })};
}

std::span<const Look> Looks() {
    static constexpr auto kFree = true;
    static const Look looks[] = {
        {"Sprout", 0, kFree, Rgb255(120, 190, 90), Rgb255(150, 210, 110), Rgb255(80, 160, 70), Look::SproutLeaf},
        {"Acorn", 30, false, Rgb255(196, 132, 72), Rgb255(220, 160, 96), Rgb255(120, 80, 44), Look::AcornCap},
        {"Beetle", 60, false, Rgb255(60, 110, 170), Rgb255(80, 140, 200), Rgb255(40, 70, 120), Look::BeetleShell},
        {"Fox", 100, false, Rgb255(236, 120, 48), Rgb255(246, 150, 70), Rgb255(255, 240, 226), Look::FoxEars},
        {"Owl", 150, false, Rgb255(150, 120, 180), Rgb255(176, 146, 204), Rgb255(255, 210, 90), Look::OwlTufts},
    };
    return looks;
}

Prefab TrunkTemplate(const Shapes& shapes) {
    // The pieces of one column alternate their bark and every fifth wears a ring; the
    // count belongs to this template, so every scene load starts the pattern afresh.
    // A piece is placed every few frames: its materials are made once, with the template.
    return Prefab("Trunk", [shapes, made = std::make_shared<int>(0), bark = MakeMaterial("Bark", colors::bark),
                            barkAlt = MakeMaterial("Bark", colors::barkAlt),
                            ring = MakeMaterial("Ring", colors::ring)](SceneObject& root) {
        int n = (*made)++;
        root.tag = "Trunk";
        // A cylinder one unit long along X.
        AddMeshPart(&root.transform(), "Bark", shapes.cylinder, n % 2 ? barkAlt : bark, Vec3(0), {1.0f, 0.5f, 1.0f},
                    {0, 0, 90});
        if (n % 5 == 4) AddMeshPart(&root.transform(), "Ring", shapes.cylinder, ring, Vec3(0), {1.04f, 0.08f, 1.04f}, {0, 0, 90});
    });
}

Prefab BranchTemplate(const Shapes& shapes) {
    // Materials made once, with the template, as for the trunk.
    return Prefab("Branch", [shapes, stubPaint = MakeMaterial("Stub", colors::branch),
                             tipPaint = MakeMaterial("Tip", colors::leaf)](SceneObject& root) {
        // Grown along local +Z by BranchController; the stub reaches 0.7 units out at first.
        root.transform().SetLocalScale({0.3f, 0.3f, 0.7f});
        SceneObject* stub = AddMeshPart(&root.transform(), "Stub", shapes.box, stubPaint, {0, 0, 0.5f}, Vec3(1));
        // A bright tip so a branch reads from far down the trunk (grows with it).
        AddMeshPart(&root.transform(), "Tip", shapes.box, tipPaint, {0, 0, 0.97f}, {1.25f, 1.25f, 0.12f});
        stub->tag = "Branch";
        physics3d::AddBox(*stub, {});
        stub->AddComponent<BranchController>();
    });
}

Prefab CoinTemplate(const Shapes& shapes) {
    // Materials made once, with the template, as for the trunk.
    return Prefab("Coin", [shapes, disc = MakeMaterial("Disc", colors::gold),
                           face = MakeMaterial("Face", colors::goldFace)](SceneObject& root) {
        root.tag = "Gold";
        AddMeshPart(&root.transform(), "Disc", shapes.cylinder, disc, Vec3(0), {0.62f, 0.07f, 0.62f}, {90, 0, 0});
        AddMeshPart(&root.transform(), "Face", shapes.cylinder, face, Vec3(0), {0.4f, 0.085f, 0.4f}, {90, 0, 0});
        // A coin on top of the trunk hangs 1.5 units out from its axis and bounces
        // half a unit higher; the trigger reaches down to a runner passing under it.
        physics3d::AddSphere(root, {.radius = 0.8f, .isTrigger = true});
        root.AddComponent<CoinControllerbran>();
    });
}

// The coin pickup: a golden burst that flies outward, rises and fades. Its burst sits
// at 0.45 s so that the runner's half second of prewarm lands on it.
Prefab CoinBurstTemplate() {
    return Prefab("CoinBurst", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 24, .time = 0.45f, .lifetime = {0.35f, 0.5f}, .speed = {2.5f, 4.5f},
                                .size = {0.12f, 0.22f}, .color = colors::goldFace, .endColor = {1, 0.8f, 0.3f, 0},
                                .endSize = 0.3f, .gravity = 0.4f, .playOnAwake = false});
    });
}

// A character: body, head, eyes and one feature, about 0.7 units tall, facing +Z.
Prefab CharacterTemplate(const Shapes& shapes, const Look& look) {
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        auto* c = root.AddComponent<Characterbran>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        Transform* t = &root.transform();
        const Color pupil = Rgb255(30, 24, 20);
        AddMeshPart(t, "Body", shapes.capsule, look.body, {0, 0.28f, 0}, {0.42f, 0.2f, 0.38f});
        AddMeshPart(t, "Head", shapes.sphere, look.head, {0, 0.6f, 0.02f}, Vec3(0.36f));
        for (float side : {-1.0f, 1.0f}) {
            bool left = side < 0;
            AddMeshPart(t, left ? "EyeL" : "EyeR", shapes.sphere, Colors::White, {0.08f * side, 0.64f, 0.16f}, Vec3(0.1f));
            AddMeshPart(t, left ? "PupilL" : "PupilR", shapes.sphere, pupil, {0.08f * side, 0.64f, 0.2f}, Vec3(0.05f));
        }
        switch (look.kind) {
            case Look::SproutLeaf:
                AddMeshPart(t, "Leaf", shapes.sphere, look.feature, {0.06f, 0.85f, 0}, {0.1f, 0.04f, 0.22f}, {0, 0, 30});
                break;
            case Look::AcornCap: AddMeshPart(t, "Cap", shapes.sphere, look.feature, {0, 0.72f, 0}, {0.4f, 0.18f, 0.4f}); break;
            case Look::BeetleShell:
                AddMeshPart(t, "Shell", shapes.sphere, look.feature, {0, 0.32f, -0.1f}, {0.46f, 0.36f, 0.3f});
                break;
            case Look::FoxEars:
                AddMeshPart(t, "EarL", shapes.cone, look.body, {-0.1f, 0.82f, 0}, {0.1f, 0.16f, 0.08f});
                AddMeshPart(t, "EarR", shapes.cone, look.body, {0.1f, 0.82f, 0}, {0.1f, 0.16f, 0.08f});
                AddMeshPart(t, "Belly", shapes.sphere, look.feature, {0, 0.3f, 0.12f}, {0.26f, 0.28f, 0.14f});
                break;
            case Look::OwlTufts:
                AddMeshPart(t, "TuftL", shapes.cone, look.feature, {-0.12f, 0.8f, 0}, {0.08f, 0.12f, 0.08f}, {0, 0, 20});
                AddMeshPart(t, "TuftR", shapes.cone, look.feature, {0.12f, 0.8f, 0}, {0.08f, 0.12f, 0.08f}, {0, 0, -20});
                AddMeshPart(t, "Beak", shapes.cone, look.feature, {0, 0.56f, 0.19f}, {0.06f, 0.08f, 0.06f}, {90, 0, 0});
                break;
        }
    });
}

// A padlock hung in front of a locked character: a golden body with a keyhole under a
// grey shackle.
Prefab PadlockTemplate(const Shapes& shapes) {
    return Prefab("Padlock", [shapes](SceneObject& root) {
        Transform* t = &root.transform();
        t->SetLocalPosition({0, 0.34f, 0.3f});
        AddMeshPart(t, "ShackleL", shapes.box, colors::locked, {-0.07f, 0.1f, 0}, {0.035f, 0.14f, 0.035f});
        AddMeshPart(t, "ShackleR", shapes.box, colors::locked, {0.07f, 0.1f, 0}, {0.035f, 0.14f, 0.035f});
        AddMeshPart(t, "ShackleTop", shapes.box, colors::locked, {0, 0.17f, 0}, {0.175f, 0.035f, 0.035f});
        AddMeshPart(t, "LockBody", shapes.box, colors::padlock, Vec3(0), {0.24f, 0.2f, 0.08f});
        AddMeshPart(t, "Keyhole", shapes.sphere, Rgb255(60, 40, 20), {0, 0.01f, 0.04f}, {0.05f, 0.05f, 0.02f});
    });
}

}  // namespace games::branches
