// The engine's 2D physics step against Box2D alone on the same scenes: a pile of
// boxes, and the scene shape most games have, many moving kinematic triggers over
// many static colliders. Counters report seconds per physics step and heap
// allocations per steady step or query.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "bench/QueryLoop.h"
#include "engine/core/Allocations.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/DemoScenes.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"

using namespace engine;

namespace {

constexpr int kBodies = 1000;
constexpr int kColumns = 40;
constexpr float kSpacing = 1.2f;
constexpr float kStep = 0.02f;
constexpr int kWindow = 300;  // steps timed per iteration: the drop, the pile-up, the settling

Vec2 GridPoint(int i) {
    return {(float(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing, 1.0f + float(i / kColumns) * kSpacing};
}

void PerStep(benchmark::State& state, int stepsPerIteration) {
    state.counters["s_per_step"] = benchmark::Counter(double(state.iterations()) * stepsPerIteration,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1,000 dynamic 1 x 1 boxes dropped onto a static floor, through the engine.
void BM_Boxes_Engine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<Runtime>();
        Physics2DSystem& physics = Physics2DSystem::Get();
        SceneObject* floor = CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider2D>()->SetSize({200, 1});
        for (int i = 0; i < kBodies; ++i) {
            SceneObject* o = CreateObject("Box");
            Vec2 p = GridPoint(i);
            o->transform().SetPosition({p.x, p.y, 0});
            o->AddComponent<Rigidbody2D>();
            o->AddComponent<BoxCollider2D>();
        }
        state.ResumeTiming();
        for (int s = 0; s < kWindow; ++s) physics.FixedStep(kStep);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    PerStep(state, kWindow);
}

// The same scene on Box2D alone: same shapes, friction, mass and iterations.
void BM_Boxes_Box2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        b2BodyDef floorDef;
        floorDef.position.Set(0, -0.5f);
        b2PolygonShape floorShape;
        floorShape.SetAsBox(100, 0.5f);
        b2FixtureDef fd;
        fd.shape = &floorShape;
        fd.friction = 0.4f;
        world->CreateBody(&floorDef)->CreateFixture(&fd);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        fd.shape = &box;
        fd.density = 1;
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            Vec2 p = GridPoint(i);
            bd.position.Set(p.x, p.y);
            bd.angularDamping = 0.05f;
            world->CreateBody(&bd)->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int s = 0; s < kWindow; ++s) world->Step(kStep, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    PerStep(state, kWindow);
}

// Counts trigger enters so the benchmark proves the pass finds them.
class EnterCounter : public Component {
public:
    static inline int64_t enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

constexpr float kMoverRadius = 0.3f;
constexpr float kStaticSize = 0.6f;
constexpr int kBobPeriod = 40;  // steps: each mover bobs down and back up across its box
float BobStep(int step) { return step % kBobPeriod < kBobPeriod / 2 ? -0.06f : 0.06f; }

// 1,000 kinematic trigger circles swept by their transforms over a grid of 1,000
// static boxes: only the engine's own pass reports these pairs. Timed after one
// whole bob, so that every step is a steady one, and over ten whole bobs, so that
// both benchmarks count the same enters; a steady step allocates nothing.
void BM_KinematicTriggersOverStatics(benchmark::State& state) {
    Runtime rt;
    Physics2DSystem& physics = Physics2DSystem::Get();
    physics.SetGravity({0, 0});
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Static");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({kStaticSize, kStaticSize});
    }
    std::vector<SceneObject*> movers;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Mover");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y + 0.6f, 0});
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(kMoverRadius);
        c->SetIsTrigger(true);
        o->AddComponent<EnterCounter>();
        movers.push_back(o);
    }
    int step = 0;
    auto Step = [&] {
        float dy = BobStep(step++);
        for (SceneObject* o : movers) o->transform().Translate({0, dy, 0}, Space::World);
        physics.FixedStep(kStep);
    };
    while (step < kBobPeriod) Step();
    EnterCounter::enters = 0;
    int timed = 0;
    long before = engine::AllocationsSoFar();
    for (auto _ : state) {
        Step();
        ++timed;
    }
    PerStep(state, 1);
    state.counters["enters_per_step"] = double(EnterCounter::enters) / double(timed);
    state.counters["allocs_per_step"] = double(engine::AllocationsSoFar() - before) / double(timed);
}

// The same on Box2D alone. Box2D pairs a sensor only with a dynamic body, so the
// movers are dynamic sensor bodies that never sleep, placed by SetTransform each
// step, and a contact listener counts the begins.
void BM_KinematicTriggersOverStatics_Box2D(benchmark::State& state) {
    struct Listener final : b2ContactListener {
        int64_t begins = 0;
        void BeginContact(b2Contact*) override { ++begins; }
    } listener;
    b2World world(b2Vec2(0, 0));
    world.SetContactListener(&listener);
    b2PolygonShape box;
    box.SetAsBox(kStaticSize / 2, kStaticSize / 2);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef bd;
        Vec2 p = GridPoint(i);
        bd.position.Set(p.x, p.y);
        world.CreateBody(&bd)->CreateFixture(&box, 0);
    }
    b2CircleShape circle;
    circle.m_radius = kMoverRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;
    fd.isSensor = true;
    std::vector<b2Body*> movers;
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.allowSleep = false;
        Vec2 p = GridPoint(i);
        bd.position.Set(p.x, p.y + 0.6f);
        b2Body* b = world.CreateBody(&bd);
        b->CreateFixture(&fd);
        movers.push_back(b);
    }
    int step = 0;
    auto Step = [&] {
        float dy = BobStep(step++);
        for (b2Body* b : movers) b->SetTransform(b->GetPosition() + b2Vec2(0, dy), 0);
        world.Step(kStep, 8, 3);
    };
    while (step < kBobPeriod) Step();
    listener.begins = 0;
    int timed = 0;
    for (auto _ : state) {
        Step();
        ++timed;
    }
    PerStep(state, 1);
    state.counters["enters_per_step"] = double(listener.begins) / double(timed);
    world.SetContactListener(nullptr);
}

