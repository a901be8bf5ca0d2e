/*
 * Builds the temple game's meshes, materials and prefabs in code. Primitives from Shapes are
 * coloured and joined by Merge, stored through Resources::Get under a "temple." key, then handed
 * to a Prefab builder that adds the tag, the drawn parts, the colliders and the controller. The
 * keys are the only identity a mesh has here, so two different meshes must not share one. Mesh
 * factories capture by reference and have to run before the enclosing call returns; prefab
 * builders leave the function inside the returned Prefab, so they capture by value.
 */
#include "games/temple/Templates.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/temple/BulletControllerrun.h"
#include "games/temple/CoinControllerrun.h"
#include "games/temple/Framework.h"
#include "games/temple/IceAndFireTrapControllerrun.h"
#include "games/temple/LastGroundControllerrun.h"
#include "games/temple/SawTrapController.h"
#include "games/temple/SpeedDownTrapControllerrun.h"
#include "games/temple/ThornTrapControllerrun.h"
#include "games/temple/TorusTrapControllerrun.h"

namespace games::temple {

using namespace engine;

// Bakes each piece's placement into its vertices and its colour into the vertex colours, so one
// mesh can hold parts of many colours. Vertices, normals and colours grow together and stay the
// same length. Scale components must be positive: a zero leaves the matrix without an inverse for
// the normals, and a negative one can turn the triangles inside out.
MeshRef Merge(std::string name, std::initializer_list<Piece> pieces) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    for (const Piece& p : pieces) {
        // Scale applies first, then the turn, then the move. The coin's cylinder is therefore
        // squashed to 0.05 along its own y and, turned 90 degrees about x, ends up thin along z.
        Mat4 m = glm::translate(Mat4(1), p.position) * glm::mat4_cast(Euler(p.euler)) * glm::scale(Mat4(1), p.scale);
        // Normals need the inverse transpose under uneven scale. With scale (1, 0.1, 1) a normal
        // of (0.71, 0.71, 0) becomes (0.71, 7.1, 0), almost straight up once normalized, as it
        // should be on a flattened shape.
        glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        // Taken before this piece adds vertices: if 24 are already there, the piece's index 5
        // becomes 29.
        auto base = uint32_t(mesh->vertices.size());
        for (size_t i = 0; i < p.mesh->vertices.size(); ++i) {
            mesh->vertices.push_back(Vec3(m * Vec4(p.mesh->vertices[i], 1)));
            // A source mesh with fewer normals than vertices gets an upward normal for the rest,
            // which keeps the arrays in step.
            Vec3 normal = i < p.mesh->normals.size() ? p.mesh->normals[i] : Vec3(0, 1, 0);
            mesh->normals.push_back(Normalized(n * normal));
            mesh->colors.push_back(p.color);
        }
        for (uint32_t t : p.mesh->triangles) mesh->triangles.push_back(base + t);
    }
    mesh->MarkChanged();
    return mesh;
}

// The braces fill the fields in their declared order: box, sphere, cylinder, cone, capsule, torus.
// All six have the same type, so reordering one side alone would still compile and swap the
// shapes.
Shapes Shapes::Make() {
    return {Resources::Get<Mesh>("temple.box", [] { return Meshes::Box(); }),
            Resources::Get<Mesh>("temple.sphere", [] { return Meshes::Sphere(16, 12); }),
            Resources::Get<Mesh>("temple.cylinder", [] { return Meshes::Cylinder(20); }),
            Resources::Get<Mesh>("temple.cone", [] { return Meshes::Cone(12); }),
            Resources::Get<Mesh>("temple.capsule", [] { return Meshes::Capsule(16, 6); }),
            Resources::Get<Mesh>("temple.torus", [] { return Meshes::Torus(0.45f, 0.12f, 28, 10); })};
}

