/*
 * Builds the game's art and moving parts from a few shared shapes. The lane, car, log, coin and
 * effect functions return a Prefab that holds a builder, and the random choices inside a builder
 * are made when it runs, not when the template is created. Builders copy what they capture, since
 * the scene's Shapes object is a local that is gone by the time lanes are laid. Start ground and
 * characters are built directly. Forward is +x, the columns lie along z, and the clips find the
 * parts they move by name.
 */
#include "games/lanedash/Templates.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"
#include "games/lanedash/LDGAnimateColors.h"
#include "games/lanedash/LDGBlock.h"
#include "games/lanedash/LDGLane.h"
#include "games/lanedash/LDGPlaySound.h"
#include "games/lanedash/LDGRandomize.h"
#include "games/lanedash/LDGRemoveAfter.h"
#include "games/lanedash/LDGRiver.h"

namespace games::lanedash {

using namespace engine;

namespace {

// A touch that sends one function to the player.
LDGBlock* AddTouch(SceneObject& object, const char* function, float parameter) {
    auto* block = object.AddComponent<LDGBlock>();
    // Assigning replaces the whole list, so the block has exactly this one touch. Callers use the
    // returned block to add a sound, an animation or a removal count.
    block->touchFunctions = {{.functionName = function, .targetTag = "Player", .functionParameter = parameter}};
    return block;
}

// The lane's ground: a slab one unit deep along x, its top at y = 0, and darker
// shoulders past the columns a player may use. Returns the slab.
SceneObject* Ground(Transform* lane, const Shapes& shapes, Color top, Color shoulder, float y = 0) {
    // The slab is 0.3 thick and centred 0.15 below y, which puts its top at y. Its width of
    // kPlayHalfWidth * 2 + 1 gives each column from -kPlayHalfWidth to kPlayHalfWidth a full unit,
    // half of it on either side of the centre.
    SceneObject* slab = AddMeshPart(lane, "Ground", shapes.box, top, {0, y - 0.15f, 0}, {1, 0.3f, kPlayHalfWidth * 2 + 1});
    // The shoulder fills what is left between the slab's edge and the end of the ground. With half
    // widths of 4 and 12, for example, it would be 12 - 4.5 = 7.5 long and centred at 4.5 + 3.75 =
    // 8.25, so it runs from 4.5 to 12 and meets the slab exactly.
    float shoulderLength = kGroundHalfLength - (kPlayHalfWidth + 0.5f);
    float shoulderMid = kPlayHalfWidth + 0.5f + shoulderLength / 2;
    for (float side : {-1.0f, 1.0f})
        AddMeshPart(lane, "Shoulder", shapes.box, shoulder, {0, y - 0.14f, side * shoulderMid}, {1, 0.3f, shoulderLength});
    return slab;
}

// A bumped tree sways forward and back and settles.
ClipPtr TreeShake() {
    // Turns the part named "Sway" about z, the axis across the lane, by -12, 7 and -3 degrees and
    // back to 0. It starts and ends upright, so repeated bumps leave no lean behind.
    auto shake = AnimationClip::Create("Shake", 0.4f);
    shake->Rotation("Sway", 0, Vec3(0))
        .Rotation("Sway", 0.08f, {0, 0, -12}, Interpolation::Smooth)
        .Rotation("Sway", 0.2f, {0, 0, 7}, Interpolation::Smooth)
        .Rotation("Sway", 0.3f, {0, 0, -3}, Interpolation::Smooth)
        .Rotation("Sway", 0.4f, Vec3(0));
    return shake;
}

// A trunk and a crown of leaves whose size, turn and green vary from tree to tree. A
// tree that blocks pushes the player back (and shakes) when it is bumped.
void Tree(Transform* parent, const Shapes& shapes, float z, const ClipPtr& shake) {
    SceneObject* tree = CreateObject("Tree", parent);
    tree->transform().SetLocalPosition({0, 0, z});
    // The pivot is at ground level, so the tree leans from its foot. The trigger box goes on the
    // tree object instead, where the shaking does not move it.
    Transform* sway = &CreateObject("Sway", &tree->transform())->transform();
    AddMeshPart(sway, "Trunk", shapes.cylinder, colors::trunk, {0, 0.2f, 0}, {0.24f, 0.2f, 0.24f});
    SceneObject* crown = CreateObject("Crown", sway);
    // The crown's origin is the top of the trunk, and the leaves sit with their underside on it. A
    // random height therefore grows upwards only: 0.5 ends at y = 0.9 and 0.95 at 1.35, with no
    // gap above the trunk.
    crown->transform().SetLocalPosition({0, 0.4f, 0});
    AddMeshPart(&crown->transform(), "Leaves", shapes.box, colors::leaves, {0, 0.5f, 0}, Vec3(1));
    auto* vary = crown->AddComponent<LDGRandomizeTransform>();
    vary->rotationRangeY = {-30, 30};
    vary->scaleRangeX = vary->scaleRangeZ = {0.64f, 0.76f};
    vary->scaleRangeY = {0.5f, 0.95f};
    vary->colorList = {colors::leaves, colors::leavesAlt, colors::leavesDark};
    // Without a shake clip the tree is scenery and gets neither trigger nor touch; the woods
    // beside the lanes are made this way.
    if (!shake) return;
    // Half the box plus the player's radius is 0.35 + 0.28 = 0.63, less than one column, so a
    // player hopping past in the next column does not touch the tree.
    physics3d::AddBox(*tree, {.size = {0.7f, 1, 0.7f}, .center = {0, 0.5f, 0}, .isTrigger = true});
    // A push back to where the hop started, and a short pause before the next.
    LDGBlock* block = AddTouch(*tree, "CancelMove", 0.12f);
    block->hitAnimation = shake;
}

}  // namespace

Prefab GrassLaneTemplate(const Shapes& shapes) {
    // The clip is created once, with the template, and the blocking trees of each lane share it;
    // the builder itself only reads it.
    return Prefab("GrassLane", [shapes, shake = TreeShake()](SceneObject& root) {
        root.tag = "Lane";
        Transform* t = &root.transform();
        SceneObject* ground = Ground(t, shapes, colors::grass, colors::grassEdge);
        // Neighbouring meadows in two greens.
        auto* tint = root.AddComponent<LDGRandomizeColor>();
        tint->colorList = {colors::grass, colors::grassAlt};
        // Just the slab is listed, so the shoulders keep their own green whichever tint is drawn.
        tint->renderers = {ground->GetComponent<MeshRenderer>()};
        // Up to two trees stand in the way, never side by side with the whole row.
        std::vector<int> columns;
        for (int z = -kPlayHalfWidth; z <= kPlayHalfWidth; ++z) columns.push_back(z);
        // The upper bound is exclusive, so this gives 0, 1 or 2 trees.
        int trees = Random::Range(0, 3);
        for (int i = 0; i < trees; ++i) {
            size_t pick = size_t(Random::Range(0, int(columns.size())));
            Tree(t, shapes, float(columns[pick]), shake);
            // Removing the chosen column keeps the second tree from landing on the first. The next
            // draw uses the shortened list's size, so its index stays in range.
            columns.erase(columns.begin() + long(pick));
        }
        // Woods on the shoulders, out of reach.
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i)
                if (Random::Value() < 0.6f) Tree(t, shapes, side * float(kPlayHalfWidth + 2 + i * 2), nullptr);
    });
}

