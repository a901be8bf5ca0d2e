/*
 * Describes the balls, the column's segments and the ball's explosion as prefabs: a name plus a
 * function that builds the objects when the prefab is instantiated. Segments begin as plain data
 * in Plans, and SegmentTemplate turns a plan into a backdrop, hoops, pegs and spikes through the
 * helpers above it. Sprites are made through Draw, which the other scene builders use too.
 */
#include "games/dunk/Templates.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralSprites.h"
#include "games/dunk/HoopTriggers.h"
#include "games/dunk/Movers.h"
#include "games/dunk/ball.h"
#include "games/dunk/destructor.h"
#include "games/dunk/ringManager.h"

namespace games::dunk {

using namespace engine;

namespace {

// ---- segment layout (units; a segment is 10 tall, centred on its height) -------------

constexpr float kHalfHeight = 5;
// The walls (on the camera) start at +-4.2: nothing of a segment reaches them.
constexpr float kInnerHalfWidth = 4.2f;
constexpr float kHoopHalfWidth = 0.9f;
constexpr float kSpikeThickness = 0.36f;

SpriteRenderer* Rect(Transform* parent, const char* name, Color color, int order, Vec2 position, Vec2 size) {
    return Draw(parent, name, ProceduralSprites::Square(4, 4), color, order, {position, 0}, {size, 1});
}

// A hoop centred at (x, y) of its segment: the rim, its net and glow, the triggers
// that score and break the combo, and the one-way floor that lets the ball through
// only from above. Its burst is a sibling so it outlives the hidden hoop.
void AddHoop(Transform* segment, Vec2 at) {
    SceneObject* dad = CreateObject("Hoop", segment);
    dad->transform().SetLocalPosition({at, 0});
    Transform* t = &dad->transform();

    SceneObject* bound = CreateObject("Bound", t);
    Draw(&bound->transform(), "Glow", ProceduralSprites::SoftDot(128), {colors.glow.r, colors.glow.g, colors.glow.b, 0.45f},
         2, {0, -0.2f, 0}, {2.6f, 1.8f, 1});
    // The net: slanted strings under the rim.
    for (int i = 0; i < 5; ++i) {
        // x runs from -0.72 to 0.72. The leftmost string turns by about 10 degrees, the middle one
        // by 0 and the rightmost by about -10, so the lower ends lean inwards and the net narrows.
        float x = -0.72f + i * 0.36f;
        SpriteRenderer* string = Rect(t, "Net", colors.net, 4, {x * 0.85f, -0.38f}, {0.05f, 0.72f});
        string->transform().SetLocalEulerAngles({0, 0, -x * 14});
    }
    Rect(t, "NetBottom", colors.net, 4, {0, -0.7f}, {1.2f, 0.05f});
    Rect(t, "RimShade", colors.rimDark, 5, {0, -0.04f}, {kHoopHalfWidth * 2, 0.16f});
    Rect(t, "Rim", colors.rim, 6, {0, 0.02f}, {kHoopHalfWidth * 2, 0.1f});

    // Scores when the ball comes in from above (the floor keeps it out from below).
    physics2d::AddBox(*dad, {.size = {1.3f, 0.18f}, .offset = {0, 0.21f}, .isTrigger = true});
    auto* ring = dad->AddComponent<ringManager>();
    ring->bound = bound;
    ring->dad = dad;

    SceneObject* floor = CreateObject("Col", t);
    auto* col = physics2d::AddBox(*floor, {.size = {kHoopHalfWidth * 2, 0.12f}});
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* rim = CreateObject(side < 0 ? "RimLeft" : "RimRight", t);
        rim->transform().SetLocalPosition({side * kHoopHalfWidth, 0, 0});
        physics2d::AddCircle(*rim, {.radius = 0.1f, .bounciness = 0.3f});
        Draw(&rim->transform(), "Knob", ProceduralSprites::Circle(64), colors.rim, 7, {0, 0, 0}, Vec3(0.34f));
        SceneObject* touch = CreateObject("Touch", &rim->transform());
        // Wider than the solid rim by 0.14, so a close pass counts as a touch too. The opening
        // left between the two triggers is 2 * (0.9 - 0.24) = 1.32, just over the 1.3 of the
        // scoring trigger.
        physics2d::AddCircle(*touch, {.radius = 0.24f, .isTrigger = true});
        touch->AddComponent<touchCounter>();
    }
    SceneObject* up = CreateObject("Above", t);
    // Reaches from 0.1 to 0.5 above the hoop's centre. A falling ball meets it 0.44 before the
    // floor's top at 0.06, which at BallManager's top speed of 8 leaves 0.055 s to switch the
    // floor off.
    physics2d::AddBox(*up, {.size = {1.6f, 0.4f}, .offset = {0, 0.3f}, .isTrigger = true});
    up->AddComponent<ring2>()->col = col;
    SceneObject* down = CreateObject("Below", t);
    // Its top is at -0.8 and the floor's underside at -0.06, so the floor turns solid again when
    // the falling ball's lowest point is 0.74 below it. A ball with a larger diameter would still
    // be inside the floor then.
    physics2d::AddBox(*down, {.size = {1.6f, 0.3f}, .offset = {0, -0.95f}, .isTrigger = true});
    down->AddComponent<ring3>()->col = col;

