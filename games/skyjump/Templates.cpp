/*
 * Assembles the game's objects from a few shared meshes. The template functions return a named
 * Prefab whose recipe dresses a root object, capturing what it needs by value so that it does not
 * depend on the caller's arguments. Planes, gold and characters keep their main renderer on the
 * root and hang decorative parts under it. The jump clip and the animator belong together: the
 * clip's name is both the state and the trigger, and the clip animates a child that must be called
 * "Model".
 */
#include "games/skyjump/Templates.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GoldControllersky.h"
#include "games/skyjump/SpawnerControllersky.h"

namespace games::skyjump {

using namespace engine;

// The values follow the field order of Shapes, and since all six have the same type, a swapped
// pair would compile and only show on screen. Fuselage and body get their size in the mesh instead
// of through a root scale, which would also stretch the child parts.
Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("skyjump.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("skyjump.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("skyjump.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("skyjump.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("skyjump.fuselage", [] { return Meshes::Box({kPlaneDeck.x, 0.5f, 0.7f}); }),
            Resources::Get<Mesh>("skyjump.body", [] { return Meshes::Box({0.5f, 0.5f, 0.44f}); })};
}

// The table is static, so the returned span stays valid for the whole run. Order matters: the game
// scene builds its first model from entry 0, which is a free character.
std::span<const Look> Looks() {
    static constexpr auto kFree = true;
    static const Look looks[] = {
        {"Pilot", 0, kFree, Rgb255(70, 120, 220), Rgb255(255, 214, 170), Rgb255(120, 80, 40), Look::Goggles},
        {"Chickadee", 40, false, Rgb255(255, 210, 50), Rgb255(255, 224, 90), Rgb255(255, 130, 30), Look::Beak},
        {"Bunny", 80, false, Rgb255(236, 236, 244), Rgb255(250, 250, 255), Rgb255(255, 160, 190), Look::Ears},
        {"Robot", 120, false, Rgb255(150, 160, 176), Rgb255(190, 200, 214), Rgb255(240, 70, 70), Look::Antenna},
        {"Skyfox", 200, false, Rgb255(236, 120, 48), Rgb255(246, 150, 70), Rgb255(60, 170, 120), Look::Scarf},
    };
    return looks;
}

Prefab SpawnerTemplate() {
    return Prefab("Spawner", [](SceneObject& root) { root.AddComponent<SpawnerControllersky>(); });
}

namespace {

// A little propeller plane along +X (its nose), its white body on the root so that
// the root's renderer is the one whose visibility counts; wings, tail and a band in
// `trim`.
// A plane's materials, one per part as named, made once with its template: planes
// keep coming in play.
struct PlanePaints {
    MaterialRef hull, band, wings, tailplane, fin, nose, propeller, cockpit;
};

// The values follow the field order of PlanePaints, whose members share one type, so the compiler
// would not notice two that changed places.
PlanePaints MakePlanePaints(Color trim) {
    return {MakeMaterial("Hull", colors::hull),       MakeMaterial("Band", trim),
            MakeMaterial("Wings", trim),              MakeMaterial("Tailplane", trim),
            MakeMaterial("Fin", trim),                MakeMaterial("Nose", trim),
            MakeMaterial("Propeller", colors::dark),  MakeMaterial("Cockpit", colors::glass)};
}

// Shared by the scoring planes and the start plane; tags and controllers are left to the callers.
// Part positions are relative to the plane's centre, with the fuselage reaching from x = -1.7 to
// 1.7.
void BuildPlane(SceneObject& root, const Shapes& shapes, const PlanePaints& paints) {
    root.AddComponent<MeshRenderer>(shapes.fuselage, paints.hull);
    Transform* t = &root.transform();
    // The band is 0.02 larger than the fuselage in length and width (3.42 by 0.72 against 3.4 by
    // 0.7), so its sides stand just outside the hull instead of flickering in the same plane.
    AddMeshPart(t, "Band", shapes.box, paints.band, {0, -0.12f, 0}, {kPlaneDeck.x + 0.02f, 0.14f, 0.72f});
    AddMeshPart(t, "Wings", shapes.box, paints.wings, {0.2f, -0.05f, 0}, {1.1f, 0.1f, 2.7f});
    AddMeshPart(t, "Tailplane", shapes.box, paints.tailplane, {-1.45f, 0.05f, 0}, {0.5f, 0.08f, 1.3f});
    AddMeshPart(t, "Fin", shapes.box, paints.fin, {-1.5f, 0.5f, 0}, {0.5f, 0.6f, 0.08f});
    // The turn of -90 degrees about Z takes the cone's upright axis to +X, the flying direction.
    AddMeshPart(t, "Nose", shapes.cone, paints.nose, {1.9f, 0, 0}, {0.45f, 0.4f, 0.45f}, {0, 0, -90});
    AddMeshPart(t, "Propeller", shapes.box, paints.propeller, {2.15f, 0, 0}, {0.05f, 1.0f, 0.12f});
    AddMeshPart(t, "Cockpit", shapes.sphere, paints.cockpit, {1.0f, 0.22f, 0}, {0.7f, 0.34f, 0.5f});
    // Kinematic: moved by its transform, it carries the player and stops a dropping one.
    physics3d::AddBody(root, {.isKinematic = true, .useGravity = false});
    // The box is 1.6 deep while the fuselage is only 0.7, so a landing beside the hull still
    // counts. Its height of 0.5 around the origin puts the top at 0.25, which is kDeckTop; the two
    // constants have to change together.
    physics3d::AddBox(root, {.size = kPlaneDeck});
}

}  // namespace

// The paints are made in the capture, when the template is created, so its clones share one set.
// The type picks colour and name here and is also handed to the controller, keeping the look of a
// plane in step with its points.
Prefab PlaneTemplate(const Shapes& shapes, PlaneType type) {
    Color trim = type == PlaneType::One ? colors::planeOne : type == PlaneType::Two ? colors::planeTwo : colors::planeThree;
    const char* name = type == PlaneType::One ? "PlaneOne" : type == PlaneType::Two ? "PlaneTwo" : "PlaneThree";
    return Prefab(name, [shapes, paints = MakePlanePaints(trim), type](SceneObject& root) {
        root.tag = "Plane";
        BuildPlane(root, shapes, paints);
        root.AddComponent<PlaneControllersky>()->type = type;
    });
}

// Has no "Plane" tag and no PlaneControllersky; the scene adds the start plane's own controller to
// the instance.
Prefab StartPlaneTemplate(const Shapes& shapes) {
    return Prefab("FirstPlane", [shapes, paints = MakePlanePaints(colors::startPlane)](SceneObject& root) {
        BuildPlane(root, shapes, paints);
    });
}

Prefab GoldTemplate(const Shapes& shapes) {
    return Prefab("Gold", [shapes](SceneObject& root) {
        root.tag = "Gold";
        root.transform().SetLocalScale(Vec3(0.5f));
        root.AddComponent<MeshRenderer>(shapes.sphere, MakeMaterial("Gold", colors::gold));
        // The root's scale of 0.5 applies to this part too, so its 0.3 comes out as 0.15 units.
        // Negative Z turns the highlight towards the camera, which sits behind the player.
        AddMeshPart(&root.transform(), "Shine", shapes.sphere, colors::goldLight, {-0.18f, 0.2f, -0.3f}, Vec3(0.3f));
        // Reaches down to a player hopping past at deck height (0.6 units across).
        physics3d::AddSphere(root, {.radius = 1.2f, .isTrigger = true});
        root.AddComponent<GoldControllersky>()->colors = {colors::gold, colors::goldLight, colors::goldDeep};
    });
}

Prefab GoldBurstTemplate() {
    return Prefab("GoldBurst", [](SceneObject& root) {
        // The end colour has an alpha of 0, so the sparks fade out instead of vanishing. With
        // playOnAwake off, a clone shows nothing until its burst is played.
        AddParticleBurst(root, {.count = 24, .lifetime = {0.35f, 0.55f}, .speed = {2.5f, 4.5f},
                                .size = {0.12f, 0.24f}, .color = colors::goldLight, .endColor = {1, 0.8f, 0.3f, 0},
                                .endSize = 0.3f, .gravity = 0.4f, .playOnAwake = false});
    });
}

// A character about a unit tall, its body on the root (the renderer whose visibility
// counts), facing +Z.
Prefab CharacterTemplate(const Shapes& shapes, const Look& look) {
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        auto* c = root.AddComponent<Charactersky>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        root.AddComponent<MeshRenderer>(shapes.body, MakeMaterial("Body", look.body));
        Transform* t = &root.transform();
        const Color pupil = Rgb255(30, 30, 40);
        AddMeshPart(t, "Head", shapes.sphere, look.head, {0, 0.5f, 0}, Vec3(0.5f));
        // Mirrors eyes and feet across X. The pupils sit 0.06 further forward than the eyes,
        // otherwise the larger white spheres would hide them.
        for (float side : {-1.0f, 1.0f}) {
            bool left = side < 0;
            AddMeshPart(t, left ? "EyeL" : "EyeR", shapes.sphere, Colors::White, {0.1f * side, 0.54f, 0.2f}, Vec3(0.13f));
            AddMeshPart(t, left ? "PupilL" : "PupilR", shapes.sphere, pupil, {0.1f * side, 0.54f, 0.26f}, Vec3(0.06f));
            AddMeshPart(t, left ? "FootL" : "FootR", shapes.box, colors::dark, {0.13f * side, -0.28f, 0.04f},
                 {0.16f, 0.08f, 0.24f});
        }
        // There is no default case: a new Feature without a case here would yield a character with
        // only the common parts.
        switch (look.kind) {
            case Look::Goggles:
                AddMeshPart(t, "Cap", shapes.sphere, look.feature, {0, 0.62f, -0.02f}, {0.52f, 0.32f, 0.52f});
                AddMeshPart(t, "Strap", shapes.box, colors::dark, {0, 0.62f, 0}, {0.54f, 0.06f, 0.54f});
                break;
            case Look::Beak:
                // Turning the cone 90 degrees about X points its tip along +Z, the way the
                // character faces.
                AddMeshPart(t, "Beak", shapes.cone, look.feature, {0, 0.46f, 0.27f}, {0.1f, 0.14f, 0.1f}, {90, 0, 0});
                AddMeshPart(t, "Tuft", shapes.sphere, look.feature, {0, 0.78f, 0}, {0.1f, 0.14f, 0.1f});
                break;
            case Look::Ears:
                AddMeshPart(t, "EarL", shapes.sphere, look.head, {-0.1f, 0.88f, 0}, {0.1f, 0.36f, 0.08f});
                AddMeshPart(t, "EarR", shapes.sphere, look.head, {0.1f, 0.88f, 0}, {0.1f, 0.36f, 0.08f});
                AddMeshPart(t, "Nose", shapes.sphere, look.feature, {0, 0.46f, 0.25f}, Vec3(0.07f));
                break;
            case Look::Antenna:
                AddMeshPart(t, "Stalk", shapes.box, colors::dark, {0, 0.84f, 0}, {0.03f, 0.2f, 0.03f});
                AddMeshPart(t, "Bulb", shapes.sphere, look.feature, {0, 0.96f, 0}, Vec3(0.1f));
                break;
            case Look::Scarf:
                AddMeshPart(t, "Scarf", shapes.box, look.feature, {0, 0.27f, 0}, {0.54f, 0.1f, 0.48f});
                AddMeshPart(t, "EarL", shapes.cone, look.body, {-0.12f, 0.78f, 0}, {0.12f, 0.16f, 0.08f});
                AddMeshPart(t, "EarR", shapes.cone, look.body, {0.12f, 0.78f, 0}, {0.12f, 0.16f, 0.08f});
                break;
        }
    });
}