// The span views a static table, so it stays valid after the call. Names must differ, because
// CharacterTemplate builds its mesh keys from them. The Explorer is the one free entry; the others
// cost from 40 to 200.
std::span<const Look> Looks() {
    static constexpr auto kFree = true;
    static const Look looks[] = {
        {"Explorer", 0, kFree, Rgb255(200, 150, 90), Rgb255(250, 210, 170), Rgb255(110, 80, 60), Rgb255(90, 140, 60)},
        {"Monk", 40, false, Rgb255(240, 140, 40), Rgb255(240, 196, 150), Rgb255(200, 110, 30), Rgb255(140, 70, 30)},
        {"Knight", 80, false, Rgb255(170, 180, 196), Rgb255(230, 190, 160), Rgb255(120, 126, 140), Rgb255(200, 40, 50)},
        {"Mummy", 120, false, Rgb255(236, 228, 200), Rgb255(224, 214, 184), Rgb255(200, 190, 160), Rgb255(60, 200, 120)},
        {"Pharaoh", 200, false, Rgb255(40, 80, 170), Rgb255(200, 150, 100), Rgb255(255, 200, 40), Rgb255(255, 200, 40)},
    };
    return looks;
}

namespace {

// A part drawn in its mesh's own colours.
SceneObject* Painted(Transform* parent, const char* name, const MeshRef& mesh, Vec3 position = Vec3(0)) {
    return AddMeshPart(parent, name, mesh, Colors::White, position, Vec3(1));
}

const char* kRockBand = "temple.rockband";

// A tile's stone: a block with a lighter top and a worn corner, so turned tiles differ.
MeshRef TileMesh(const Shapes& s, const std::string& name, Color top, Color body) {
    // The moss and the crack are as thick as the top slab but sit 0.001 and 0.002 higher, so their
    // upper faces clear it instead of lying in the same plane and flickering. Both are off centre,
    // which is what makes a turned tile look different.
    return Resources::Get<Mesh>(name, [&] {
        return Merge(name, {{s.box, body, {0, -0.05f, 0}, {2, 0.9f, 2}},
                            {s.box, top, {0, 0.45f, 0}, {1.96f, 0.1f, 1.96f}},
                            {s.box, colors::moss, {0.62f, 0.451f, 0.6f}, {0.5f, 0.1f, 0.36f}},
                            {s.box, colors::stoneDark, {-0.5f, 0.452f, -0.3f}, {0.7f, 0.1f, 0.06f}}});
    });
}

// Common build for the one-mesh tiles: tag, "Stone" child and a 2 x 1 x 2 box centred on the
// origin, which puts the walking surface at y = 0.5.
Prefab Tile(const Shapes& s, std::string name, std::string tag, MeshRef mesh,
            std::function<void(SceneObject&)> extra = {}) {
    return Prefab(name, [s, tag, mesh, extra](SceneObject& root) {
        root.tag = tag;
        Painted(&root.transform(), "Stone", mesh);
        physics3d::AddBox(root, {.size = {2, 1, 2}});
        // Runs last, so a controller added here finds the drawn child already in place; the
        // speed-down trap's Awake looks for that renderer.
        if (extra) extra(root);
    });
}

}  // namespace

// The fade depends on world height, not on the mesh, so rocks at different heights blend along the
// same band. From -5 to -14 the span is 9: a vertex at y = -9.5 has fade 0.5 and takes 0.425 of
// the sky tint. From -14 down it takes 0.85, so a little rock colour is left. The 0.001 floor
// avoids a division by zero if both heights are set equal.
MaterialRef RockMaterial() {
    return Resources::Get<Material>("temple.rock", [] {
        // The tint in the shader is colors::sky written out by hand (250/255 = 0.98, 190/255 =
        // 0.745, 140/255 = 0.549). Change both together, or the rocks will fade into a colour that
        // is not the sky's.
        RegisterVertexVariant(kRockBand, R"(
            uniform float _StartY;
            uniform float _EndY;
            void Bend(inout vec3 worldPos, inout vec4 color) {
                float span = max(_StartY - _EndY, 0.001);
                float fade = clamp((_StartY - worldPos.y) / span, 0.0, 1.0);
                color.rgb = mix(color.rgb, vec3(0.98, 0.75, 0.55), fade * 0.85);
            })");
        auto m = MakeMaterial("Rock", Colors::White);
        // Selects the variant registered just above by the same key; the two floats below feed its
        // uniforms, so their names must match the shader text.
        m->vertexVariant = kRockBand;
        m->SetFloat("_StartY", -5);
        m->SetFloat("_EndY", -14);
        return m;
    });
}

