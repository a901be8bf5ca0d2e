/*
 * Builds the tunnel parts, obstacles, coin and crafts as prefabs, each holding a function that
 * fills the root object it is given with child meshes, colliders and game components. Shapes and
 * TunnelMaterials come first and are captured by the builders, so the instances draw on the same
 * meshes and materials. The obstacle and coin prefabs are then passed to the road part, whose
 * holder keeps them. Tunnel pieces go through BentPart and follow the road's bend; craft pieces go
 * through AddMeshPart and do not get the bend component.
 */
#include "games/comet/Templates.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Renderer.h"
#include "games/comet/Bend.h"
#include "games/comet/CoinControllerShip.h"
#include "games/comet/Framework.h"
#include "games/comet/ObstacleContrller.h"
#include "games/comet/PartOfRoadManager.h"
#include "games/comet/PlaneController.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/RotatePlayer.h"
#include "games/comet/SetShaderForPartRoad.h"
#include "games/comet/TriggerLayers.h"

namespace games::comet {

using namespace engine;

// The values fill the struct by position, so their order must match the declaration: box, sphere,
// cylinder, cone, capsule. All are MeshRef, so a swapped pair would still compile and draw the
// wrong shape.
Shapes Shapes::Make() {
    // Made once for the app and shared by every part of every template.
    return {Resources::Get<Mesh>("comet.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("comet.sphere", [] { return Meshes::Sphere(); }),
            Resources::Get<Mesh>("comet.cylinder", [] { return Meshes::Cylinder(); }),
            Resources::Get<Mesh>("comet.cone", [] { return Meshes::Cone(); }),
            Resources::Get<Mesh>("comet.capsule", [] { return Meshes::Capsule(); })};
}

// Filled by position like Shapes: wall, stripe, edge, gate, crystal, mine, mineCore, pylon, coin.
// A new material needs its line at the same place here as in the struct. The Unlit ones are the
// glowing accents.
TunnelMaterials TunnelMaterials::Make() {
    return {MakeBentMaterial("comet.wall", colors::midnight),
            MakeBentMaterial("comet.stripe", colors::violet),
            MakeBentMaterial("comet.edge", colors::neon, ShaderKind::Unlit),
            MakeBentMaterial("comet.gate", colors::gate, ShaderKind::Unlit),
            MakeBentMaterial("comet.crystal", colors::crystal),
            MakeBentMaterial("comet.mine", colors::mine),
            MakeBentMaterial("comet.mineCore", colors::mineCore, ShaderKind::Unlit),
            MakeBentMaterial("comet.pylon", colors::pylon),
            MakeBentMaterial("comet.coin", colors::gold)};
}

std::span<const Look> Looks() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call. The names are string literals, so a copied Look keeps a valid name too.
    static const Look looks[] = {
        {"Comet", 0, true, Rgb255(80, 220, 255), Look::Dart},
        {"Nova", 40, false, Rgb255(255, 110, 200), Look::Arrow},
        {"Quasar", 80, false, Rgb255(140, 255, 120), Look::Twin},
        {"Pulsar", 150, false, Rgb255(255, 170, 60), Look::Saucer},
    };
    return looks;
}

// Position, scale and angles are local to the parent. The mesh renderer and SetShaderForPartRoad
// must sit on the same object, since the latter finds its renderer with GetComponent in Start and
// does nothing each frame without one.
SceneObject* BentPart(Transform* parent, const char* name, const MeshRef& mesh, const MaterialRef& material,
                      Vec3 position, Vec3 scale, Vec3 euler) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(mesh, material);
    o->AddComponent<SetShaderForPartRoad>();
    return o;
}