// Decoration only: without a body or collider, a cloud cannot be landed on.
Prefab CloudTemplate(const Shapes& shapes) {
    return Prefab("Cloud", [shapes](SceneObject& root) {
        Transform* t = &root.transform();
        AddMeshPart(t, "PuffA", shapes.sphere, colors::cloud, {0, 0, 0}, {3.2f, 1.3f, 2.2f});
        AddMeshPart(t, "PuffB", shapes.sphere, colors::cloud, {1.4f, 0.3f, 0.2f}, {2.4f, 1.4f, 1.9f});
        AddMeshPart(t, "PuffC", shapes.sphere, colors::cloud, {-1.3f, 0.2f, -0.1f}, {2.0f, 1.1f, 1.6f});
    });
}

// The keys address the child "Model", so the clip leaves the root with its body and collider where
// it is. For 0.32 s the stretch peaks at 0.08 s, the height at 0.16 s (0.32 + 1.3 = 1.62) and the
// squash at 0.192 s. First and last keys describe the same pose, so returning to idle causes no
// jump, and the event at the very end is what triggers the landing check.
ClipPtr JumpClip(float seconds) {
    auto clip = AnimationClip::Create("Jump", seconds);
    // Up and down in an arc, stretched on the way up and tucked at the top.
    clip->Key("Model", AnimProperty::PositionY, 0, kModelHeight)
        .Key("Model", AnimProperty::PositionY, seconds / 2, kModelHeight + kHopHeight, Interpolation::Smooth)
        .Key("Model", AnimProperty::PositionY, seconds, kModelHeight, Interpolation::Smooth)
        .Scale("Model", 0, {1, 1, 1})
        .Scale("Model", seconds * 0.25f, {0.9f, 1.15f, 0.9f})
        .Scale("Model", seconds * 0.6f, {1.05f, 0.92f, 1.05f})
        .Scale("Model", seconds, {1, 1, 1})
        .Rotation("Model", 0, {0, 0, 0})
        .Rotation("Model", seconds, {360, 0, 0})
        .Event(seconds, "OnAnimationEnd");
    return clip;
}

// Idle has no clip and waits for the trigger. The exit time of 1 means one full pass of the jump;
// a smaller value could leave the state before the event on the clip's last moment is reached.
ControllerPtr PlayerAnimator(const ClipPtr& jump) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", nullptr).AddState(jump->name(), jump);
    c->AddTransition("Idle", jump->name()).When(jump->name());
    c->AddTransition(jump->name(), "Idle").AfterExitTime(1);
    return c;
}

}  // namespace games::skyjump
