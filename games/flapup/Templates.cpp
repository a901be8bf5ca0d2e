/*
 * Builds the game's models in code: gates, coins, effects, birds and the bird's animator. Each
 * template is a Prefab holding a function that fills an empty root object, and that function
 * captures by value the meshes and looks it needs, so it can run long after the call that made it.
 * The gate and coin templates also capture ready-made materials, which their copies share. Tags,
 * child names and animation names are plain strings that PlayerController looks up, so a change on
 * one side must be made on the other.
 */
#include "games/flapup/Templates.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "games/flapup/Framework.h"
#include "games/flapup/ObstacleController.h"

namespace games::flapup {

using namespace engine;

Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("flapup.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("flapup.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("flapup.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("flapup.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("flapup.capsule", [] { return Meshes::Capsule(); })};
}

// The table is static, so the returned span stays valid. The first entry is the free one, and the
// scene builds the visible bird from it, so the order matters.
std::span<const Look> Looks() {
    static constexpr auto kFree = true;
    static const Look looks[] = {
        {"Plum", 0, kFree, Rgb255(176, 96, 226), Look::Round, Look::Round},
        {"Sunny", 25, false, Rgb255(255, 206, 64), Look::Round, Look::Tall},
        {"Minty", 50, false, Rgb255(96, 214, 160), Look::Tall, Look::Square},
        {"Cubey", 80, false, Rgb255(250, 118, 110), Look::Square, Look::Square},
        {"Frosty", 120, false, Rgb255(120, 180, 250), Look::Barrel, Look::Round},
    };
    return looks;
}

namespace {

// Returns a reference into shapes, so the result must not be kept longer than shapes itself. Round
// leaves the switch and gets the sphere, as would a value outside the enum.
const MeshRef& MeshFor(const Shapes& shapes, Look::Shape shape) {
    switch (shape) {
        case Look::Tall: return shapes.capsule;
        case Look::Square: return shapes.box;
        case Look::Barrel: return shapes.cylinder;
        case Look::Round: break;
    }
    return shapes.sphere;
}

struct GateLook {
    const char* tag;
    Color bar, cap;
};

// The tags decide how the bird dies: HitBar compares them to choose the effect, and
// PlayerController's kBarTags must list each one.
GateLook LookOf(GateKind kind) {
    switch (kind) {
        case GateKind::Fire: return {"FireObstacle", colors::fireBar, colors::fireCap};
        case GateKind::Ice: return {"IceObstacle", colors::iceBar, colors::iceCap};
        case GateKind::Electric: return {"ElectricObstacle", colors::electricBar, colors::electricCap};
        case GateKind::Normal: break;
    }
    return {"NormalObstacle", colors::normalBar, colors::normalCap};
}

// Bar length and thickness, units; the bars' inner ends start this far from the centre.
constexpr float kBarLength = 7, kBarHeight = 0.8f, kBarDepth = 1.2f;
// Closed bars leave a gap of 0.6 units, too narrow for the bird's sphere of radius 0.55. After
// both slide 3 units outward the gap is 6.6.
constexpr float kClosedHalfGap = 0.3f;

}  // namespace

// A puff of cloud far behind a gate, half way up to the next one, so the sky passes by
// as the bird climbs. The count belongs to the template: each gate's puff sits
// elsewhere, and every scene load starts the pattern afresh.
void Cloud(Transform* gate, const Shapes& shapes, int n, const MaterialRef& puff) {
    SceneObject* cloud = CreateObject("Cloud", gate);
    // Multiplying by 7 modulo 13 visits all 13 columns before one repeats, as the two numbers
    // share no factor. For n = 0, 1 and 2 the columns are -6, 1 and -5, which gives X = -9.6, 1.6
    // and -8. The height 3.5 is half the manager's default spacing of 7, and Z = 16 is away from
    // the camera.
    cloud->transform().SetLocalPosition({float((n * 7) % 13 - 6) * 1.6f, 3.5f, 16});
    Transform* t = &cloud->transform();
    AddMeshPart(t, "Puff", shapes.sphere, puff, Vec3(0), {4.2f, 1.8f, 1.5f});
    AddMeshPart(t, "Puff", shapes.sphere, puff, {1.5f, 0.6f, 0}, {2.8f, 1.9f, 1.4f});
    AddMeshPart(t, "Puff", shapes.sphere, puff, {-1.6f, 0.3f, 0}, {2.4f, 1.4f, 1.3f});
}

// A gate: two bars whose inner ends nearly meet at the centre, tagged by kind, each a
// trigger box with a bright end cap and stripes in the kind's colours.
Prefab GateTemplate(const Shapes& shapes, GateKind kind) {
    // A gate is placed every few seconds of play: its materials are made once, with the template.
    GateLook look = LookOf(kind);
    // The count sits behind a shared pointer because a lambda's own copies are read-only here, and
    // because copies of the function then go on with one count. It starts at three times the
    // kind's number, so the kinds do not all begin in the same column.
    return Prefab("Gate", [shapes, look, made = std::make_shared<int>(int(kind) * 3),
                           puff = MakeMaterial("Puff", Rgb255(244, 204, 226)), barPaint = MakeMaterial("Bar", look.bar),
                           capPaint = MakeMaterial("Cap", look.cap),
                           stripePaint = MakeMaterial("Stripe", look.cap)](SceneObject& root) {
        Cloud(&root.transform(), shapes, (*made)++, puff);
        auto* gate = root.AddComponent<ObstacleController>();
        for (float side : {-1.0f, 1.0f}) {
            // Each bar is an object of its own, because ObstacleController moves the two
            // separately.
            SceneObject* bar = CreateObject(side < 0 ? "LeftOb" : "RightOb", &root.transform());
            // The tag goes on the bar and not on the root, because the bar holds the collider and
            // the bird tests the tag of the collider it touches.
            bar->tag = look.tag;
            // The centre lies at 0.3 + 7 / 2 = 3.8 units to either side, so the right bar spans
            // 0.3 to 7.3. ObstacleController::Start records this 3.8 and measures the opening at
            // game over from it.
            bar->transform().SetLocalPosition({side * (kClosedHalfGap + kBarLength / 2), 0, 0});
            // As a trigger the bar reports the contact without pushing the bird; HitBar does the
            // stopping.
            physics3d::AddBox(*bar, {.size = {kBarLength, kBarHeight, kBarDepth}, .isTrigger = true});
            Transform* t = &bar->transform();
            AddMeshPart(t, "Bar", shapes.box, barPaint, Vec3(0), {kBarLength, kBarHeight, kBarDepth});
            // The inner end, where the bird must not touch.
            AddMeshPart(t, "Cap", shapes.box, capPaint, {-side * (kBarLength / 2 - 0.2f), 0, 0},
                 {0.45f, kBarHeight + 0.12f, kBarDepth + 0.12f});
            // Counted from the cap outward in steps of 1.5: on the right bar the stripes lie at
            // local X -1.8, -0.3 and 1.2. They are 0.04 thicker than the bar, and the cap 0.12
            // thicker, so their faces stand out instead of flickering against the bar's.
            for (int i = 1; i <= 3; ++i)
                AddMeshPart(t, "Stripe", shapes.box, stripePaint, {-side * (kBarLength / 2 - 0.2f - 1.5f * float(i)), 0, 0},
                     {0.18f, kBarHeight + 0.04f, kBarDepth + 0.04f});
            (side < 0 ? gate->leftOb : gate->rightOb) = bar;
        }
    });
}

Prefab GoldTemplate(const Shapes& shapes) {
    // Materials made once, with the template, as for the gate.
    return Prefab("Gold", [shapes, coin = MakeMaterial("Coin", colors::gold),
                           face = MakeMaterial("Face", colors::goldFace)](SceneObject& root) {
        // OnTriggerEnter knows a coin by this tag and destroys the object that holds the collider,
        // so both belong on the root.
        root.tag = "Gold";
        // A diamond: the manager turns it 45 degrees about Z.
        AddMeshPart(&root.transform(), "Coin", shapes.box, coin, Vec3(0), {0.7f, 0.7f, 0.25f});
        // Shifted towards the camera: the face reaches Z = -0.155 while the coin's front is at
        // -0.125, so it shows as a raised centre.
        AddMeshPart(&root.transform(), "Face", shapes.box, face, {0, 0, -0.08f}, {0.4f, 0.4f, 0.15f});
        // The radius of 0.6 is a little more than the coin's half diagonal of about 0.5, so a near
        // miss still picks it up.
        physics3d::AddSphere(root, {.radius = 0.6f, .isTrigger = true});
        root.AddComponent<GoldController>();
    });
}

// As with the other bursts, playOnAwake is off because PlayerController::Effect starts the
// particles itself. The longest particle life among them is 0.8 seconds, well inside the five
// seconds before Effect's clone is destroyed.
Prefab GoldBurstTemplate() {
    return Prefab("GoldBurst", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 22, .lifetime = {0.3f, 0.5f}, .speed = {2.5f, 4.5f}, .size = {0.12f, 0.25f},
                                .color = colors::goldFace, .endColor = {1, 0.8f, 0.3f, 0}, .playOnAwake = false});
    });
}