namespace {

Prefab CarTemplate(const Shapes& shapes, const Sounds& sounds) {
    // Only the crash clip is copied from the sounds, as nothing else of them is needed when a car
    // is built.
    return Prefab("Car", [shapes, crash = sounds.crash](SceneObject& root) {
        // Built along its own +z, the way it drives.
        Transform* t = &root.transform();
        SceneObject* body = AddMeshPart(t, "Body", shapes.box, colors::cars[0], {0, 0.28f, 0}, {0.72f, 0.32f, 1.3f});
        AddMeshPart(t, "Cabin", shapes.box, colors::window, {0, 0.56f, -0.08f}, {0.6f, 0.26f, 0.7f});
        SceneObject* roof = AddMeshPart(t, "Roof", shapes.box, colors::cars[0], {0, 0.71f, -0.08f}, {0.62f, 0.06f, 0.62f});
        auto* paint = root.AddComponent<LDGRandomizeColor>();
        // The list is copied from the fixed array of car colours. Body and roof are both given as
        // renderers, so the first colour used above is just a starting value for them, while the
        // cabin and wheels stay as they are.
        paint->colorList.assign(std::begin(colors::cars), std::end(colors::cars));
        paint->renderers = {body->GetComponent<MeshRenderer>(), roof->GetComponent<MeshRenderer>()};
        for (float x : {-0.36f, 0.36f})
            for (float z : {-0.42f, 0.42f})
                AddMeshPart(t, "Wheel", shapes.cylinder, colors::tyre, {x, 0.14f, z}, {0.28f, 0.06f, 0.28f}, {0, 0, 90});
        physics3d::AddBox(root, {.size = {0.7f, 0.6f, 1.3f}, .center = {0, 0.3f, 0}, .isTrigger = true});
        // The block plays the crash sound itself, which is why the "Crash" effect in DeathEffects
        // carries none.
        AddTouch(root, "Die", 0)->soundHit = crash;
    });
}

// The log has no trigger and no touch of its own; it is only art that the river lane moves, and
// the river is told its length by a number.
Prefab LogTemplate(const Shapes& shapes) {
    return Prefab("Log", [shapes](SceneObject& root) {
        // Lying along its own +z; 2.4 units long.
        Transform* t = &root.transform();
        // The cylinder stands two units tall before scaling, so 1.2 makes it 2.4 long, and the
        // turn about x lays it along z. It reaches from y = -0.35 to 0.25, so with the water at
        // -0.2 it floats partly sunk.
        AddMeshPart(t, "Bark", shapes.cylinder, colors::log, {0, -0.05f, 0}, {0.6f, 1.2f, 0.6f}, {90, 0, 0});
        // The pale discs are centred on the two ends and 0.04 thick, so each shows 0.02 beyond the
        // bark instead of flickering in the same plane.
        for (float z : {-1.2f, 1.2f})
            AddMeshPart(t, "Cut", shapes.cylinder, colors::logEnd, {0, -0.05f, z}, {0.5f, 0.02f, 0.5f}, {90, 0, 0});
    });
}

}  // namespace

