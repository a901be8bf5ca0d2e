#include "games/wavytrip/Templates.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPart.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "games/wavytrip/Framework.h"

namespace games::wavytrip {

using namespace engine;

namespace {

constexpr float kHalf = kSegmentLength / 2;
constexpr float kH = kCorridorHalfHeight;
// Floor and ceiling blocks reach this far beyond the open corridor, past the screen.
constexpr float kWallDepth = 6;
// Everything in a segment is this deep along Z, so it reads as a solid channel.
constexpr float kDepth = 3;
// The hoop leans towards the viewer so its opening reads from the side.
constexpr Vec3 kHoopEuler{90, 40, 0};

// A piece the corridor colour tints ("MainMaterial"); touching it ends the game.
SceneObject* Obstacle(Transform* parent, const char* name, const MeshRef& mesh, Vec3 position, Vec3 scale,
                      physics3d::BoxDef collider = {}, Vec3 euler = Vec3(0)) {
    SceneObject* o = Part(parent, name, mesh, "MainMaterial", Colors::White, position, scale, euler);
    o->tag = "Obstacle";
    physics3d::AddBox(*o, collider);
    return o;
}

// A pale strip along a block's face towards the viewer, at a height in the segment.
void EdgeStrip(Transform* parent, const char* name, float x, float y, float width) {
    Part(parent, name, Resources::Get<Mesh>("wavytrip.box", [] { return Meshes::Box(); }), "Detail", colors::edge,
         {x, y, -kDepth / 2 - 0.03f}, {width, 0.22f, 0.05f});
}

void Point(Transform* parent, Vec3 position) {
    SceneObject* p = CreateObject("Point", parent);
    p->tag = "Point";
    p->transform().SetLocalPosition(position);
}

// A floor block rising to `top` and a ceiling block down to `bottom`, from x0 to x1.
void FloorBlock(Transform* t, const Shapes& s, const char* name, float x0, float x1, float top) {
    float bottom = -kH - kWallDepth;
    Obstacle(t, name, s.box, {(x0 + x1) / 2, (top + bottom) / 2, 0}, {x1 - x0, top - bottom, kDepth});
    EdgeStrip(t, "Edge", (x0 + x1) / 2, top - 0.11f, x1 - x0);
}
void CeilingBlock(Transform* t, const Shapes& s, const char* name, float x0, float x1, float bottom) {
    float top = kH + kWallDepth;
    Obstacle(t, name, s.box, {(x0 + x1) / 2, (top + bottom) / 2, 0}, {x1 - x0, top - bottom, kDepth});
    EdgeStrip(t, "Edge", (x0 + x1) / 2, bottom + 0.11f, x1 - x0);
}

// Dark see-through diamonds along a wall's face: they darken whatever colour the
// corridor has, so the walls read as moving past.
void WallPattern(Transform* t, const Shapes& s, float y) {
    auto shade = Resources::Get<Material>("wavytrip.shade", [] {
        return MakeMaterial("Shade", Color(0.05f, 0.0f, 0.15f, 0.18f), ShaderKind::Unlit, BlendMode::Alpha);
    });
    for (float x = -kHalf + 1.75f; x < kHalf; x += 3.5f) {
        SceneObject* d = CreateObject("Diamond", t);
        d->transform().SetLocalPosition({x, y, -kDepth / 2 - 0.02f});
        d->transform().SetLocalEulerAngles({0, 0, 45});
        d->transform().SetLocalScale({1.1f, 1.1f, 0.02f});
        d->AddComponent<MeshRenderer>(s.box, shade);
    }
}

// A segment: its "Floor" first (its width is the segment length), the ceiling, then
// what the kind adds.
Prefab Segment(const Shapes& shapes, const char* name, std::function<void(Transform*, const Shapes&)> add) {
    return Prefab(name, [shapes, add](SceneObject& root) {
        Transform* t = &root.transform();
        FloorBlock(t, shapes, "Floor", -kHalf, kHalf, -kH);
        CeilingBlock(t, shapes, "Ceiling", -kHalf, kHalf, kH);
        WallPattern(t, shapes, -kH - 2.2f);
        WallPattern(t, shapes, kH + 2.2f);
        if (add) add(t, shapes);
    });
}

// A spike standing on the floor (up) or hanging from the ceiling (down).
void Spike(Transform* t, const Shapes& s, float x, float height, bool up) {
    float y = up ? -kH + height / 2 : kH - height / 2;
    // Half the base and four fifths of the height: the cone's fair middle.
    Obstacle(t, "Spike", s.cone, {x, y, 0}, {1.8f, height, 1.8f}, {.size = {0.45f, 0.8f, 0.45f}, .center = {0, -0.1f, 0}},
             {0, 0, up ? 0.0f : 180.0f});
}

}  // namespace

Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("wavytrip.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("wavytrip.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("wavytrip.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("wavytrip.capsule", [] { return Meshes::Capsule(); }),
            Resources::Get<Mesh>("wavytrip.cylinder", [] { return Meshes::Cylinder(6); }),
            Resources::Get<Mesh>("wavytrip.torus", [] { return Meshes::Torus(1, 0.16f, 40, 12); }),
            Resources::Get<Mesh>("wavytrip.gem", [] { return Meshes::Sphere(6, 4); })};
}

std::span<const Look> Looks() {
    static const Look looks[] = {
        {"Dart", 0, true, Rgb255(255, 250, 240), Look::Arrow},
        {"Bolt", 40, false, Rgb255(90, 220, 255), Look::Bullet},
        {"Ember", 80, false, Rgb255(255, 120, 60), Look::Orb},
        {"Block", 120, false, Rgb255(120, 255, 140), Look::Brick},
        {"Prism", 200, false, Rgb255(255, 110, 220), Look::Spindle},
    };
    return looks;
}

const MeshRef& LookMesh(const Shapes& shapes, Look::Shape shape) {
    switch (shape) {
        case Look::Arrow: return shapes.cone;
        case Look::Bullet: return shapes.capsule;
        case Look::Orb: return shapes.sphere;
        case Look::Brick: return shapes.box;
        case Look::Spindle: return shapes.cylinder;
    }
    return shapes.cone;
}

SceneObject* Part(Transform* parent, const char* name, const MeshRef& mesh, const char* material, Color color,
                  Vec3 position, Vec3 scale, Vec3 euler) {
    return AddMeshPart(parent, name, mesh, MakeMaterial(material, color), position, scale, euler);
}

ClipPtr ScoreCircleScaleSmaller() {
    return Resources::Get<const AnimationClip>("wavytrip.scoreCircleScaleSmaller", [] {
        auto clip = AnimationClip::Create("scoreCircleScaleSmaller", 0.3f);
        clip->Scale("", 0, 1.5f, Interpolation::Smooth).Scale("", 0.3f, 0.01f);
        return clip;
    });
}

ClipPtr ScoreParticleScale() {
    return Resources::Get<const AnimationClip>("wavytrip.scoreParticleScale", [] {
        auto clip = AnimationClip::Create("scoreParticleScale", 0.6f);
        clip->Scale("", 0, 1.5f).Scale("", 0.6f, 3.4f);
        clip->Alpha("Flash", 0, 1).Alpha("Flash", 0.6f, 0);
        return clip;
    });
}

Prefab FirstPathTemplate(const Shapes& shapes) { return Segment(shapes, "PathStart", nullptr); }

std::vector<Prefab> PathTemplates(const Shapes& shapes) {
    std::vector<Prefab> paths;
    // Open: three points on a gentle wave.
    paths.push_back(Segment(shapes, "PathOpen", [](Transform* t, const Shapes&) {
        Point(t, {-4.5f, 2.5f, 0});
        Point(t, {0, -2.5f, 0});
        Point(t, {4.5f, 2.5f, 0});
    }));
    // Pillars: one rising on the left, one hanging on the right.
    paths.push_back(Segment(shapes, "PathPillars", [](Transform* t, const Shapes& s) {
        FloorBlock(t, s, "PillarUp", -4.3f, -2.7f, -1.5f);
        CeilingBlock(t, s, "PillarDown", 2.7f, 4.3f, 1.5f);
        Point(t, {-3.5f, 3.8f, 0});
        Point(t, {0, 0, 0});
        Point(t, {3.5f, -3.8f, 0});
    }));
    // A gate: a wall across the corridor with a gap in the middle.
    paths.push_back(Segment(shapes, "PathGate", [](Transform* t, const Shapes& s) {
        FloorBlock(t, s, "GateLow", -0.7f, 0.7f, -2.6f);
        CeilingBlock(t, s, "GateHigh", -0.7f, 0.7f, 2.6f);
        Point(t, {-4.5f, 3.5f, 0});
        Point(t, {0, 0, 0});
        Point(t, {4.5f, -3.5f, 0});
    }));
    // A block floating in the middle: over it or under it.
    paths.push_back(Segment(shapes, "PathBlock", [](Transform* t, const Shapes& s) {
        Obstacle(t, "Block", s.box, {0, 0, 0}, {2.4f, 3.6f, kDepth});
        EdgeStrip(t, "Edge", 0, 1.69f, 2.4f);
        EdgeStrip(t, "Edge", 0, -1.69f, 2.4f);
        Point(t, {0, 4.6f, 0});
        Point(t, {0, -4.6f, 0});
        Point(t, {-5, 0, 0});
        Point(t, {5, 0, 0});
    }));
    // Spikes up and down, open in the middle.
    paths.push_back(Segment(shapes, "PathSpikes", [](Transform* t, const Shapes& s) {
        for (float x : {-4.5f, 0.0f, 4.5f}) {
            Spike(t, s, x, 3.4f, true);
            Spike(t, s, x, 3.4f, false);
        }
        Point(t, {-2.25f, 0, 0});
        Point(t, {2.25f, 0, 0});
    }));
    // Steps: the floor rises on the left, the ceiling falls on the right.
    paths.push_back(Segment(shapes, "PathSteps", [](Transform* t, const Shapes& s) {
        FloorBlock(t, s, "StepUp", -kHalf, -1.0f, -4.2f);
        CeilingBlock(t, s, "StepDown", 1.0f, kHalf, 4.2f);
        Point(t, {-4, 0.5f, 0});
        Point(t, {0, 0, 0});
        Point(t, {4, -0.5f, 0});
    }));
    return paths;
}

// The ring: a hoop with an outer "Score" zone across its whole height, thin along the
// flight, and a "ScoreCenter" zone across its opening that reaches further along the
// flight, so a dart through the middle meets the centre first.
Prefab ScoreCircleTemplate(const Shapes& shapes) {
    return Prefab("ScoreCircle", [shapes](SceneObject& root) {
        root.tag = "Score";
        // Full size is above 1: a shrunk (hit) ring reads as scale below 1.
        root.transform().SetLocalScale(Vec3(1.5f));
        Part(&root.transform(), "Hoop", shapes.torus, "Ring", colors::ring, Vec3(0), Vec3(1), kHoopEuler);
        physics3d::AddBox(root, {.size = {2.4f, 2.4f, 0.2f}, .isTrigger = true});
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", nullptr).AddState("scoreCircleScaleSmaller", ScoreCircleScaleSmaller());
        root.AddComponent<Animator>()->SetController(controller);
        SceneObject* centre = CreateObject("ScoreCenter", &root.transform());
        centre->tag = "ScoreCenter";
        physics3d::AddBox(*centre, {.size = {1.2f, 1.2f, 1.0f}, .isTrigger = true});
    });
}

Prefab GoldTemplate(const Shapes& shapes) {
    return Prefab("Gold", [shapes](SceneObject& root) {
        root.tag = "Gold";
        Part(&root.transform(), "Gem", shapes.gem, "Gold", colors::gold, Vec3(0), {0.9f, 1.1f, 0.9f});
        Part(&root.transform(), "Shine", shapes.gem, "GoldLight", colors::goldLight, {-0.12f, 0.18f, -0.3f},
             Vec3(0.35f));
        physics3d::AddSphere(root, {.radius = 0.6f, .isTrigger = true});
    });
}

// The flash of a clean pass: a bright hoop that grows and fades, with sparks.
Prefab ScoreParticleTemplate(const Shapes& shapes) {
    return Prefab("ScoreParticle", [shapes](SceneObject& root) {
        SceneObject* flash = CreateObject("Flash", &root.transform());
        flash->transform().SetLocalEulerAngles(kHoopEuler);
        flash->AddComponent<MeshRenderer>(shapes.torus,
                                          MakeMaterial("Flash", colors::flash, ShaderKind::Unlit, BlendMode::Additive));
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("scoreParticleScale", ScoreParticleScale());
        root.AddComponent<Animator>()->SetController(controller);
        AddParticleBurst(root, {.count = 16, .lifetime = {0.3f, 0.5f}, .speed = {3, 6}, .size = {0.1f, 0.2f},
                                .color = colors::flash, .radius = 0.8f});
    });
}

Prefab PlayerDieTemplate() {
    return Prefab("PlayerDie", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 44, .lifetime = {0.5f, 1.1f}, .speed = {3, 9}, .size = {0.18f, 0.42f},
                                .gravity = 0.3f, .radius = 0.3f, .duration = 2, .playOnAwake = false});
    });
}

Prefab HitGoldTemplate() {
    return Prefab("HitGold", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 18, .lifetime = {0.3f, 0.55f}, .speed = {2.5f, 5}, .size = {0.12f, 0.24f},
                                .color = colors::goldLight, .endColor = {1, 0.8f, 0.3f, 0}, .playOnAwake = false});
    });
}

// A dart of the catalogue: one mesh in one material, pointing up (the flight turns it).
Prefab CharacterTemplate(const Shapes& shapes, const Look& look) {
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        auto* c = root.AddComponent<CharacterWavy>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        SceneObject* body = CreateObject("Body", &root.transform());
        body->transform().SetLocalScale({0.6f, 1.3f, 0.6f});
        body->AddComponent<MeshRenderer>(LookMesh(shapes, look.shape),
                                         MakeMaterial(std::string("Dart ") + look.name, look.color));
    });
}

}  // namespace games::wavytrip