// Ray, line and overlap queries over the grid of statics, as a game asks them each
// frame: they allocate nothing once warmed.
void BM_Queries(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Static");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({kStaticSize, kStaticSize});
    }
    auto ask = [&](int i) {
        int64_t found = 0;
        Vec2 p = GridPoint(i % kBodies);
        found += Physics2D::Raycast({p.x - 0.6f, p.y}, {1, 0}, 10) ? 1 : 0;
        found += Physics2D::Linecast({p.x, p.y - 0.6f}, {p.x, p.y + 5}) ? 1 : 0;
        found += Physics2D::OverlapPoint(p) ? 1 : 0;
        found += Physics2D::OverlapCircle(p, 0.5f) ? 1 : 0;
        found += Physics2D::OverlapBox(p, {1, 1}, 30) ? 1 : 0;
        return found;
    };
    bench::TimeQueries(state, 5, ask, "hits_per_query", "allocs_per_query");
}

// The queries that find lists (every collider along a ray or a line, at a point,
// within a circle or a box) over the grid: into lists kept between calls, as a game
// keeps them between frames, they allocate nothing once the lists have grown; the
// returning forms make a list per call that finds something.
void BM_ListQueries(benchmark::State& state, bool keptLists) {
    Runtime rt;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Static");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({kStaticSize, kStaticSize});
    }
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> near;
    auto ask = [&](int i) {
        int64_t found = 0;
        Vec2 p = GridPoint(i % kBodies);
        if (keptLists) {
            found += Physics2D::RaycastAll({p.x - 0.6f, p.y}, {1, 0}, hits, 10);
            found += Physics2D::LinecastAll({p.x, p.y - 0.6f}, {p.x, p.y + 5}, hits);
            found += Physics2D::OverlapPointAll(p, near);
            found += Physics2D::OverlapCircleAll(p, 0.5f, near);
            found += Physics2D::OverlapBoxAll(p, {1, 1}, 30, near);
        } else {
            found += int64_t(Physics2D::RaycastAll({p.x - 0.6f, p.y}, {1, 0}, 10).size());
            found += int64_t(Physics2D::LinecastAll({p.x, p.y - 0.6f}, {p.x, p.y + 5}).size());
            found += int64_t(Physics2D::OverlapPointAll(p).size());
            found += int64_t(Physics2D::OverlapCircleAll(p, 0.5f).size());
            found += int64_t(Physics2D::OverlapBoxAll(p, {1, 1}, 30).size());
        }
        return found;
    };
    bench::TimeQueries(state, 5, ask, "hits_per_query", "allocs_per_query");
}

// The catalogue's "bench-circles-2d": the first 500 steps (a 600-frame headless run).
void BM_CirclesDemo(benchmark::State& state) {
    constexpr int kSteps = 500;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<Runtime>();
        RegisterPhysics2DDemoScenes(rt->Scenes());
        rt->LoadSceneNow("bench-circles-2d");
        Physics2DSystem& physics = Physics2DSystem::Get();
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) physics.FixedStep(kStep);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    PerStep(state, kSteps);
}

}  // namespace

BENCHMARK(BM_Boxes_Engine)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Boxes_Box2D)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KinematicTriggersOverStatics)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KinematicTriggersOverStatics_Box2D)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Queries)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ListQueries, KeptLists, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ListQueries, ReturnedLists, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CirclesDemo)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