// The mesh key comes from the name alone, not from the colour, so each top colour needs a name of
// its own.
Prefab GroundTemplate(const Shapes& s, const char* name, Color top) {
    return Tile(s, name, "Ground", TileMesh(s, std::string("temple.") + name, top, colors::stone));
}

Prefab LastGroundTemplate(const Shapes& s) {
    // A jewel inlaid in the top marks where to turn; it lights up once turned on.
    MeshRef plain = Resources::Get<Mesh>("temple.corner", [&] {
        return Merge("temple.corner", {{s.box, colors::corner, {0, -0.05f, 0}, {2, 0.9f, 2}},
                                       {s.box, colors::stoneTop, {0, 0.45f, 0}, {1.96f, 0.1f, 1.96f}},
                                       {s.box, colors::torus, {0, 0.46f, 0}, {0.7f, 0.1f, 0.7f}, {0, 45, 0}}});
    });
    // Same pieces and placement as the plain corner with only the colours changed, so swapping the
    // meshes lights the tile without moving its surface.
    MeshRef lit = Resources::Get<Mesh>("temple.cornerLit", [&] {
        return Merge("temple.cornerLit", {{s.box, colors::corner, {0, -0.05f, 0}, {2, 0.9f, 2}},
                                          {s.box, colors::highlight, {0, 0.45f, 0}, {1.96f, 0.1f, 1.96f}},
                                          {s.box, Colors::White, {0, 0.46f, 0}, {0.7f, 0.1f, 0.7f}, {0, 45, 0}}});
    });
    return Tile(s, "LastGround", "LastGround", plain, [lit](SceneObject& root) {
        root.AddComponent<LastGroundControllerrun>()->highLightMesh = lit;
    });
}

Prefab StairTemplate(const Shapes& s) {
    // Two steps down along its own x: the rest of the path is one unit lower.
    MeshRef mesh = Resources::Get<Mesh>("temple.stair", [&] {
        return Merge("temple.stair", {{s.box, colors::stone, {-0.5f, -0.5f, 0}, {1, 1, 2}},
                                      {s.box, colors::stoneTop, {-0.5f, -0.02f, 0}, {0.98f, 0.06f, 1.96f}},
                                      {s.box, colors::stone, {0.5f, -1, 0}, {1, 1, 2}},
                                      {s.box, colors::stoneTop, {0.5f, -0.52f, 0}, {0.98f, 0.06f, 1.96f}}});
    });
    // Does not go through Tile, whose single centred box would not fit the steps. The origin lies
    // level with the upper step's top, not half a unit below it as on the flat tiles.
    return Prefab("Stair", [mesh](SceneObject& root) {
        root.tag = "Stair";
        Painted(&root.transform(), "Steps", mesh);
        // One box per step, matching the two stone blocks: the tops are at y = 0 and y = -0.5, and
        // the thin top slabs rise 0.01 above them.
        physics3d::AddBox(root, {.size = {1, 1, 2}, .center = {-0.5f, -0.5f, 0}});
        physics3d::AddBox(root, {.size = {1, 1, 2}, .center = {0.5f, -1, 0}});
    });
}

Prefab SpeedDownTrapTemplate(const Shapes& s) {
    // The tile glows through a cycle of purples, brightest along its arrows.
    std::vector<MeshRef> frames;
    // The index is part of the key, so every frame gets its own mesh.
    for (int i = 0; i < 6; ++i) {
        std::string name = "temple.slow" + std::to_string(i);
        frames.push_back(Resources::Get<Mesh>(name, [&] {
            float u = float(i) / 5;
            // A triangle wave: for i = 0 to 5, u runs 0, 0.2, 0.4, 0.6, 0.8, 1 and the blend 0,
            // 0.4, 0.8, 0.8, 0.4, 0. The cycle ends on the colour it starts with, so it loops
            // without a jump, and its peak is 0.8 of the way to slowBright.
            Color glow = Lerp(colors::slow, colors::slowBright, u < 0.5f ? u * 2 : 2 - u * 2);
            return Merge(name, {{s.box, colors::stone, {0, -0.05f, 0}, {2, 0.9f, 2}},
                                {s.box, colors::slow, {0, 0.45f, 0}, {1.96f, 0.1f, 1.96f}},
                                {s.box, glow, {0, 0.46f, -0.45f}, {1.2f, 0.1f, 0.22f}},
                                {s.box, glow, {0, 0.46f, 0.15f}, {1.2f, 0.1f, 0.22f}}});
        }));
    }
    // Frame 0 doubles as the resting mesh: the controller picks it up from the child in Awake and
    // puts it back on every enable.
    return Tile(s, "SpeedDownTrap", "SpeedDownTrap", frames[0], [frames](SceneObject& root) {
        root.AddComponent<SpeedDownTrapControllerrun>()->listSPtrapMesh = frames;
    });
}