Prefab RoadPartTemplate(const Shapes& shapes, const TunnelMaterials& m, Vec2 tunnel, std::vector<Prefab> obstacles,
                        Prefab coin) {
    // Captured by value, because the builder can run long after this function's arguments are
    // gone.
    return Prefab("partOfRoad", [shapes, m, tunnel, obstacles, coin](SceneObject& root) {
        auto* part = root.AddComponent<PartOfRoadManager>();
        Transform* t = &root.transform();
        // The holder comes first: the part finds it as its first child.
        auto* holder = CreateObject("Plane", t)->AddComponent<PlaneController>();
        holder->listEnemys = obstacles;
        holder->coin = coin;
        const float w = tunnel.x, h = tunnel.y, thick = 0.2f, length = 10;
        // A wall: a slab with a stripe along its inner face and a glowing gate at the
        // part's near end; `in` points into the tunnel, `along` across the wall.
        auto wall = [&](const char* name, Vec3 in, Vec3 along) {
            SceneObject* w0 = CreateObject(name, t);
            // Only the axis of `along` matters, not its sign. It picks the tunnel's width for the
            // top and bottom walls and its height for the side walls.
            Vec3 span = glm::abs(along);
            float across = span.x > 0 ? w : h;
            // Each term fills one axis: across the wall, through it and along the road. For the
            // left wall of a tunnel 6 high this gives (0.2, 6.2, 10). The extra thickness carries
            // the slab 0.1 past each end, so neighbouring walls overlap at the corners.
            Vec3 slab = span * (across + thick) + glm::abs(in) * thick + Vec3(0, 0, length);
            // Pushed outward by half its thickness, so the slab's inner face lies on the wall
            // object's origin and the tunnel keeps its full inner size.
            BentPart(&w0->transform(), "Slab", shapes.box, m.wall, -in * (thick / 2), slab);
            // The stripe is 0.02 thick and centred 0.01 inward, so it rests on the slab's face
            // instead of sharing its plane.
            BentPart(&w0->transform(), "Stripe", shapes.box, m.stripe, in * 0.01f,
                     span * (across * 0.45f) + glm::abs(in) * 0.02f + Vec3(0, 0, length * 0.98f));
            // At 0.06 thick the gate stands above the stripe and covers its end. Along the road it
            // is centred at -4.9 and 0.18 deep, so it stays inside the part's near end at -5.
            BentPart(&w0->transform(), "Gate", shapes.box, m.gate, in * 0.03f + Vec3(0, 0, -length / 2 + 0.1f),
                     span * across + glm::abs(in) * 0.06f + Vec3(0, 0, 0.18f));
            return w0;
        };
        // `in` must point at the tunnel's centre: with the sign flipped, the slab would take up
        // tunnel space and the stripe and gate would sink into it.
        part->left = wall("left", {1, 0, 0}, {0, 1, 0});
        part->right = wall("right", {-1, 0, 0}, {0, 1, 0});
        part->top = wall("top", {0, -1, 0}, {1, 0, 0});
        part->bot = wall("bot", {0, 1, 0}, {1, 0, 0});
        // Neon lines along the four inner corners.
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                BentPart(t, "Edge", shapes.box, m.edge, {sx * (w / 2 - 0.04f), sy * (h / 2 - 0.04f), 0},
                         {0.07f, 0.07f, length});
    });
}

namespace {

// What every obstacle shares: the solid body that crashes the craft and the wide zone
// around it that counts as passing it, both tagged "Enemy".
void Obstacle(SceneObject& root) {
    root.tag = "Enemy";
    root.layer = kObstacleLayer;
    // A child of its own, because body and zone need different layers and an object has one. The
    // zone shares its layer with the coin's trigger.
    SceneObject* zone = CreateObject("PassZone", &root.transform());
    zone->tag = "Enemy";
    zone->layer = kCraftTriggerLayer;
    // Round, so the obstacle's own turn never moves it; wide enough to span the tunnel
    // from wherever the obstacle stands.
    physics3d::AddSphere(*zone, {.radius = 4.5f, .isTrigger = true});
}

}  // namespace