    SceneObject* burst = CreateObject("HoopBurst", segment);
    burst->transform().SetLocalPosition({at, 0});
    AddParticleBurst(*burst, {.count = 30, .lifetime = {0.4f, 0.8f}, .speed = {2, 5}, .size = {0.1f, 0.25f},
                              .color = colors.glow, .duration = 0.8f, .sortingOrder = 30});
    burst->SetActive(false);
    ring->explosion = burst;
}

// A bar of spikes, `width` long, that loses the run on touch.
SceneObject* SpikeBar(Transform* parent, Vec2 at, float width) {
    SceneObject* bar = CreateObject("Spikes", parent);
    bar->transform().SetLocalPosition({at, 0});
    Transform* t = &bar->transform();
    Rect(t, "Base", colors.spikeBase, 8, {0, 0}, {width, kSpikeThickness * 0.5f});
    SpriteRef tooth = ProceduralSprites::Triangle(64);
    // About one tooth per 0.3 units, rounded so that whole teeth fill the bar: a width of 1.6
    // gives 5 teeth with a step of 0.32, centred from -0.64 to 0.64. A very short bar still gets
    // 2.
    int teeth = std::max(2, int(std::round(width / 0.3f)));
    float step = width / float(teeth);
    for (int i = 0; i < teeth; ++i) {
        float x = -width / 2 + step * (i + 0.5f);
        Draw(t, "Tooth", tooth, colors.spike, 9, {x, 0.12f, 0}, {step * 1.5f, 0.4f, 1});
        Draw(t, "Tooth", tooth, colors.spike, 9, {x, -0.12f, 0}, {step * 1.5f, 0.4f, 1})
            ->transform()
            .SetLocalEulerAngles({0, 0, 180});
    }
    physics2d::AddBox(*bar, {.size = {width, kSpikeThickness}, .isTrigger = true});
    bar->AddComponent<destructor>();
    return bar;
}

// ---- segment plans -----------------------------------------------------------------

struct Slider {
    // One end of the slide, not its middle: a bar 1.6 wide that starts at x = -3 with distance 4
    // turns back at 1, so its spikes cover -3.8 to 1.8. A negative distance goes left.
    Vec2 at;
    float width;
    int distance;  // along x
};
struct Spinner {
    Vec2 at;
    // The bar sweeps a circle of half this length around its centre: 2.4 at x = -2 reaches from
    // -3.2 to -0.8 and so stays out of the middle lane.
    float length;
    float speed;  // degrees per second
};
struct Peg {
    Vec2 at;
    float radius;
};
struct SegmentPlan {
    const char* name;
    int difficulty;
    std::vector<Vec2> hoops;
    std::vector<std::pair<Vec2, float>> spikes;  // centre, width
    std::vector<Peg> pegs;
    std::vector<Slider> sliders;
    std::vector<Spinner> spinners;
};

// Nothing stays still in the lane x = -0.6 .. 0.6 that a revived ball hangs in, and no
// spike reaches a hoop, a peg or a wall (a loss trigger loses on any collider).
std::vector<SegmentPlan> Plans() {
    // A row gives name, difficulty, hoops, spikes, pegs, sliders and spinners, with positions from
    // the segment's centre. For a new row, check half widths against the walls at 4.2: spikes 1.6
    // wide at x = -3.1 end at -3.9. Sliders need the check along their whole way.
    return {
        {"Easy1", 0, {{-1.8f, 1.5f}, {1.8f, -2.5f}}, {}, {}, {}, {}},
        {"Easy2", 0, {{0, 0.5f}}, {{{-3.1f, -3.2f}, 1.6f}, {{3.1f, 3.2f}, 1.6f}}, {}, {}, {}},
        {"Easy3", 0, {{2, 2}, {-1.5f, -3}}, {}, {{{-2.2f, 1}, 0.4f}}, {}, {}},
        {"Easy4", 0, {{-2, -1}}, {{{2.6f, 1.5f}, 2.4f}}, {{{2.2f, -3}, 0.35f}}, {}, {}},
        {"Medium1", 1, {{0, 2}}, {{{-2.8f, -1.5f}, 2.2f}, {{2.8f, -1.5f}, 2.2f}}, {}, {}, {}},
        {"Medium2", 1, {{-2, 1}, {2, -3.4f}}, {{{2.4f, 2.6f}, 2.4f}, {{-2.8f, -3}, 2}}, {{{1.6f, -0.8f}, 0.45f}}, {}, {}},
        {"Hard1", 2, {{0, -2.6f}}, {}, {}, {{{-3, 1.2f}, 1.6f, 4}}, {}},
        {"Hard2", 2, {{2, 2.6f}, {1.8f, -3}}, {}, {}, {}, {{{-2, 0}, 2.4f, 90}}},
        {"Expert1", 3, {{2, 2.8f}, {-2, -3.2f}}, {}, {}, {}, {{{-2, 1.2f}, 2.6f, 120}, {{2, -1.6f}, 2.6f, -120}}},
        {"Expert2", 3, {{0, -3.6f}}, {}, {}, {{{-3.2f, 2}, 1.4f, 4}, {{2.6f, -1.2f}, 1.4f, -4}}, {}},
    };
}

// The lambda holds a copy of the plan, because it runs at instantiation, after the temporary list
// from Plans() is gone; a captured reference would dangle.
Prefab SegmentTemplate(const SegmentPlan& plan) {
    return Prefab(plan.name, [plan](SceneObject& root) {
        Transform* t = &root.transform();
        Color back = plan.difficulty % 2 == 0 ? colors.backdrop : colors.backdropAlt;
        Rect(t, "Backdrop", back, -50, {0, 0}, {kInnerHalfWidth * 2, kHalfHeight * 2});
        // Faint dots so the fall is felt against the backdrop.
        SpriteRef dot = ProceduralSprites::Circle(32);
        for (int i = 0; i < 9; ++i)
            Draw(t, "Dot", dot, colors.dot, -49,
                 {-3.6f + float((i * 37) % 72) / 10, -4.5f + float(i) * 1.1f, 0}, Vec3(0.25f + 0.1f * float(i % 3)));
        for (Vec2 hoop : plan.hoops) AddHoop(t, hoop);
        for (const auto& [at, width] : plan.spikes) SpikeBar(t, at, width);
        for (const Peg& peg : plan.pegs) {
            SceneObject* o = CreateObject("Peg", t);
            o->transform().SetLocalPosition({peg.at, 0});
            physics2d::AddCircle(*o, {.radius = peg.radius, .bounciness = 0.5f});
            // The 128-pixel circle counts as 1.28 units at scale 1, so a radius of 0.4 gets 0.8 /
            // 1.28 = 0.625 and the face is as wide as the collider.
            Draw(&o->transform(), "Face", ProceduralSprites::Circle(128), colors.peg, 8, {0, 0, 0},
                 Vec3(peg.radius * 2 / 1.28f));
        }
        for (const Slider& s : plan.sliders) {
            SceneObject* bar = SpikeBar(t, s.at, s.width);
            // movement takes its two ends from the world position in Start, so the segment has to
            // stand at its final height by then.
            bar->AddComponent<movement>()->distance = s.distance;
        }
        for (const Spinner& s : plan.spinners) {
            SceneObject* hub = CreateObject("Spinner", t);
            hub->transform().SetLocalPosition({s.at, 0});
            hub->AddComponent<rotation>()->speed = s.speed;
            Draw(&hub->transform(), "Hub", ProceduralSprites::Circle(64), colors.spikeBase, 10, {0, 0, 0}, Vec3(0.4f));
            SpikeBar(&hub->transform(), {0, 0}, s.length);
        }
    });
}

}  // namespace