Prefab ThornTrapTemplate(const Shapes& s) {
    // Spikes and block are one mesh. The cones start at 0.45, slightly sunk into the top at 0.5,
    // so no gap shows at their feet.
    MeshRef spikes = Resources::Get<Mesh>("temple.thorns", [&] {
        return Merge("temple.thorns", {{s.box, colors::stoneDark, {0, -0.05f, 0}, {2, 0.9f, 2}},
                                       {s.box, colors::stoneTop, {0, 0.45f, 0}, {1.96f, 0.1f, 1.96f}},
                                       {s.cone, colors::steel, {-0.5f, 0.7f, -0.5f}, {0.35f, 0.5f, 0.35f}},
                                       {s.cone, colors::steel, {0.5f, 0.7f, -0.5f}, {0.35f, 0.5f, 0.35f}},
                                       {s.cone, colors::steel, {-0.5f, 0.7f, 0.5f}, {0.35f, 0.5f, 0.35f}},
                                       {s.cone, colors::steel, {0.5f, 0.7f, 0.5f}, {0.35f, 0.5f, 0.35f}},
                                       {s.cone, colors::steel, {0, 0.75f, 0}, {0.4f, 0.6f, 0.4f}}});
    });
    return Tile(s, "ThornTrap", "ThornTrap", spikes,
                [](SceneObject& root) { root.AddComponent<ThornTrapControllerrun>(); });
}

namespace {
// A burning or frozen tile: the block, and a crown whose frames flicker.
Prefab ElementTrap(const Shapes& s, const char* name, const char* tag, Color base, Color tip, bool crystals) {
    // Only the cones change from frame to frame; the block is a separate mesh that stays still.
    std::vector<MeshRef> frames;
    for (int i = 0; i < 4; ++i) {
        std::string id = std::string("temple.") + name + std::to_string(i);
        frames.push_back(Resources::Get<Mesh>(id, [&] {
            // Over the four frames fire gives h = 0.5, 0.75, 0.67, 0.58, an uneven flicker, while
            // ice only swaps between 0.6 and 0.7.
            float h = crystals ? 0.6f + 0.1f * float(i % 2) : 0.5f + 0.25f * float((i * 3) % 4) / 3;
            // Runs against h so the cones do not all grow at once: ice gives 0.8, 0.7, 0.8, 0.7
            // and fire 0.75, 0.63, 0.5, 0.75. Each cone's centre is lifted by half its height,
            // which keeps its foot on the tile top at 0.5 while the tip moves.
            float h2 = crystals ? 0.8f - 0.1f * float(i % 2) : 0.75f - 0.25f * float(i % 3) / 2;
            return Merge(id, {{s.cone, base, {-0.45f, 0.5f + h / 2, -0.4f}, {0.6f, h, 0.6f}},
                              {s.cone, tip, {0.45f, 0.5f + h2 / 2, 0.35f}, {0.55f, h2, 0.55f}},
                              {s.cone, base, {0.4f, 0.5f + h2 / 2 * 0.8f, -0.45f}, {0.45f, h2 * 0.8f, 0.45f}},
                              {s.cone, tip, {-0.35f, 0.5f + h / 2 * 0.9f, 0.45f}, {0.5f, h * 0.9f, 0.5f}},
                              {s.cone, base, {0, 0.5f + h2 / 2 * 1.2f, 0}, {0.7f, h2 * 1.2f, 0.7f}}});
        }));
    }
    MeshRef block = TileMesh(s, std::string("temple.") + name + "Block", crystals ? colors::iceDeep : colors::fire,
                             colors::stoneDark);
    return Prefab(name, [block, frames, tag](SceneObject& root) {
        root.tag = tag;
        Painted(&root.transform(), "Stone", block);
        SceneObject* crown = Painted(&root.transform(), "Crown", frames[0]);
        // Covers the block alone; the crown rises above it.
        physics3d::AddBox(root, {.size = {2, 1, 2}});
        auto* flicker = root.AddComponent<IceAndFireTrapControllerrun>();
        flicker->listMesh = frames;
        // Set by hand because the tile has two drawn children, and the first one is the block,
        // which must keep its mesh.
        flicker->meshFilter = crown->GetComponent<MeshRenderer>();
    });
}
}  // namespace