// Each builder puts its solid collider on the root and then calls Obstacle for the tags, layers
// and pass zone. A new obstacle needs both steps to crash the craft and to count as passed.
std::vector<Prefab> ObstacleTemplates(const Shapes& shapes, const TunnelMaterials& m) {
    std::vector<Prefab> list;
    // A tumbling crystal block.
    list.emplace_back("Crystal", [shapes, m](SceneObject& root) {
        auto* o = root.AddComponent<ObstacleContrller>();
        o->randomRotationAtStart = true;
        o->maxRotation = Vec3(360);
        o->scaleFrequency = 0.4f;
        o->minScale = Vec3(0.8f);
        o->maxScale = Vec3(1.3f);
        o->rotationFrequency = 0.6f;
        o->dirRotation = {8, 14, 4};
        Transform* t = &root.transform();
        BentPart(t, "Block", shapes.box, m.crystal, Vec3(0), Vec3(1.1f));
        // Slightly longer than the block, 1.16 against 1.1, so the bright bar shows 0.03 beyond it
        // at either end.
        BentPart(t, "Core", shapes.box, m.mineCore, Vec3(0), Vec3(1.16f, 0.25f, 0.25f));
        physics3d::AddBox(root, {.size = Vec3(1.1f)});
        Obstacle(root);
    });
    // A spiked mine that spins.
    list.emplace_back("Mine", [shapes, m](SceneObject& root) {
        auto* o = root.AddComponent<ObstacleContrller>();
        o->rotationFrequency = 0.8f;
        o->dirRotation = {0, 20, 10};
        Transform* t = &root.transform();
        BentPart(t, "Ball", shapes.sphere, m.mine, Vec3(0), Vec3(1.1f));
        BentPart(t, "Glow", shapes.sphere, m.mineCore, Vec3(0), Vec3(0.5f));
        const Vec3 spikes[6] = {{90, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {0, 0, -90}, {0, 0, 0}, {180, 0, 0}};
        for (Vec3 e : spikes) {
            // Turning the up axis by the spike's own angles gives the way it points, so one set of
            // angles both places and aims it: {90, 0, 0} puts a spike on +Z, and {0, 0, 90} puts
            // one on -X.
            Vec3 dir = Euler(e) * Vec3(0, 1, 0);
            BentPart(t, "Spike", shapes.cone, m.mine, dir * 0.6f, {0.22f, 0.36f, 0.22f}, e);
        }
        // One sphere stands for ball and spikes, reaching just past the 0.6 at which the spikes
        // are placed.
        physics3d::AddSphere(root, {.radius = 0.62f});
        Obstacle(root);
    });
    // A pylon hanging from the middle of the ceiling.
    list.emplace_back("Pylon", [shapes, m](SceneObject& root) {
        auto* o = root.AddComponent<ObstacleContrller>();
        o->isCenter = true;
        Transform* t = &root.transform();
        // The root is the pylon's top: 3.4 tall and centred at -1.7, the column runs from 0 down
        // to -3.4. The collider below repeats these numbers and must change with them.
        BentPart(t, "Column", shapes.box, m.pylon, {0, -1.7f, 0}, {0.6f, 3.4f, 0.6f});
        BentPart(t, "Tip", shapes.box, m.mineCore, {0, -3.35f, 0}, {0.66f, 0.14f, 0.66f});
        physics3d::AddBox(root, {.size = {0.6f, 3.4f, 0.6f}, .center = {0, -1.7f, 0}});
        Obstacle(root);
    });
    return list;
}

Prefab CoinTemplate(const Shapes& shapes, const TunnelMaterials& m) {
    return Prefab("Coin", [shapes, m](SceneObject& root) {
        root.tag = "Gold";
        root.layer = kCraftTriggerLayer;
        // Scale applies before the turn, so 0.06 is the disc's thickness, and the 90 degrees about
        // X make its flat side face along the tunnel.
        BentPart(&root.transform(), "Disc", shapes.cylinder, m.coin, Vec3(0), {0.5f, 0.06f, 0.5f}, {90, 0, 0});
        // Narrower than the disc but thicker, 0.07 against 0.06, so it shows on both sides.
        BentPart(&root.transform(), "Face", shapes.cylinder, m.mineCore, Vec3(0), {0.32f, 0.07f, 0.32f}, {90, 0, 0});
        // Reaches a craft flying low under a coin near the top of its band.
        physics3d::AddSphere(root, {.radius = 1.0f, .isTrigger = true});
        root.AddComponent<CoinControllerShip>();
    });
}

// A craft about one unit across, facing +Z. Its first child is the model (white wings
// the craft keeps white; their bounds are the craft's size), its second the white-hot
// engine core; the trail streams from the back in the craft's colour.
Prefab CraftTemplate(const Shapes& shapes, const Look& look) {
    return Prefab(look.name, [shapes, look](SceneObject& root) {
        root.tag = "Player";
        auto* c = root.AddComponent<CharacterShip>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        c->charColor = look.color;
        root.AddComponent<PlayerControllerShip>();
        // The body neither falls nor turns from contacts, which leaves the craft's motion to its
        // components.
        physics3d::AddBody(root, {.useGravity = false, .freezeRotation = true});
        physics3d::AddBox(root, {.size = {0.9f, 0.3f, 1.0f}});
        Transform* t = &root.transform();
        // The saucer's shorter wings also move its wing tips, which are placed from this value
        // further down.
        float span = look.shape == Look::Saucer ? 0.9f : 1.0f;
        // The wings: a mesh of their own size, so the parts on them keep their shapes.
        SceneObject* model = CreateObject("Model", t);
        // Each span needs its own key, because a mesh is made once per key: under a shared one,
        // whichever craft was built first would set the wing size for the others.
        MeshRef wings = Resources::Get<Mesh>(span < 1 ? "comet.wings.short" : "comet.wings",
                                             [span] { return Meshes::Box(Vec3(span, 0.06f, 0.42f)); });
        model->AddComponent<MeshRenderer>(wings, MakeMaterial("Wings", colors::hull));
        // Sits on the model, not the root, so it works on the wings and the parts attached to
        // them, apart from the root's body and collider.
        model->AddComponent<RotatePlayer>();
        Transform* mt = &model->transform();
        // Parts hang from the model, so their positions are measured from the centre of the wings.
        auto part = [&](const char* name, const MeshRef& mesh, Color color, Vec3 at, Vec3 size, Vec3 euler = Vec3(0),
                        ShaderKind shader = ShaderKind::Lit) { return AddMeshPart(mt, name, mesh, color, at, size, euler, shader); };
        switch (look.shape) {
            case Look::Dart:
                part("Body", shapes.capsule, look.color, {0, 0.04f, 0.05f}, {0.24f, 0.42f, 0.24f}, {90, 0, 0});
                part("Nose", shapes.cone, look.color, {0, 0.04f, 0.5f}, {0.2f, 0.2f, 0.2f}, {90, 0, 0});
                break;
            case Look::Arrow:
                part("Body", shapes.capsule, look.color, {0, 0.04f, 0.1f}, {0.2f, 0.5f, 0.2f}, {90, 0, 0});
                part("FinL", shapes.box, look.color, {-0.42f, 0.12f, -0.12f}, {0.05f, 0.26f, 0.3f});
                part("FinR", shapes.box, look.color, {0.42f, 0.12f, -0.12f}, {0.05f, 0.26f, 0.3f});
                break;
            case Look::Twin:
                part("PodL", shapes.capsule, look.color, {-0.3f, 0.02f, 0.05f}, {0.16f, 0.34f, 0.16f}, {90, 0, 0});
                part("PodR", shapes.capsule, look.color, {0.3f, 0.02f, 0.05f}, {0.16f, 0.34f, 0.16f}, {90, 0, 0});
                part("Body", shapes.box, look.color, {0, 0.04f, 0}, {0.22f, 0.12f, 0.5f});
                break;
            case Look::Saucer:
                part("Disc", shapes.cylinder, look.color, {0, 0.02f, 0}, {0.8f, 0.05f, 0.8f});
                part("Dome", shapes.sphere, colors::glass, {0, 0.1f, 0}, {0.34f, 0.2f, 0.34f});
                break;
        }
        // The saucer already has its glass dome.
        if (look.shape != Look::Saucer)
            part("Canopy", shapes.sphere, colors::glass, {0, 0.13f, 0.12f}, {0.14f, 0.1f, 0.22f});
        // Centred on the wing's end, at 0.5 or 0.45 for the saucer, so half of the tip's 0.06
        // width juts out. The zero angles are spelled out only to reach the shader argument.
        part("TipL", shapes.box, look.color, {-span / 2, 0, -0.05f}, {0.06f, 0.08f, 0.3f}, Vec3(0), ShaderKind::Unlit);
        part("TipR", shapes.box, look.color, {span / 2, 0, -0.05f}, {0.06f, 0.08f, 0.3f}, Vec3(0), ShaderKind::Unlit);
        // Attached to the root after the model, which makes it the second child; creating anything
        // on the root between the two would shift that place.
        AddMeshPart(t, "Engine", shapes.sphere, Colors::White, {0, 0.04f, -0.3f}, {0.16f, 0.16f, 0.1f}, Vec3(0),
             ShaderKind::Unlit);
        SceneObject* trailObject = CreateObject("Trail", t);
        // Starts 0.04 behind the engine's centre and at the same height, so the streak appears to
        // leave the engine.
        trailObject->transform().SetLocalPosition({0, 0.04f, -0.34f});
        auto* trail = trailObject->AddComponent<TrailRenderer>();
        trail->time = 0.35f;
        trail->startWidth = 0.14f;
        trail->minVertexDistance = 0.15f;
    });
}

}  // namespace games::comet