Prefab RoadLaneTemplate(const Shapes& shapes, const Sounds& sounds) {
    return Prefab("RoadLane", [shapes, car = CarTemplate(shapes, sounds)](SceneObject& root) {
        root.tag = "Lane";
        Transform* t = &root.transform();
        Ground(t, shapes, colors::road, colors::road);
        // Dashes 0.7 long every 1.6 units leave gaps of 0.9. At x = 0.47 they run along the
        // forward edge of the lane, just inside the slab's end at 0.5.
        for (float z = -kGroundHalfLength + 1; z < kGroundHalfLength; z += 1.6f)
            AddMeshPart(t, "Dash", shapes.box, colors::roadLine, {0.47f, 0.005f, z}, {0.05f, 0.01f, 0.7f});
        auto* lane = root.AddComponent<LDGLane>();
        lane->movingObjects = {car};
        lane->laneStart = {0, 0, -kTrafficEnd};
        lane->laneEnd = {0, 0, kTrafficEnd};
        // Roads get fewer and faster objects than rivers: a range of {1, 3} at 1.5 to 3.2 here,
        // against {3, 5} at 0.8 to 1.8 there, where the player needs logs to stand on.
        lane->movingObjectsNumber = {1, 3};
        lane->minimumObjectGap = 1.5f;
        lane->moveSpeed = {1.5f, 3.2f};
    });
}