Prefab GroundDustTemplate() {
    return Prefab("GroundDust", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 30, .lifetime = {0.4f, 0.8f}, .speed = {1.5f, 3.5f}, .size = {0.25f, 0.5f},
                                .color = Rgb255(210, 180, 220), .endSize = 1.4f, .radius = 0.5f,
                                .playOnAwake = false});
    });
}

Prefab FireBurstTemplate() {
    return Prefab("FireBurst", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 36, .lifetime = {0.4f, 0.8f}, .speed = {1.5f, 4}, .size = {0.2f, 0.45f},
                                .color = colors::fireCap, .endColor = {0.9f, 0.2f, 0.1f, 0}, .gravity = -0.3f,
                                .radius = 0.4f, .playOnAwake = false});
    });
}

Prefab SparksTemplate() {
    return Prefab("Sparks", [](SceneObject& root) {
        // Simulated in local space, so sparks already in the air move with the bird they are
        // attached to.
        AddParticleBurst(root, {.count = 28, .lifetime = {0.2f, 0.45f}, .speed = {4, 8}, .size = {0.06f, 0.14f},
                                .color = colors::electricCap, .endColor = {1, 1, 1, 0}, .endSize = 0.3f,
                                .space = ParticleSimulationSpace::Local, .playOnAwake = false});
    });
}