Prefab FireTrapTemplate(const Shapes& s) { return ElementTrap(s, "FireTrap", "FireTrap", colors::fire, colors::flame, false); }
Prefab IceTrapTemplate(const Shapes& s) { return ElementTrap(s, "IceTrap", "IceTrap", colors::iceDeep, colors::ice, true); }

Prefab SawTrapTemplate(const Shapes& s) {
    // Four bars crossing the centre at 45-degree steps stick out of the disc at both ends, giving
    // eight teeth.
    MeshRef blade = Resources::Get<Mesh>("temple.blade", [&] {
        return Merge("temple.blade", {{s.cylinder, colors::steel, {0, 0, 0}, {1.3f, 0.04f, 1.3f}, {90, 0, 0}},
                                      {s.box, colors::steel, {0, 0, 0}, {1.5f, 0.22f, 0.06f}, {0, 0, 0}},
                                      {s.box, colors::steel, {0, 0, 0}, {1.5f, 0.22f, 0.06f}, {0, 0, 45}},
                                      {s.box, colors::steel, {0, 0, 0}, {1.5f, 0.22f, 0.06f}, {0, 0, 90}},
                                      {s.box, colors::steel, {0, 0, 0}, {1.5f, 0.22f, 0.06f}, {0, 0, 135}},
                                      {s.cylinder, colors::stoneDark, {0, 0, 0}, {0.3f, 0.06f, 0.3f}, {90, 0, 0}}});
    });
    MeshRef base = Resources::Get<Mesh>("temple.sawBase", [&] {
        return Merge("temple.sawBase", {{s.box, colors::stone, {0, -0.05f, 0}, {4, 0.9f, 2}},
                                        {s.box, colors::stoneTop, {0, 0.45f, 0}, {3.96f, 0.1f, 1.96f}},
                                        {s.box, Rgb255(60, 44, 36), {0, 0.46f, 0}, {3.2f, 0.1f, 0.2f}}});
    });
    return Prefab("SawTrap", [blade, base](SceneObject& root) {
        // Twice as long in x as the other tiles, with a dark groove along x. The blade's centre is
        // at 0.95 and its teeth reach 0.75 out, so they dip to 0.2, below the top at 0.5, and the
        // blade looks sunk into the groove.
        root.tag = "SawTrap";
        // The blade is the first child.
        SceneObject* saw = Painted(&root.transform(), "Saw", blade, {0, 0.95f, 0});
        saw->tag = "Saw";
        // The trigger belongs to the blade's own object and so moves with it, apart from the solid
        // box on the root. Its radius of 0.6 is a little less than the teeth's reach.
        physics3d::AddSphere(*saw, {.radius = 0.6f, .isTrigger = true});
        Painted(&root.transform(), "Base", base);
        physics3d::AddBox(root, {.size = {4, 1, 2}});
        root.AddComponent<SawTrapController>();
    });
}