SpriteRenderer* Draw(Transform* parent, const char* name, SpriteRef sprite, Color color, int order, Vec3 position,
                     Vec3 scale) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite), color);
    r->sortingOrder = order;
    return r;
}

// The ball starts kinematic and hangs in the air until BallManager::Kick makes its body dynamic.
Prefab BallTemplate(const BallKind& kind, int number) {
    return Prefab(kind.name, [kind, number](SceneObject& root) {
        // The hoop's triggers know the ball by this tag, while the followers look for the object
        // name "ball", which BallManager sets on the clone. Both are needed.
        root.tag = "ball";
        // A heavier fall than the world's: a tap every 0.7 s or so holds the ball's height.
        physics2d::AddBody(root, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 1.5f, .angularDrag = 0.5f});
        physics2d::AddCircle(root, {.radius = kBallRadius, .friction = 0.3f, .bounciness = 0.45f});
        auto* b = root.AddComponent<ball>();
        b->price = kind.price;
        b->number = number;
        b->ads = kind.ads;
        b->numberAds = kind.numberAds;
        Draw(&root.transform(), "Art", BallSprite(kind), Colors::White, 20, {0, 0, 0}, Vec3(kBallRadius * 2 / 1.2f));
    });
}

std::vector<Prefab> BallsFolder() {
    std::vector<Prefab> out;
    int number = 0;
    for (const BallKind& kind : BallKinds()) out.push_back(BallTemplate(kind, number++));
    return out;
}

std::vector<obstacle> SegmentTemplates() {
    std::vector<obstacle> out;
    for (const SegmentPlan& plan : Plans()) out.push_back({.prefab = SegmentTemplate(plan), .difficulty = plan.difficulty});
    return out;
}

// Left active, unlike the hoop's burst, which is built along with its segment and has to wait;
// this one exists only once it is spawned.
Prefab ExplosionTemplate() {
    return Prefab("ExplosionBall", [](SceneObject& root) {
        AddParticleBurst(root, {.count = 40, .lifetime = {0.4f, 0.9f}, .speed = {2, 6}, .size = {0.12f, 0.3f},
                                .color = colors.spike, .gravity = 0.4f, .duration = 1, .sortingOrder = 40});
    });
}

}  // namespace games::dunk
