/*
 * Builds the hero runner's objects in code. Each template function pairs a name with a lambda that
 * fills in a bare root object: tag, colliders, behaviours with their settings, and coloured
 * primitives added through Part. RunPool gathers the road, obstacles, pick-ups, weapons, enemies,
 * shots and effects with a count each; HeroTemplate is not in that list and has to be asked for
 * separately. The lambdas hold their settings by value, because they live on in the returned
 * Prefab after the call that made them. Names and tags are plain strings, so code that spawns by
 * name or tests a tag must use the same spelling, odd or not.
 */
#include "games/herorunner/Templates.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/MeshPart.h"
#include "engine/render/ParticleBurst.h"
#include "games/herorunner/Enemies.h"
#include "games/herorunner/Helpers.h"
#include "games/herorunner/Level.h"
#include "games/herorunner/heroContrl.h"

namespace games::herorunner {

using namespace engine;

// Returns the new part's renderer, not its object; the calls in this file ignore it. Fields left
// out of def keep the PartDef defaults: position 0, scale 1 and no rotation.
MeshRenderer* Part(Transform* parent, const char* name, MeshRef mesh, MaterialRef material, const PartDef& def) {
    return AddMeshPart(parent, name, mesh, std::move(material), def.position, def.scale, def.eulerAngles)
        ->GetComponent<MeshRenderer>();
}

// ---- heroes ------------------------------------------------------------------------------

namespace {
// Eyes on the front, and a hat or crest that tells the heroes apart.
void HeroDecor(Transform* t, int n) {
    MaterialRef eye = Paint("hero.eye", Rgb255(30, 30, 40), ShaderKind::Unlit);
    MaterialRef white = Paint("hero.white", Colors::White, ShaderKind::Unlit);
    for (float x : {-0.2f, 0.2f}) {
        // The white's front is at z 0.48 and the pupil's at 0.50, while the body's face is at
        // 0.45. Each layer needs this small step forward, since faces at equal depth would
        // flicker.
        Part(t, "EyeWhite", BoxMesh(), white, {.position = {x, 0.12f, 0.46f}, .scale = {0.22f, 0.22f, 0.04f}});
        Part(t, "Eye", BoxMesh(), eye, {.position = {x, 0.1f, 0.48f}, .scale = {0.11f, 0.13f, 0.04f}});
    }
    // The accent is the next hero's colour, wrapping at ten: hero 3 takes colour 4, and hero 10
    // takes 10 % 10 + 1 = 1.
    Color accent = HeroColor(n % 10 + 1);
    MaterialRef trim = Paint(n % 2 ? "hero.trim.odd" : "hero.trim.even", Lerp(accent, Colors::White, 0.2f));
    // Five head shapes serve ten heroes: n = 2 and n = 7 both give 1, the crest. The belt added
    // for n above 5 tells such a pair apart.
    switch ((n - 1) % 5) {
        // At 0.94 the band is a little wider than the 0.9 body, so it shows 0.02 on each side
        // instead of vanishing inside it.
        case 0: Part(t, "Band", BoxMesh(), trim, {.position = {0, 0.32f, 0}, .scale = {0.94f, 0.14f, 0.94f}}); break;
        case 1: Part(t, "Crest", ConeMesh(), trim, {.position = {0, 0.62f, 0}, .scale = {0.3f, 0.3f, 0.3f}}); break;
        case 2: Part(t, "Hat", CylinderMesh(), trim, {.position = {0, 0.6f, 0}, .scale = {0.6f, 0.14f, 0.6f}}); break;
        case 3:
            for (float x : {-0.3f, 0.3f})
                Part(t, "Ear", BoxMesh(), trim, {.position = {x, 0.56f, 0}, .scale = {0.18f, 0.2f, 0.18f}});
            break;
        // The mask's front is at z 0.47, just behind the eye whites at 0.48, so the eyes stay
        // visible over it.
        default: Part(t, "Mask", BoxMesh(), trim, {.position = {0, 0.1f, 0.45f}, .scale = {0.9f, 0.18f, 0.04f}}); break;
    }
    // The camera sees the hero from behind: a pack on its back.
    Part(t, "Pack", BoxMesh(), trim, {.position = {0, -0.05f, -0.46f}, .scale = {0.5f, 0.45f, 0.08f}});
    if (n > 5) Part(t, "Belt", BoxMesh(), Paint("hero.belt", Rgb255(40, 40, 50)), {.position = {0, -0.25f, 0}, .scale = {0.93f, 0.1f, 0.93f}});
}
}  // namespace

// The hero's number is part of the body material's name, so each hero asks for a material of its
// own. HeroTemplate uses this same model, which keeps the carousel and the run looking alike.
void HeroModel(Transform* parent, int n) {
    Part(parent, "Body", BoxMesh(), Paint(("hero.body" + std::to_string(n)).c_str(), HeroColor(n)), {.scale = Vec3(0.9f)});
    HeroDecor(parent, n);
}

// n counts from 1 but heroId from 0: "hero1" gets id 0 and "hero10" gets id 9.
Prefab HeroTemplate(int n) {
    return Prefab("hero" + std::to_string(n), [n](SceneObject& root) {
        root.tag = "hero";
        // A kinematic body without gravity is moved by script, not by forces, and the trigger box
        // reports overlaps without pushing back.
        physics3d::AddBody(root, {.isKinematic = true, .useGravity = false, .freezeRotation = true});
        physics3d::AddBox(root, {.size = Vec3(0.9f), .isTrigger = true});
        auto* hero = root.AddComponent<heroContrl>();
        hero->speed = 2.5f;
        hero->heroId = n - 1;
        HeroModel(&root.transform(), n);
    });
}

// ---- the road ----------------------------------------------------------------------------

namespace {

struct FloorLook {
    Color a, b;
};

// One segment of road is 40 long and centred on its origin, so it reaches from z -20 to 20. The
// gates and edges below are placed from those numbers; a change of length has to be carried
// through all of them.
Prefab Floor(std::string name, FloorLook look) {
    return Prefab(std::move(name), [look](SceneObject& root) {
        Transform* t = &root.transform();
        // Ten lanes in two shades, kerbs of stone, and water beyond.
        MaterialRef a = Paint(("floor.a" + std::to_string(int(look.a.r * 255))).c_str(), look.a);
        // Both shades put their red value into the material name, so looks with the same red, such
        // as floor01 and floorFirst01, ask for the same name.
        MaterialRef b = Paint(("floor.b" + std::to_string(int(look.b.r * 255))).c_str(), look.b);
        // Lane centres run from 0 - 4.5 = -4.5 to 9 - 4.5 = 4.5, so ten lanes of width 1 fill x
        // from -5 to 5 without a gap.
        for (int c = 0; c < 10; ++c)
            Part(t, "Lane", BoxMesh(), c % 2 ? b : a, {.position = {float(c) - 4.5f, 0, 0}, .scale = {1, 1, 40}});
        MaterialRef kerb = Paint("floor.kerb", colors.stone);
        MaterialRef soil = Paint("floor.soil", colors.soil);
        // A kerb is 0.5 wide around 5.25, so it starts where the lanes end, at 5, and it rises to
        // y 0.6 against their 0.5. The bank carries on below it from y -0.5.
        for (float x : {-5.25f, 5.25f}) {
            Part(t, "Kerb", BoxMesh(), kerb, {.position = {x, 0.05f, 0}, .scale = {0.5f, 1.1f, 40}});
            Part(t, "Bank", BoxMesh(), soil, {.position = {x, -1, 0}, .scale = {0.5f, 1, 40}});
        }
        // Each lake is 11 wide around x 11, so it begins at 5.5, right at the kerb's outer side.
        MaterialRef lake = Paint("floor.lake", colors.water);
        for (float x : {-11.0f, 11.0f})
            Part(t, "Lake", BoxMesh(), lake, {.position = {x, -0.6f, 0}, .scale = {11, 0.2f, 40}});
        // Crossing the middle brings the next floor and content block.
        root.AddComponent<LvCreate>();
        // A thin gate across the road: 12 wide against the 11 between the outer sides of the
        // kerbs, so no lane leads around it.
        physics3d::AddBox(root, {.size = {12, 2, 0.3f}, .center = {0, 1, 0}, .isTrigger = true});
        root.tag = "floor";
        // Well into the next floor this one has left the view.
        SceneObject* done = CreateObject("Passed", t);
        done->tag = "floor";
        // The segment ends at z 20, so 30 lies 10 units past its end. The gate is a separate child
        // because the root's own gate already serves LvCreate; being a child, it moves along with
        // this floor.
        done->transform().SetLocalPosition({0, 1, 30});
        physics3d::AddBox(*done, {.size = {12, 2, 0.3f}, .isTrigger = true});
        done->AddComponent<LvDeactive>();
        // The road's edges: stepping off either side is a fall.
        for (auto [tag, x] : {std::pair{"lco", -5.5f}, std::pair{"rco", 5.5f}}) {
            // The string is both name and tag, so a touch tells the side: lco at -5.5, rco at 5.5.
            // The box covers 5.25 to 5.75, so it begins over the outer half of the kerb.
            SceneObject* edge = CreateObject(tag, t);
            edge->tag = tag;
            edge->transform().SetLocalPosition({x, 1, 0});
            physics3d::AddBox(*edge, {.size = {0.5f, 1.5f, 40}, .isTrigger = true});
        }
    });
}

// The builder keeps its own copy of the layout texts and gives them to the mapCreator of every
// block it builds, so the caller's list need not outlive this call.
Prefab ContentBlock(std::vector<std::string> layouts) {
    return Prefab("map1", [layouts](SceneObject& root) { root.AddComponent<mapCreator>()->mapTextA = layouts; });
}

// Trees stand in their cell: the template's origin is the cell's near edge, low.
Prefab Tree(const char* name, int kind) {
    return Prefab(name, [kind](SceneObject& root) {
        root.tag = "co";
        // This is the one collider in these templates that does not set isTrigger. It spans z 0.1
        // to 0.9, in the middle of a cell that starts at the origin, and the parts below share its
        // centre line at z 0.5.
        physics3d::AddBox(root, {.size = {0.8f, 1, 0.8f}, .center = {0, 0.4f, 0.5f}});
        Transform* t = &root.transform();
        MaterialRef trunk = Paint("tree.trunk", colors.trunk);
        MaterialRef leaves = Paint("tree.leaves", colors.leaves);
        MaterialRef light = Paint("tree.leaves.light", colors.leavesLight);
        Part(t, "Trunk", CylinderMesh(), trunk, {.position = {0, 0.25f, 0.5f}, .scale = {0.22f, 0.3f, 0.22f}});
        switch (kind) {
            case 0: Part(t, "Crown", SphereMesh(), light, {.position = {0, 0.85f, 0.5f}, .scale = Vec3(0.85f)}); break;
            case 1: Part(t, "Crown", ConeMesh(), leaves, {.position = {0, 1.0f, 0.5f}, .scale = {0.8f, 1.1f, 0.8f}}); break;
            case 2:
                Part(t, "Crown", ConeMesh(), leaves, {.position = {0, 0.8f, 0.5f}, .scale = {0.85f, 0.8f, 0.85f}});
                Part(t, "Top", ConeMesh(), light, {.position = {0, 1.35f, 0.5f}, .scale = {0.6f, 0.7f, 0.6f}});
                break;
            // Kind 3 lands here, as would any number outside 0 to 2, so an unknown kind still
            // gives a visible bush.
            default:
                Part(t, "Bush", SphereMesh(), leaves, {.position = {0, 0.5f, 0.5f}, .scale = {0.9f, 0.7f, 0.9f}});
                Part(t, "Blossom", SphereMesh(), Paint("tree.blossom", colors.blossom),
                     {.position = {0.2f, 0.8f, 0.35f}, .scale = Vec3(0.22f)});
                break;
        }
    });
}

Prefab SpikeTrap() {
    return Prefab("jianchi", [](SceneObject& root) {
        root.tag = "jianchi";
        physics3d::AddBox(root, {.size = {0.8f, 0.3f, 0.8f}, .center = {0, 0.4f, 0}, .isTrigger = true});
        Transform* t = &root.transform();
        Part(t, "Plate", BoxMesh(), Paint("trap.plate", Rgb255(90, 90, 100)), {.position = {0, 0.02f, 0}, .scale = {0.9f, 0.06f, 0.9f}});
        MaterialRef spike = Paint("trap.spike", colors.spike);
        // The index unfolds into a 3 by 3 grid, column i % 3 and row i / 3, each shifted by -1 to
        // centre it. For i = 5 that is column 1 and row 0, so x = 0.27 and z = 0.
        for (int i = 0; i < 9; ++i)
            Part(t, "Spike", ConeMesh(), spike,
                 {.position = {float(i % 3 - 1) * 0.27f, 0.18f, float(i / 3 - 1) * 0.27f}, .scale = {0.16f, 0.3f, 0.16f}});
    });
}

Prefab WaterHole() {
    return Prefab("waterhole", [](SceneObject& root) {
        root.tag = "water";
        // The trigger is 0.6 wide while the water is drawn 0.98 wide, which leaves a margin of
        // 0.19 on each side where the edge can be touched without setting it off.
        physics3d::AddBox(root, {.size = Vec3(0.6f), .isTrigger = true});
        Part(&root.transform(), "Water", BoxMesh(), Paint("water", colors.water, ShaderKind::Unlit),
             {.position = {0, -0.13f, 0}, .scale = {0.98f, 0.04f, 0.98f}});
    });
}

Prefab Coin() {
    return Prefab("coin", [](SceneObject& root) {
        root.tag = "gold";
        physics3d::AddSphere(root, {.radius = 0.3f, .center = {0, 0.4f, 0}, .isTrigger = true});
        // The trigger stays on the root and just the child turns. Both are centred at height 0.4,
        // so moving one means moving the other.
        SceneObject* spin = CreateObject("Spin", &root.transform());
        spin->transform().SetLocalPosition({0, 0.4f, 0});
        spin->transform().SetLocalEulerAngles({-90, 0, 0});
        spin->AddComponent<rotateItem>()->speed = 120;
        // The disc's 90 degrees undo the spinner's -90, so at rest it has the same orientation as
        // the root.
        Part(&spin->transform(), "Disc", CylinderMesh(), Paint("coin", colors.coin), {.scale = {0.45f, 0.04f, 0.45f},
                                                                                      .eulerAngles = {90, 0, 0}});
    });
}

// A pick-up: a spinning token of its power-up over a glowing ring.
Prefab PickUp(const char* name, Color color, void (*token)(Transform*, Color)) {
    // The name is kept as a bare pointer and doubles as the tag, so the string must outlive the
    // template; RunPool passes literals. The token function draws the shape, so a new pick-up
    // needs only another function with that signature.
    return Prefab(name, [name, color, token](SceneObject& root) {
        root.tag = name;
        physics3d::AddSphere(root, {.radius = 0.45f, .isTrigger = true});
        Part(&root.transform(), "Ring", CylinderMesh(), Paint("item.ring", colors.fx, ShaderKind::Unlit),
             {.position = {0, -0.35f, 0}, .scale = {0.7f, 0.02f, 0.7f}});
        SceneObject* spin = CreateObject("Spin", &root.transform());
        // The quarter turn sets the token's local z upright, which is why the token functions draw
        // their long side along z.
        spin->transform().SetLocalEulerAngles({-90, 0, 0});
        spin->AddComponent<rotateItem>()->speed = 120;
        token(&spin->transform(), color);
    });
}

// The blade covers z -0.15 to 0.45 and overlaps the guard around -0.16, so the two read as one
// piece. The colour is ignored in favour of steel; the parameter is there to fit the signature
// PickUp and Weapon expect.
void SwordToken(Transform* t, Color) {
    Part(t, "Blade", BoxMesh(), Paint("steel", colors.steel), {.position = {0, 0, 0.15f}, .scale = {0.1f, 0.05f, 0.6f}});
    Part(t, "Guard", BoxMesh(), Paint("handle", colors.handle), {.position = {0, 0, -0.16f}, .scale = {0.34f, 0.08f, 0.08f}});
}
void AxeToken(Transform* t, Color) {
    Part(t, "Handle", BoxMesh(), Paint("handle", colors.handle), {.scale = {0.08f, 0.08f, 0.6f}});
    // The head is set off to one side in x and towards the far end of the handle, which reaches z
    // 0.3.
    Part(t, "Head", BoxMesh(), Paint("steel", colors.steel), {.position = {0.14f, 0, 0.2f}, .scale = {0.26f, 0.06f, 0.22f}});
}
void ShieldToken(Transform* t, Color c) {
    Part(t, "Face", CylinderMesh(), Paint("shield", c), {.scale = {0.55f, 0.05f, 0.55f}, .eulerAngles = {90, 0, 0}});
}
void FistToken(Transform* t, Color c) { Part(t, "Fist", BoxMesh(), Paint("fist", c), {.scale = Vec3(0.38f)}); }
// The quarter turn lays the cone's axis along z, and the spinner's opposite tilt in PickUp stands
// it up again.
void SpeedToken(Transform* t, Color c) {
    Part(t, "Bolt", ConeMesh(), Paint("speed", c), {.scale = {0.3f, 0.5f, 0.3f}, .eulerAngles = {90, 0, 0}});
}

// ---- weapons and enemies -------------------------------------------------------------------

Prefab Weapon(const char* name, bool rightHand, bool midHand, void (*token)(Transform*, Color), Color color) {
    // A held weapon draws the same token as its pick-up but without the tilted spinner, so its
    // long side follows the root's z. It gets no tag or collider here.
    return Prefab(name, [=](SceneObject& root) {
        auto* follow = root.AddComponent<attachWeapon>();
        // The sword sets the first flag and the fist the second, while the axe leaves both false,
        // so attachWeapon has three cases to tell apart.
        follow->rightHand = rightHand;
        follow->midHand = midHand;
        token(&root.transform(), color);
    });
}

Prefab ShieldBubble() {
    return Prefab("Fxshield", [](SceneObject& root) {
        // The alpha of 0.35 needs BlendMode::Alpha to show the hero through the bubble.
        Part(&root.transform(), "Bubble", SphereMesh(),
             Paint("shield.bubble", {colors.shield.r, colors.shield.g, colors.shield.b, 0.35f}, ShaderKind::Unlit,
                   BlendMode::Alpha),
             {.scale = Vec3(1.5f)});
    });
}

// The common base of the three enemies, to be called first in their builders: tag, kinematic body,
// trigger box, round body and eyes on the +z side. Behaviour is left to the caller.
void EnemyBody(SceneObject& root, Color body) {
    root.tag = "enemy";
    physics3d::AddBody(root, {.isKinematic = true, .useGravity = false});
    physics3d::AddBox(root, {.size = {0.7f, 0.8f, 0.7f}, .isTrigger = true});
    Transform* t = &root.transform();
    // The material name is built from the body's green value, so a new enemy colour needs a green
    // unlike the others' to get a name of its own.
    Part(t, "Body", SphereMesh(), Paint(("enemy" + std::to_string(int(body.g * 255))).c_str(), body), {.scale = {0.75f, 0.8f, 0.75f}});
    MaterialRef eye = Paint("enemy.eye", colors.enemyEye, ShaderKind::Unlit);
    for (float x : {-0.15f, 0.15f}) Part(t, "Eye", SphereMesh(), eye, {.position = {x, 0.12f, 0.33f}, .scale = Vec3(0.14f)});
}

// With the eyes on local +z, the half turn about y makes this enemy look towards -z.
Prefab Walker() {
    return Prefab("walkMan", [](SceneObject& root) {
        EnemyBody(root, colors.enemy);
        // It marches towards the hero.
        root.transform().SetEulerAngles({0, 180, 0});
        auto* walker = root.AddComponent<enemy01>();
        walker->moveSpeed = 1.5f;
        walker->lifeTime = 12;
        for (float x : {-0.2f, 0.2f})
            Part(&root.transform(), "Foot", BoxMesh(), Paint("enemy.foot", Rgb255(60, 30, 80)),
                 {.position = {x, -0.4f, 0.05f}, .scale = {0.2f, 0.1f, 0.3f}});
    });
}

Prefab Shooter() {
    return Prefab("flower", [](SceneObject& root) {
        EnemyBody(root, Rgb255(230, 80, 120));
        root.AddComponent<enemy02>();
        // Turned to face along z and 1.1 wide against the body's 0.75, the disc shows as a rim of
        // petals around it.
        Part(&root.transform(), "Petals", CylinderMesh(), Paint("enemy.petals", Rgb255(255, 200, 60)),
             {.position = {0, 0.1f, -0.05f}, .scale = {1.1f, 0.05f, 1.1f}, .eulerAngles = {90, 0, 0}});
        Part(&root.transform(), "Stem", CylinderMesh(), Paint("tree.leaves", colors.leaves),
             {.position = {0, -0.45f, 0}, .scale = {0.12f, 0.2f, 0.12f}});
    });
}

Prefab Jumper() {
    return Prefab("jumpman", [](SceneObject& root) {
        EnemyBody(root, Rgb255(80, 170, 90));
        root.AddComponent<enemy03>();
        for (float x : {-0.22f, 0.22f})
            Part(&root.transform(), "Spring", CylinderMesh(), Paint("steel", colors.steel),
                 {.position = {x, -0.45f, 0}, .scale = {0.14f, 0.1f, 0.14f}});
    });
}

// Tag and name are separate here: "bullet" carries its own name as tag, while "fistbullet" is
// tagged "no". The name also labels the ball's material.
Prefab Shot(const char* name, const char* tag, Color color, float speed) {
    return Prefab(name, [=](SceneObject& root) {
        root.tag = tag;
        physics3d::AddBody(root, {.isKinematic = true, .useGravity = false});
        physics3d::AddSphere(root, {.radius = 0.2f, .isTrigger = true});
        auto* move = root.AddComponent<bulletMove>();
        move->moveSpeed = speed;
        move->life = 3;
        Part(&root.transform(), "Ball", SphereMesh(), Paint(name, color, ShaderKind::Unlit), {.scale = Vec3(0.3f)});
    });
}

// A pooled effect: a burst of particles that goes back to the pool after a second.
Prefab Effect(const char* name, Color color, int count, float speed) {
    return Prefab(name, [=](SceneObject& root) {
        // Particle speeds range from 40 percent of the given value up to all of it, so 5 gives 2
        // to 5. The longest particle lives 0.7 seconds, which must stay below the life of 1 or
        // bursts would be cut off.
        AddParticleBurst(root, {.count = count, .lifetime = {0.3f, 0.7f}, .speed = {speed * 0.4f, speed},
                                .size = {0.1f, 0.28f}, .color = color, .radius = 0.25f, .sortingOrder = 20});
        root.AddComponent<poolObjectDie>()->life = 1;
    });
}

}  // namespace

// The number beside each template is its count in the pool. Coins have the most, 60, while hand
// weapons and the bubble have one each. The floorFirst entries repeat the looks of floor01 to
// floor04 under other names, so a change of colour belongs in both rows.
std::vector<poolItem> RunPool(const std::vector<std::string>& layouts) {
    std::vector<poolItem> items = {
        {Floor("floor01", {colors.grass, colors.grassDark}), 3},
        {Floor("floor02", {colors.sand, Rgb255(224, 198, 130)}), 3},
        {Floor("floor03", {Rgb255(140, 206, 104), colors.grass}), 3},
        {Floor("floor04", {Rgb255(196, 200, 208), colors.stone}), 3},
        {Floor("floorFirst01", {colors.grass, colors.grassDark}), 1},
        {Floor("floorFirst02", {colors.sand, Rgb255(224, 198, 130)}), 1},
        {Floor("floorFirst03", {Rgb255(140, 206, 104), colors.grass}), 1},
        {Floor("floorFirst04", {Rgb255(196, 200, 208), colors.stone}), 1},
        {ContentBlock(layouts), 4},
        {Tree("tree01", 0), 16}, {Tree("tree02", 1), 16}, {Tree("tree03", 2), 16}, {Tree("tree04", 3), 16},
        {SpikeTrap(), 16}, {WaterHole(), 16}, {Coin(), 60},
        {PickUp("sword", colors.steel, SwordToken), 4}, {PickUp("shield", colors.shield, ShieldToken), 4},
        {PickUp("axe", colors.steel, AxeToken), 4}, {PickUp("fist", HeroColor(1), FistToken), 4},
        {PickUp("speed", colors.speed, SpeedToken), 4},
        {Weapon("swordHand", true, false, SwordToken, colors.steel), 1},
        {Weapon("axeHand", false, false, AxeToken, colors.steel), 1},
        {Weapon("fistHand", false, true, FistToken, HeroColor(1)), 1},
        {ShieldBubble(), 1},
        {Walker(), 6}, {Shooter(), 6}, {Jumper(), 6},
        {Shot("bullet", "bullet", colors.bullet, 5), 8}, {Shot("fistbullet", "no", HeroColor(1), 9), 4},
    };
    // One row of the effect table; its fields go to Effect unchanged.
    struct Fx {
        const char* name;
        Color color;
        int count;
        float speed;
    };
    // These names are looked up as strings elsewhere, as UImain does with "skillExplosion", so
    // renaming a row means changing its callers too.
    const Fx effects[] = {
        {"swordTrail", colors.steel, 14, 3},     {"treeExplosion", colors.leavesLight, 26, 4},
        {"FxhitCoin", colors.coin, 12, 2.5f},     {"FxgetShield", colors.shield, 20, 3},
        {"FxgetSword", colors.steel, 20, 3},      {"FxgetFist", HeroColor(1), 20, 3},
        {"FxgetSpeed", colors.speed, 20, 3},      {"shiledExposion", colors.shield, 30, 5},
        {"HeroDieExplosion", colors.bullet, 34, 5}, {"AxeBroke", colors.steel, 16, 3},
        {"swordBroke", colors.steel, 16, 3},      {"swordAtkFx", colors.fx, 24, 4},
        {"skillExplosion", colors.fx, 30, 5},     {"atkExplosion", colors.bullet, 10, 2},
    };
    for (const Fx& fx : effects) items.push_back({Effect(fx.name, fx.color, fx.count, fx.speed), 3});
    return items;
}

}  // namespace games::herorunner