Prefab TorusTrapTemplate(const Shapes& s) {
    // The torus is made with radii 0.45 and 0.12, so it reaches 0.57 from its centre. Turned
    // upright and raised by 0.57, it rests on the origin; the trigger below uses the same centre.
    MeshRef ring = Resources::Get<Mesh>("temple.ring", [&] {
        return Merge("temple.ring", {{s.torus, colors::torus, {0, 0.57f, 0}, Vec3(1), {90, 0, 0}},
                                     {s.sphere, colors::bullet, {0, 0.57f, 0}, Vec3(0.3f)}});
    });
    return Prefab("TorusTrap", [ring](SceneObject& root) {
        root.tag = "TorusTrap";
        Painted(&root.transform(), "Ring", ring);
        physics3d::AddSphere(root, {.radius = 0.5f, .center = {0, 0.57f, 0}, .isTrigger = true});
        // Added after the ring, because its Awake measures the child renderers to find the height
        // to shoot from.
        root.AddComponent<TorusTrapControllerrun>();
    });
}

Prefab BulletTemplate(const Shapes& s) {
    // The small bright sphere is shifted towards +z and shows at the front. TorusTrapControllerrun
    // turns the bullet so that +z points along its flight.
    MeshRef shot = Resources::Get<Mesh>("temple.bullet", [&] {
        return Merge("temple.bullet", {{s.sphere, colors::bullet, {0, 0, 0}, Vec3(0.5f)},
                                       {s.sphere, colors::flame, {0, 0, 0.12f}, Vec3(0.3f)}});
    });
    return Prefab("Bullet", [shot](SceneObject& root) {
        root.tag = "Bullet";
        Painted(&root.transform(), "Shot", shot);
        physics3d::AddSphere(root, {.radius = 0.3f, .isTrigger = true});
        root.AddComponent<BulletControllerrun>();
    });
}

Prefab CoinTemplate(const Shapes& s) {
    // The face cylinder is narrower but slightly thicker than the rim (0.06 against 0.05), so it
    // shows on both sides of the coin.
    MeshRef disc = Resources::Get<Mesh>("temple.coin", [&] {
        return Merge("temple.coin", {{s.cylinder, colors::gold, {0, 0, 0}, {0.7f, 0.05f, 0.7f}, {90, 0, 0}},
                                     {s.cylinder, colors::goldFace, {0, 0, 0}, {0.45f, 0.06f, 0.45f}, {90, 0, 0}}});
    });
    return Prefab("Coin", [disc](SceneObject& root) {
        root.tag = "Coin";
        Painted(&root.transform(), "Disc", disc);
        // Wider than the disc, 1 unit across against 0.7, so a near miss still touches it. The
        // coin's controller is handed this same collider.
        auto* trigger = physics3d::AddSphere(root, {.radius = 0.5f, .isTrigger = true});
        root.AddComponent<CoinControllerrun>()->meshCollider = trigger;
    });
}

std::vector<Prefab> ObstacleTemplates(const Shapes& s) {
    // Standing on a tile: their origin is half a unit above its top.
    MeshRef pillar = Resources::Get<Mesh>("temple.pillar", [&] {
        // The foot slab spans -0.5 to -0.4, so with the origin half a unit above the tile the
        // pillar stands right on it.
        return Merge("temple.pillar", {{s.cylinder, colors::stoneTop, {0, 0, 0}, {0.6f, 0.5f, 0.6f}},
                                       {s.box, colors::stoneDark, {0, -0.45f, 0}, {0.9f, 0.1f, 0.9f}},
                                       {s.box, colors::stoneDark, {0, 0.5f, 0}, {0.8f, 0.12f, 0.8f}}});
    });
    MeshRef urn = Resources::Get<Mesh>("temple.urn", [&] {
        return Merge("temple.urn", {{s.sphere, Rgb255(176, 90, 60), {0, -0.1f, 0}, {0.8f, 0.8f, 0.8f}},
                                    {s.cylinder, Rgb255(150, 74, 50), {0, 0.35f, 0}, {0.35f, 0.15f, 0.35f}},
                                    {s.cylinder, colors::gold, {0, -0.1f, 0}, {0.82f, 0.04f, 0.82f}}});
    });
    auto make = [](const char* name, MeshRef mesh, Vec3 size) {
        return Prefab(name, [mesh, size](SceneObject& root) {
            root.tag = "Obstacle";
            Painted(&root.transform(), "Shape", mesh);
            // A trigger reports the contact without physically stopping the runner. The size is
            // given by hand for each shape and has to be kept in step with its mesh.
            physics3d::AddBox(root, {.size = size, .isTrigger = true});
        });
    };
    return {make("Pillar", pillar, {0.8f, 1.1f, 0.8f}), make("Urn", urn, {0.8f, 0.9f, 0.8f})};
}