Prefab RiverLaneTemplate(const Shapes& shapes) {
    return Prefab("RiverLane", [shapes, log = LogTemplate(shapes)](SceneObject& root) {
        root.tag = "Lane";
        Transform* t = &root.transform();
        // The water lies 0.2 below the other lanes; the ripples and the log's height are set to
        // match, so they have to move with it.
        Ground(t, shapes, colors::water, colors::waterDeep, -0.2f);
        for (float z = -kGroundHalfLength + 0.7f; z < kGroundHalfLength; z += 2.3f)
            AddMeshPart(t, "Ripple", shapes.box, colors::waterDeep, {Random::Range(-0.3f, 0.3f), -0.195f, z},
                 {0.08f, 0.01f, 0.9f});
        auto* lane = root.AddComponent<LDGLane>();
        lane->movingObjects = {log};
        lane->laneStart = {0, 0, -kTrafficEnd};
        lane->laneEnd = {0, 0, kTrafficEnd};
        lane->movingObjectsNumber = {3, 5};
        lane->minimumObjectGap = 0.3f;
        lane->moveSpeed = {0.8f, 1.8f};
        auto* river = root.AddComponent<LDGRiver>();
        // A tenth more than the log's real half length of 1.2. LogTemplate and this number do not
        // know of each other, so a longer log needs both changed.
        river->logHalfLength = 1.3f;
        river->bankDistance = kPlayHalfWidth + 0.6f;
    });
}

Prefab CoinTemplate(const Shapes& shapes, const Sounds& sounds) {
    (void)sounds;  // the player plays the coin's sound as it banks it
    return Prefab("Coin", [shapes](SceneObject& root) {
        Transform* t = &root.transform();
        // The turn about z stands the disc on its rim, facing along the lanes' direction of
        // travel. The face is narrower but 0.12 thick against 0.1, so it shows 0.01 in front of
        // the rim on both sides.
        AddMeshPart(t, "Rim", shapes.cylinder, colors::gold, {0, 0.45f, 0}, {0.5f, 0.05f, 0.5f}, {0, 0, 90});
        SceneObject* face =
            AddMeshPart(t, "Face", shapes.cylinder, colors::goldFace, {0, 0.45f, 0}, {0.34f, 0.06f, 0.34f}, {0, 0, 90});
        // A glint that comes and goes.
        auto* glint = face->AddComponent<LDGAnimateColors>();
        glint->colorList = {colors::goldFace, colors::goldGlint, colors::goldFace, colors::gold};
        glint->changeSpeed = 6;
        glint->changeTime = 0.35f;
        physics3d::AddBox(root, {.size = {0.5f, 0.8f, 0.5f}, .center = {0, 0.4f, 0}, .isTrigger = true});
        // Adds 1 to the player's coins and allows a single touch, so one coin cannot be banked
        // twice.
        AddTouch(root, "AddCoin", 1)->removeAfterTouches = 1;
    });
}

void BuildStartGround(const Shapes& shapes) {
    SceneObject* ground = CreateObject("StartGround");
    ground->transform().SetPosition({-2.5f, 0, 0});
    ground->transform().SetLocalScale({12, 1, 1});  // x from -8.5 to 3.5, up to the first lane
    Ground(&ground->transform(), shapes, colors::grass, colors::grassEdge);
    // The woods get a root of their own: under the ground object, its scale of 12 along x would
    // stretch every tree.
    Transform* woods = &CreateObject("StartWoods")->transform();
    for (int x = -8; x <= 3; ++x)
        for (float side : {-1.0f, 1.0f}) {
            // Tree sets nothing but z, so a row object supplies the x.
            SceneObject* row = CreateObject("Row", woods);
            row->transform().SetLocalPosition({float(x), 0, 0});
            // Odd rows stand two units further out than even ones, which staggers the trees. The
            // mask also works below zero: -7 & 1 is 1, where -7 % 2 would be -1 and pull the row
            // inwards.
            Tree(&row->transform(), shapes, side * float(kPlayHalfWidth + 2 + (x & 1) * 2), nullptr);
        }
}

