/*
 * Builds the drive's objects out of simple meshes: what the street places, the bursts left by
 * touches, the wreck, the GO! sign, the car's body and the street. The template functions return a
 * Prefab whose lambda fills in a root later, when a copy is made, while BuildCarBody and
 * BuildStreet create their parts at once. Placeables pass through MakeTouchable, which stores the
 * name of a controller method and the amount to hand it. The amounts are therefore set here, but
 * the limits on health and fuel are applied in WRGGameController.
 */
#include "games/wreckroad/Templates.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/MeshPart.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "games/wreckroad/Art.h"
#include "games/wreckroad/WRGGibExplode.h"
#include "games/wreckroad/WRGPlaySound.h"
#include "games/wreckroad/WRGRemoveAfterTime.h"
#include "games/wreckroad/WRGTouchable.h"

namespace games::wreckroad {

using namespace engine;

namespace {

// Position, scale and euler are in the parent's space, and euler is in degrees.
SceneObject* Part(Transform* parent, const char* name, const MeshRef& mesh, const char* paint, Color color,
                  Vec3 position, Vec3 scale, Vec3 euler = Vec3(0)) {
    return AddMeshPart(parent, name, mesh, Paint(paint, color), position, scale, euler);
}

// A burst where something was hit, with its sound, gone once the burst is over.
Prefab Burst(const char* name, Color color, int count, AudioClipPtr sound) {
    // Captured by value because the lambda runs after Burst has returned, when references to its
    // parameters would dangle.
    return Prefab(name, [=](SceneObject& root) {
        AddParticleBurst(root, {.count = count, .lifetime = {0.3f, 0.7f}, .speed = {2, 6}, .size = {0.12f, 0.3f},
                                .color = color, .gravity = 1.2f, .radius = 0.3f});
        root.AddComponent<WRGPlaySound>()->sound = sound;
        // Particles live 0.7 seconds at most, so removal after 1 second cuts none of them short.
        root.AddComponent<WRGRemoveAfterTime>()->removeAfterTime = 1;
    });
}

// A placeable: art under a root with its trigger and what a touch does.
struct Touch {
    // Must be spelled as in WRGGameController::Methods, the table that maps the name to the
    // method.
    const char* function;
    // The amount passed: negative takes health away, positive gives points, fuel or health.
    float parameter;
    Prefab effect;
};
// The root is the object's foot at street level, and the trigger starts 0.1 above it whatever its
// height. With triggerSize.y at 1.6 the centre is 0.1 + 0.8 = 0.9, so the box spans 0.1 to 1.7.
void MakeTouchable(SceneObject& root, Vec3 triggerSize, const Touch& touch) {
    auto* t = root.AddComponent<WRGTouchable>();
    t->touchFunction = touch.function;
    t->functionParameter = touch.parameter;
    t->touchEffect = touch.effect;
    // Above the street's slab, so only the car sets it off.
    physics3d::AddBox(root, {.size = triggerSize, .center = {0, 0.1f + triggerSize.y / 2, 0}, .isTrigger = true});
}

Prefab Zombie(const Shapes& s, const Sounds& sounds) {
    // Made once with the template, not once per zombie; the lambda below keeps its own copies of
    // this and of the shapes, since it runs after this function has returned.
    Prefab splat = Burst("Splat", colors::blood, 30, sounds.splat);
    return Prefab("Zombie", [s, splat](SceneObject& root) {
        Transform* t = &root.transform();
        Part(t, "Legs", s.capsule, "shirt", colors::zombieShirt, {0, 0.45f, 0}, {0.34f, 0.24f, 0.26f});
        Part(t, "Body", s.capsule, "shirt", colors::zombieShirt, {0, 0.95f, 0}, {0.46f, 0.3f, 0.32f});
        Part(t, "Head", s.sphere, "zombie", colors::zombie, {0, 1.45f, 0.04f}, Vec3(0.36f));
        // Arms held out ahead, as zombies do.
        for (float side : {-1.0f, 1.0f})
            Part(t, "Arm", s.capsule, "zombie", colors::zombie, {side * 0.22f, 1.1f, 0.25f}, {0.12f, 0.24f, 0.12f},
                 {90, 0, 0});
        // At 100 points each, five zombies reach the controller's default of 500 points for a
        // speed step.
        MakeTouchable(root, {0.7f, 1.6f, 0.6f}, {"ChangeScore", 100, splat});
    });
}

Prefab Barrel(const Shapes& s, const Sounds& sounds) {
    Prefab sparks = Burst("Sparks", colors::spark, 24, sounds.bounce);
    return Prefab("Barrel", [s, sparks](SceneObject& root) {
        Transform* t = &root.transform();
        Part(t, "Drum", s.cylinder, "barrel", colors::barrel, {0, 0.45f, 0}, {0.6f, 0.45f, 0.6f});
        // The hoops are 0.62 across on a 0.6 drum, so they stand out by 0.01 instead of sharing
        // its surface.
        for (float y : {0.2f, 0.7f})
            Part(t, "Hoop", s.cylinder, "hoop", colors::white, {0, y, 0}, {0.62f, 0.03f, 0.62f});
        // Two barrels touched within the controller's loseHealthDelay still cost 20 together, but
        // the second cannot end the run.
        MakeTouchable(root, {0.6f, 0.8f, 0.6f}, {"ChangeHealth", -10, sparks});
    });
}

Prefab Crate(const Shapes& s, const Sounds& sounds) {
    Prefab splinters = Burst("Splinters", colors::crate, 24, sounds.bounce);
    return Prefab("Crate", [s, splinters](SceneObject& root) {
        Transform* t = &root.transform();
        Part(t, "Box", s.box, "crate", colors::crate, {0, 0.4f, 0}, Vec3(0.8f));
        // Slightly wider than the box, 0.82 against 0.8, so that the faces do not coincide and
        // flicker.
        Part(t, "Band", s.box, "crateBand", colors::carDark, {0, 0.4f, 0}, {0.82f, 0.12f, 0.82f});
        MakeTouchable(root, Vec3(0.8f), {"ChangeHealth", -20, splinters});
    });
}

Prefab FuelCan(const Shapes& s, const Sounds& sounds) {
    Prefab shine = Burst("FuelShine", colors::fuel, 20, sounds.pickup);
    return Prefab("FuelCan", [s, shine](SceneObject& root) {
        Transform* t = &root.transform();
        Part(t, "Can", s.box, "fuel", colors::fuel, {0, 0.4f, 0}, {0.5f, 0.7f, 0.3f});
        Part(t, "Spout", s.cylinder, "tyre", colors::tyre, {0.15f, 0.82f, 0}, {0.1f, 0.08f, 0.1f});
        // The trigger is larger than the can, so a near miss still collects it. At 0.2 fuel per
        // unit driven, 40 fuel lasts 200 units, or less when ChangeFuel cuts it off at a full
        // tank.
        MakeTouchable(root, {0.8f, 1, 0.8f}, {"ChangeFuel", 40, shine});
    });
}

Prefab RepairKit(const Shapes& s, const Sounds& sounds) {
    Prefab shine = Burst("RepairShine", colors::health, 20, sounds.pickup);
    return Prefab("RepairKit", [s, shine](SceneObject& root) {
        Transform* t = &root.transform();
        Part(t, "Case", s.box, "white", colors::white, {0, 0.3f, 0}, {0.6f, 0.5f, 0.3f});
        // The case is 0.3 deep, so its near face is at z = -0.15; the bars of the cross fill -0.17
        // to -0.15 and lie on that face.
        Part(t, "CrossH", s.box, "health", colors::health, {0, 0.3f, -0.16f}, {0.36f, 0.1f, 0.02f});
        Part(t, "CrossV", s.box, "health", colors::health, {0, 0.3f, -0.16f}, {0.1f, 0.36f, 0.02f});
        // A positive change opens no hit window, and the controller caps the result at the health
        // the car started with.
        MakeTouchable(root, {0.8f, 1, 0.8f}, {"ChangeHealth", 30, shine});
    });
}

}  // namespace

// The weights 4, 1 and 1 become six entries in the controller's list, so about four obstacles in
// six are zombies. Barrels and crates ask for 2 and 3 extra units of clear road after them. The
// order of pickups matters too, as the controller hands them out in turn, the fuel can first.
Placeables MakePlaceables() {
    const Shapes s = Shapes::Get();
    const Sounds sounds = Sounds::Get();
    return {
        .obstacles = {{.spawnObject = Zombie(s, sounds), .spawnChance = 4, .spawnGap = 0},
                      {.spawnObject = Barrel(s, sounds), .spawnChance = 1, .spawnGap = 2},
                      {.spawnObject = Crate(s, sounds), .spawnChance = 1, .spawnGap = 3}},
        .pickups = {FuelCan(s, sounds), RepairKit(s, sounds)},
    };
}

Prefab WreckTemplate() {
    const Shapes s = Shapes::Get();
    const AudioClipPtr crash = Sounds::Get().crash;
    return Prefab("Wreck", [s, crash](SceneObject& root) {
        auto* gibs = root.AddComponent<WRGGibExplode>();
        gibs->explodePower = 90;
        struct Piece {
            const char* name;
            // Refers to a mesh inside the lambda's captured shapes, so a Piece must not be kept
            // beyond this call.
            const MeshRef& mesh;
            const char* paint;
            Color color;
            Vec3 at, size;
        } pieces[] = {
            {"Bonnet", s.box, "car", colors::car, {0, 0.5f, 0.7f}, {0.9f, 0.2f, 0.6f}},
            {"Boot", s.box, "car", colors::car, {0, 0.5f, -0.7f}, {0.9f, 0.2f, 0.5f}},
            {"Roof", s.box, "carDark", colors::carDark, {0, 0.9f, 0}, {0.8f, 0.15f, 0.7f}},
            {"Door", s.box, "car", colors::car, {0.5f, 0.5f, 0}, {0.1f, 0.4f, 0.7f}},
            {"Door", s.box, "car", colors::car, {-0.5f, 0.5f, 0}, {0.1f, 0.4f, 0.7f}},
            {"Wheel", s.cylinder, "tyre", colors::tyre, {0.5f, 0.25f, 0.6f}, {0.4f, 0.08f, 0.4f}},
            {"Wheel", s.cylinder, "tyre", colors::tyre, {-0.5f, 0.25f, -0.6f}, {0.4f, 0.08f, 0.4f}},
        };
        // A row added to the table gets its mesh, a box, a body of mass 1 and a place in gibs from
        // this loop; a piece left out of gibs would be unknown to the explosion.
        for (const Piece& p : pieces) {
            SceneObject* piece = Part(&root.transform(), p.name, p.mesh, p.paint, p.color, p.at, p.size);
            physics3d::AddBox(*piece, {.size = {1, 1, 1}});
            gibs->gibs.push_back(physics3d::AddBody(*piece, {.mass = 1}));
        }
        AddParticleBurst(root, {.count = 50, .lifetime = {0.5f, 1.2f}, .speed = {3, 8}, .size = {0.2f, 0.5f},
                                .color = colors::spark, .endColor = {0.3f, 0.3f, 0.3f, 0}, .radius = 0.5f});
        root.AddComponent<WRGPlaySound>()->sound = crash;
        // Long enough for the sparks, which last 1.2 seconds at most, and for the game-over
        // screen, which follows the car's death by one second.
        root.AddComponent<WRGRemoveAfterTime>()->removeAfterTime = 4;
    });
}

Prefab ReadyGoTemplate() {
    return Prefab("ReadyGo", [](SceneObject& root) {
        // Puts the sign above canvases with a lower order.
        root.AddComponent<Canvas>()->sortingOrder = 5;
        const kit::Kit kit(UiPalette());
        kit.Title(&root, {.name = "Go", .text = "GO!", .color = colors::fuel, .maxSize = 260,
                          .position = {0, 200}, .anchor = {0.5f, 0.5f}});
        // Slightly longer than the controller's default startDelay of 1 second, so the sign is
        // still up as steering begins.
        root.AddComponent<WRGRemoveAfterTime>()->removeAfterTime = 1.3f;
    });
}

// Details are set just proud of the surface they lie on. The chassis top is at 0.45 + 0.2 = 0.65,
// for example, and the stripe fills 0.65 to 0.67. Resizing the chassis or cabin means moving the
// stripe, windscreen and lamps with it.
void BuildCarBody(Transform* parent) {
    const Shapes s = Shapes::Get();
    Part(parent, "Chassis", s.box, "car", colors::car, {0, 0.45f, 0}, {1.0f, 0.4f, 1.9f});
    Part(parent, "Cabin", s.box, "carDark", colors::carDark, {0, 0.82f, -0.15f}, {0.84f, 0.36f, 0.95f});
    Part(parent, "Windscreen", s.box, "glass", colors::glass, {0, 0.82f, 0.34f}, {0.78f, 0.3f, 0.04f});
    Part(parent, "Stripe", s.box, "white", colors::white, {0, 0.66f, 0.4f}, {0.2f, 0.02f, 1.0f});
    // The quarter turn about z lays the cylinder's axis across the car, as an axle.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.6f, 0.6f})
            Part(parent, "Wheel", s.cylinder, "tyre", colors::tyre, {x, 0.25f, z}, {0.44f, 0.1f, 0.44f}, {0, 0, 90});
    for (float x : {-0.32f, 0.32f})
        Part(parent, "Lamp", s.sphere, "lamp", colors::window, {x, 0.5f, 0.95f}, Vec3(0.16f));
}

// With a stepLength of 20, back is -40 and ahead is 120, so the strips are 160 long and centred on
// z = 40. Everything hangs under one object, which lets the controller step the whole street by
// moving a single transform.
SceneObject* BuildStreet(float halfWidth, float stepLength) {
    const Shapes s = Shapes::Get();
    SceneObject* street = CreateObject("Street");
    Transform* t = &street->transform();
    // Four steps behind the object to eight ahead: the camera sees about five ahead.
    const float back = -2 * stepLength, ahead = 6 * stepLength, length = ahead - back, middle = (ahead + back) / 2;
    Part(t, "Road", s.box, "asphalt", colors::asphalt, {0, -0.5f, middle}, {2 * halfWidth + 0.6f, 1, length});
    // One collider serves the whole street. For a halfWidth of 2 it is 12 wide against the road's
    // 4.6, so pieces thrown past the kerb land as well.
    physics3d::AddBox(*street, {.size = {2 * halfWidth + 8, 1, length}, .center = {0, -0.5f, middle}});
    // The strips meet edge to edge: the road ends at halfWidth + 0.3, the kerb at + 0.6 and the
    // pavement at + 3.6. A change to one width must shift the ones outside it.
    for (float side : {-1.0f, 1.0f}) {
        Part(t, "Kerb", s.box, "kerb", colors::kerb, {side * (halfWidth + 0.45f), 0.08f, middle}, {0.3f, 0.16f, length});
        Part(t, "Pavement", s.box, "pavement", colors::pavement, {side * (halfWidth + 2.1f), 0.04f, middle},
             {3, 0.08f, length});
    }
    // The markings and houses repeat every step, so a step forward looks the same.
    for (float z = back; z < ahead; z += stepLength) {
        // Each dash is 2 long with a gap of 2, five to a step of 20. A step that is not a multiple
        // of 4 would break the rhythm where two steps meet.
        for (float dash = 0; dash < stepLength; dash += 4)
            Part(t, "Marking", s.box, "marking", colors::marking, {0, 0.005f, z + dash + 1}, {0.14f, 0.01f, 2});
        for (float side : {-1.0f, 1.0f}) {
            for (int house = 0; house < 2; ++house) {
                // For a step of 20 the houses cover 1 to 9 and 11 to 19, with the lamp post at 10
                // between them. These offsets are fixed and do not follow stepLength.
                const float hz = z + 5 + house * 10, height = house == 0 ? 4.5f : 3;
                SceneObject* block = Part(t, "House", s.box, "building", colors::building,
                                          {side * (halfWidth + 5.5f), height / 2, hz}, {4, height, 8});
                // The windows are placed in the scaled space of the block: -side * 0.5 is the wall
                // facing the road, and 2 units along a house 8 long is 0.25.
                for (float wz : {-2.0f, 2.0f})
                    Part(&block->transform(), "Window", s.box, "window", colors::window,
                         {-side * 0.5f, 0.15f, wz / 8}, {0.02f, 0.18f, 0.12f});
            }
            Part(t, "LampPost", s.cylinder, "kerb", colors::kerb, {side * (halfWidth + 0.9f), 1.4f, z + 10},
                 {0.1f, 1.4f, 0.1f});
            Part(t, "LampGlow", s.sphere, "lamp", colors::window, {side * (halfWidth + 0.9f), 2.85f, z + 10},
                 Vec3(0.3f));
        }
    }
    return street;
}

}  // namespace games::wreckroad