// The block of ice a frozen bird is caught in.
Prefab IceBlockTemplate(const Shapes& shapes) {
    return Prefab("IceBlock", [shapes](SceneObject& root) {
        // Alpha blending lets the bird show through. This material is made for each block, unlike
        // the gate's, which is affordable because a block appears only when the bird dies on an
        // ice gate.
        auto* block = root.AddComponent<MeshRenderer>(
            shapes.box, MakeMaterial("IceBlock", Color(0.75f, 0.92f, 1, 0.55f), ShaderKind::Lit, BlendMode::Alpha));
        (void)block;
        // HitBar sets the block's position and rotation after creating it but not its scale, so
        // the size has to be given here.
        root.transform().SetLocalScale({1.9f, 1.7f, 1.5f});
    });
}

// Used for the visible bird and for the character templates alike, so both have the same child
// names. TakeCharacterLook copies only "Main" and the two wings; the eyes and beak stay those of
// the scene's bird.
void BirdParts(Transform* parent, const Shapes& shapes, const Look& look) {
    AddMeshPart(parent, "Main", MeshFor(shapes, look.body), look.color, Vec3(0), {1.0f, 1.0f, 0.9f});
    // The bird's right wing is on the viewer's left.
    AddMeshPart(parent, "RightWing", MeshFor(shapes, look.wings), look.color, {-0.68f, 0.05f, 0.1f}, {0.55f, 0.22f, 0.4f},
         {0, 0, 20});
    AddMeshPart(parent, "LeftWing", MeshFor(shapes, look.wings), look.color, {0.68f, 0.05f, 0.1f}, {0.55f, 0.22f, 0.4f},
         {0, 0, -20});
    const Color pupil = Rgb255(36, 24, 48);
    for (float side : {-1.0f, 1.0f}) {
        bool left = side > 0;
        AddMeshPart(parent, left ? "EyeL" : "EyeR", shapes.sphere, Colors::White, {0.2f * side, 0.18f, -0.4f}, Vec3(0.26f));
        // The pupil's centre is 0.12 nearer the camera than the eye's; at the same depth the
        // larger white sphere would hide it.
        AddMeshPart(parent, left ? "PupilL" : "PupilR", shapes.sphere, pupil, {0.2f * side, 0.18f, -0.52f}, Vec3(0.12f));
    }
    AddMeshPart(parent, "Beak", shapes.cone, colors::beak, {0, -0.06f, -0.5f}, {0.2f, 0.28f, 0.2f}, {-90, 0, 0});
}