std::vector<Prefab> RockTemplates(const Shapes& s) {
    // Hanging under a corner and fading into the abyss: the shared rock material draws
    // the band, so the colours live in the mesh.
    auto make = [s](const char* name, float depth, float lean) {
        std::string id = std::string("temple.") + name;
        MeshRef mesh = Resources::Get<Mesh>(id, [&] {
            // The long cone is flipped by 180 degrees about x to point down, and its centre is set
            // half its depth below -2.6, so its wide end stays tucked inside the box at any depth.
            // Depth 9 puts the tip near -11.6. The lean shifts it sideways by 0.3 and tilts it by
            // 6 degrees, to one side or the other by its sign.
            return Merge(id, {{s.box, colors::rock, {0, -1.5f, 0}, {2.2f, 2.2f, 2.2f}, {0, 20, 0}},
                              {s.cone, Rgb255(112, 88, 84), {lean * 0.3f, -2.6f - depth / 2, 0}, {1.8f, depth, 1.8f},
                               {180, 0, lean * 6}},
                              {s.cone, Rgb255(140, 110, 100), {0.8f, -2.2f - depth / 4, 0.6f},
                               {0.8f, depth * 0.5f, 0.8f}, {180, 30, 0}}});
        });
        return Prefab(name, [mesh](SceneObject& root) {
            root.tag = "Rock";
            // Built by hand instead of through Painted, because it has to carry the fading rock
            // material.
            SceneObject* crag = CreateObject("Crag", &root.transform());
            crag->AddComponent<MeshRenderer>(mesh, RockMaterial());
            physics3d::AddBox(root, {.size = {1.8f, 1, 1.8f}, .center = {0, -1.2f, 0}, .isTrigger = true});
        });
    };
    return {make("RockA", 9, 1), make("RockB", 12, -1), make("RockC", 7, 0)};
}

// Drawn from plain primitives, with each colour given to its part instead of baked into vertices.
// The posts are 2.4 tall and centred at 1.2, so they stand on the origin, with 1.5 units free
// between them.
Prefab StartGateTemplate(const Shapes& s) {
    return Prefab("StartPoint", [s](SceneObject& root) {
        Transform* t = &root.transform();
        AddMeshPart(t, "PostL", s.box, colors::stoneTop, {-0.9f, 1.2f, 0}, {0.3f, 2.4f, 0.3f});
        AddMeshPart(t, "PostR", s.box, colors::stoneTop, {0.9f, 1.2f, 0}, {0.3f, 2.4f, 0.3f});
        AddMeshPart(t, "Lintel", s.box, colors::corner, {0, 2.5f, 0}, {2.3f, 0.3f, 0.4f});
        // The gem's centre lies on the lintel's -z face, so half of it stands out on that side.
        AddMeshPart(t, "Gem", s.sphere, colors::torus, {0, 2.5f, -0.2f}, Vec3(0.3f));
    });
}

Prefab FiredParticleTemplate() {
    return Prefab("FiredParticle", [](SceneObject& root) {
        // The end colour has zero alpha, so the sparks fade out instead of vanishing, and the
        // negative gravity lets them rise. With playOnAwake off nothing shows until the burst is
        // played by code.
        AddParticleBurst(root, {.count = 40, .lifetime = {0.5f, 0.9f}, .speed = {1.5f, 4}, .size = {0.2f, 0.45f},
                                .color = colors::fire, .endColor = {1, 0.9f, 0.3f, 0}, .gravity = -0.3f,
                                .radius = 0.4f, .playOnAwake = false});
    });
}

Prefab FreezingParticleTemplate() {
    // The effect sits on the first child.
    return Prefab("FreezingParticle", [](SceneObject& root) {
        SceneObject* frost = CreateObject("Frost", &root.transform());
        // Local space makes the frost move along with the object it is attached to. Like the fire
        // burst, it waits to be played.
        AddParticleBurst(*frost, {.count = 36, .lifetime = {0.6f, 1.0f}, .speed = {0.8f, 2.5f}, .size = {0.15f, 0.35f},
                                  .color = colors::ice, .endColor = {1, 1, 1, 0}, .radius = 0.5f,
                                  .space = ParticleSimulationSpace::Local, .playOnAwake = false});
    });
}