// The order is the character's number in the shop and on the player, so inserting one in the
// middle shifts the rest. Each unlock key names a stored purchase; changing it would lock a
// character already bought. The array is static, so the returned span stays valid.
std::span<const Character> Characters() {
    static const Character characters[] = {
        {"FROGGY", "FroggyUnlock", 0, Rgb255(96, 196, 72), Rgb255(200, 236, 120), Rgb255(255, 255, 255),
         Character::Frog},
        {"CHICK", "ChickUnlock", 20, Rgb255(255, 222, 72), Rgb255(255, 244, 170), Rgb255(255, 140, 40),
         Character::Chick},
        {"BUNNY", "BunnyUnlock", 50, Rgb255(246, 244, 240), Rgb255(255, 200, 214), Rgb255(255, 150, 180),
         Character::Bunny},
        {"ROBOT", "RobotUnlock", 100, Rgb255(150, 168, 190), Rgb255(210, 222, 236), Rgb255(255, 90, 80),
         Character::Robot},
    };
    return characters;
}

// Adds the parts of one character under parent, facing +x with its feet near y = 0; paired parts
// are mirrored across z.
void BuildCharacter(Transform* parent, const Shapes& shapes, const Character& c) {
    Color eye = Rgb255(30, 30, 40);
    switch (c.kind) {
    case Character::Frog:
        AddMeshPart(parent, "Body", shapes.box, c.body, {0, 0.2f, 0}, {0.6f, 0.34f, 0.6f});
        AddMeshPart(parent, "Belly", shapes.box, c.belly, {0.2f, 0.16f, 0}, {0.24f, 0.22f, 0.5f});
        for (float z : {-0.17f, 0.17f}) {
            AddMeshPart(parent, "Eye", shapes.sphere, c.feature, {0.16f, 0.44f, z}, Vec3(0.2f));
            // The eye's front is at x = 0.26 and the pupil's at 0.28, so the pupil stands out
            // instead of being buried in the white.
            AddMeshPart(parent, "Pupil", shapes.sphere, eye, {0.24f, 0.46f, z}, Vec3(0.08f));
            AddMeshPart(parent, "Leg", shapes.box, c.body, {-0.22f, 0.06f, z * 2}, {0.3f, 0.12f, 0.14f});
        }
        break;
    case Character::Chick:
        AddMeshPart(parent, "Body", shapes.box, c.body, {0, 0.3f, 0}, {0.46f, 0.5f, 0.46f});
        // The turn of -90 degrees about z swings the cone's tip from up to forward.
        AddMeshPart(parent, "Beak", shapes.cone, c.feature, {0.3f, 0.38f, 0}, {0.14f, 0.16f, 0.14f}, {0, 0, -90});
        AddMeshPart(parent, "Comb", shapes.box, Rgb255(236, 70, 60), {0.04f, 0.6f, 0}, {0.18f, 0.12f, 0.06f});
        for (float z : {-0.12f, 0.12f}) AddMeshPart(parent, "Eye", shapes.box, eye, {0.23f, 0.44f, z}, Vec3(0.06f));
        for (float z : {-0.25f, 0.25f})
            AddMeshPart(parent, "Wing", shapes.box, c.belly, {-0.04f, 0.28f, z}, {0.28f, 0.2f, 0.06f});
        break;
    case Character::Bunny:
        AddMeshPart(parent, "Body", shapes.box, c.body, {0, 0.24f, 0}, {0.5f, 0.42f, 0.44f});
        for (float z : {-0.1f, 0.1f}) {
            AddMeshPart(parent, "Ear", shapes.box, c.body, {-0.04f, 0.62f, z}, {0.1f, 0.36f, 0.1f});
            // Set 0.04 ahead of the ear but thinner, so just 0.01 of it shows in front.
            AddMeshPart(parent, "EarInside", shapes.box, c.feature, {-0.0f, 0.62f, z}, {0.04f, 0.26f, 0.06f});
            AddMeshPart(parent, "Eye", shapes.box, eye, {0.255f, 0.36f, z * 1.3f}, Vec3(0.06f));
        }
        AddMeshPart(parent, "Nose", shapes.box, c.feature, {0.26f, 0.28f, 0}, Vec3(0.07f));
        AddMeshPart(parent, "Tail", shapes.sphere, c.belly, {-0.28f, 0.2f, 0}, Vec3(0.16f));
        break;
    case Character::Robot:
        AddMeshPart(parent, "Body", shapes.box, c.body, {0, 0.26f, 0}, {0.5f, 0.44f, 0.5f});
        AddMeshPart(parent, "Visor", shapes.box, c.belly, {0.2f, 0.34f, 0}, {0.14f, 0.14f, 0.38f});
        for (float z : {-0.1f, 0.1f}) AddMeshPart(parent, "Eye", shapes.box, c.feature, {0.28f, 0.34f, z}, Vec3(0.07f));
        // Spans y = 0.48, the top of the body, to 0.68, where the bulb covers its tip.
        AddMeshPart(parent, "Antenna", shapes.cylinder, c.body, {0, 0.58f, 0}, {0.04f, 0.1f, 0.04f});
        AddMeshPart(parent, "Bulb", shapes.sphere, c.feature, {0, 0.7f, 0}, Vec3(0.1f));
        break;
    }
}