Prefab CharacterTemplate(const Shapes& shapes, const Look& look) {
    // The look is copied into the function, so the template does not depend on the caller's
    // object.
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        auto* c = root.AddComponent<Character>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        BirdParts(&root.transform(), shapes, look);
    });
}

// The tracks find their parts by child name, so the controller must go on the object whose direct
// children BirdParts made.
ControllerPtr BirdAnimator() {
    auto idle = AnimationClip::Create("Idle", 0.6f, true);
    // The first and last keys are equal, so the loop has no jump, and they match the wings'
    // resting angles of 20 and -20 degrees in BirdParts.
    idle->Rotation("RightWing", 0, {0, 0, 20}, Interpolation::Smooth)
        .Rotation("RightWing", 0.3f, {0, 0, -10}, Interpolation::Smooth)
        .Rotation("RightWing", 0.6f, {0, 0, 20})
        .Rotation("LeftWing", 0, {0, 0, -20}, Interpolation::Smooth)
        .Rotation("LeftWing", 0.3f, {0, 0, 10}, Interpolation::Smooth)
        .Rotation("LeftWing", 0.6f, {0, 0, -20});
    auto beat = AnimationClip::Create("jump", 0.25f);
    // The beat ends on the angles where Idle begins, and on the body scale that BirdParts sets, so
    // the return to Idle does not jump. The wings mirror each other with opposite signs.
    beat->Rotation("RightWing", 0, {0, 0, 55}, Interpolation::Smooth)
        .Rotation("RightWing", 0.12f, {0, 0, -35}, Interpolation::Smooth)
        .Rotation("RightWing", 0.25f, {0, 0, 20})
        .Rotation("LeftWing", 0, {0, 0, -55}, Interpolation::Smooth)
        .Rotation("LeftWing", 0.12f, {0, 0, 35}, Interpolation::Smooth)
        .Rotation("LeftWing", 0.25f, {0, 0, -20})
        .Scale("Main", 0, {1.0f, 1.0f, 0.9f})
        .Scale("Main", 0.1f, {0.9f, 1.12f, 0.85f}, Interpolation::Smooth)
        .Scale("Main", 0.25f, {1.0f, 1.0f, 0.9f});
    auto tumble = AnimationClip::Create("rotate", 0.6f, true);
    // The empty path means the animated object itself, so the whole bird turns. One turn takes 0.6
    // seconds, and 360 degrees looks the same as 0 where the loop restarts.
    tumble->Rotation("", 0, {0, 0, 0}).Rotation("", 0.3f, {0, 0, 180}).Rotation("", 0.6f, {0, 0, 360});
    auto c = std::make_shared<AnimatorController>();
    // No transition leads into or out of "rotate": PlayerController plays it by name after a
    // death, and the bird goes on tumbling.
    c->AddState("Idle", idle).AddState("jump", beat).AddState("rotate", tumble);
    c->AddTrigger("jump");
    c->AddTransition("Idle", "jump").When("jump");
    // An exit time of 1 lets the wing beat play to its end before Idle takes over.
    c->AddTransition("jump", "Idle").AfterExitTime(1);
    return c;
}

}  // namespace games::flapup