Prefab FireBallTrailTemplate() {
    return Prefab("Flames", [](SceneObject& root) {
        // World space leaves emitted flames where they were born, which draws a trail behind a
        // moving emitter. At 40 per second and lives of 0.3 to 0.6 s, some 12 to 24 are alive at a
        // time.
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->main.startLifetime = {0.3f, 0.6f};
        ps->main.startSpeed = {0.5f, 1.5f};
        ps->main.startSize = {0.3f, 0.6f};
        ps->main.startColor = colors::flame;
        ps->main.simulationSpace = ParticleSimulationSpace::World;
        ps->main.gravityModifier = -0.1f;
        ps->emission.rateOverTime = 40;
    });
}

// Makes three meshes per look, the hand and foot each serving both sides. The body is fixed in the
// mesh, while limbs are separate objects so that they can be moved on their own.
Prefab CharacterTemplate(const Shapes& s, const Look& look) {
    std::string id = std::string("temple.look.") + look.name;
    const Color eye = Rgb255(30, 24, 20);
    MeshRef mainMesh = Resources::Get<Mesh>(id + ".main", [&] {
        return Merge(id + ".main", {{s.capsule, look.body, {0, 0.45f, 0}, {0.42f, 0.24f, 0.32f}},
                                    {s.sphere, look.skin, {0, 0.86f, 0.02f}, Vec3(0.34f)},
                                    {s.box, look.accent, {0, 0.6f, 0}, {0.44f, 0.07f, 0.34f}},
                                    {s.sphere, eye, {-0.07f, 0.9f, 0.16f}, Vec3(0.06f)},
                                    {s.sphere, eye, {0.07f, 0.9f, 0.16f}, Vec3(0.06f)},
                                    {s.cylinder, look.accent, {0, 1.03f, 0}, {0.38f, 0.03f, 0.38f}}});
    });
    // The arm hangs below the mesh origin, as the leg does in the foot mesh, so turning the part
    // swings it from its upper end.
    MeshRef hand = Resources::Get<Mesh>(id + ".hand", [&] {
        return Merge(id + ".hand", {{s.capsule, look.limbs, {0, -0.12f, 0}, {0.11f, 0.13f, 0.11f}},
                                    {s.sphere, look.skin, {0, -0.26f, 0}, Vec3(0.11f)}});
    });
    MeshRef foot = Resources::Get<Mesh>(id + ".foot", [&] {
        return Merge(id + ".foot", {{s.capsule, look.limbs, {0, -0.1f, 0}, {0.13f, 0.1f, 0.13f}},
                                    {s.box, look.accent, {0, -0.2f, 0.04f}, {0.15f, 0.07f, 0.22f}}});
    });
    // The builder outlives the reference passed in, so it keeps its own Look. The copy still
    // shares the name pointer, so that text must last as long as the prefab; the table's literals
    // do.
    Look copy = look;
    return Prefab(look.name, [copy, mainMesh, hand, foot](SceneObject& root) {
        auto* c = root.AddComponent<Characterrun>();
        c->characterName = copy.name;
        c->price = copy.price;
        c->isFree = copy.isFree;
        MaterialRef m = Resources::Get<Material>("temple.character", [] { return MakeMaterial("Character"); });
        auto part = [&](const char* name, const MeshRef& mesh, Vec3 at) {
            SceneObject* o = CreateObject(name, &root.transform());
            o->transform().SetLocalPosition(at);
            o->AddComponent<MeshRenderer>(mesh, m);
        };
        // Hands and feet mirror each other in x. The foot's box is 0.2 below its origin, so at
        // height 0.22 the soles come out at about ground level.
        part("Main", mainMesh, Vec3(0));
        part("LeftHand", hand, {-0.27f, 0.62f, 0});
        part("RightHand", hand, {0.27f, 0.62f, 0});
        part("LeftFoot", foot, {-0.1f, 0.22f, 0});
        part("RightFoot", foot, {0.1f, 0.22f, 0});
    });
}

}  // namespace games::temple