// Lifts only the Body, while the player object makes the step along the ground. It starts
// squashed, is stretched at 0.35 and peaks at 0.5; it ends at height 0 and scale 1 so the next hop
// begins from rest.
ClipPtr HopClip(float height) {
    auto hop = AnimationClip::Create("Hop", 1);
    hop->Position("Body", 0, Vec3(0))
        .Position("Body", 0.5f, {0, height, 0}, Interpolation::Smooth)
        .Position("Body", 1, Vec3(0))
        .Scale("Body", 0, {1.12f, 0.82f, 1.12f})
        .Scale("Body", 0.35f, {0.9f, 1.14f, 0.9f}, Interpolation::Smooth)
        .Scale("Body", 1, Vec3(1));
    return hop;
}

ClipPtr CoinBounceClip() {
    auto bounce = AnimationClip::Create("CoinBounce", 0.3f);
    // Writes the same Body scale as the hop clip, so it too must end at 1 or the character would
    // stay swollen.
    bounce->Scale("Body", 0, 1).Scale("Body", 0.1f, 1.5f, Interpolation::Smooth).Scale("Body", 0.3f, 1);
    return bounce;
}

std::vector<Prefab> DeathEffects(const Sounds& sounds) {
    auto effect = [](const char* name, Color color, Color endColor, float gravity, AudioClipPtr sound = nullptr) {
        return Prefab(name, [=](SceneObject& root) {
            if (sound) root.AddComponent<LDGPlaySound>()->sounds = {sound};
            AddParticleBurst(root, {.count = 28, .lifetime = {0.4f, 0.8f}, .speed = {1.5f, 3.5f},
                                    .size = {0.1f, 0.22f}, .color = color, .endColor = endColor,
                                    .gravity = gravity});
            // The longest particle lives 0.8 seconds, so the burst has faded before the object
            // goes at 1.5.
            root.AddComponent<LDGRemoveAfter>()->removeAfter = 1.5f;
        });
    };
    // Only the splash brings a sound, because cars and the death line play theirs through their
    // own blocks. The negative gravity of "Caught" lets its particles drift up instead of falling.
    return {effect("Crash", Rgb255(255, 240, 200), {0.4f, 0.4f, 0.4f, 0}, 0.5f),
            effect("Splash", Rgb255(200, 236, 255), {0.3f, 0.6f, 1, 0}, 2.0f, sounds.splash),
            effect("Caught", colors::deathLine, {0.5f, 0.1f, 0.2f, 0}, -0.3f)};
}

}  // namespace games::lanedash
