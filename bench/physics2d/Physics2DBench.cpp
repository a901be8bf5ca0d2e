// The engine's 2D physics step against Box2D alone on the same scene, and the scene
// shape most games have: many moving kinematic triggers over many static colliders.
// Counters report seconds per physics step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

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

// 1,000 kinematic trigger circles swept by their transforms over a grid of 1,000
// static boxes: only the engine's own pass reports these pairs.
void BM_KinematicTriggersOverStatics(benchmark::State& state) {
    Runtime rt;
    Physics2DSystem& physics = Physics2DSystem::Get();
    physics.SetGravity({0, 0});
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Static");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
    }
    std::vector<SceneObject*> movers;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject* o = CreateObject("Mover");
        Vec2 p = GridPoint(i);
        o->transform().SetPosition({p.x, p.y + 0.6f, 0});
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(0.3f);
        c->SetIsTrigger(true);
        o->AddComponent<EnterCounter>();
        movers.push_back(o);
    }
    EnterCounter::enters = 0;
    int step = 0;
    for (auto _ : state) {
        // Each mover bobs up and down across its box, every 40 steps.
        float dy = (step % 40 < 20 ? -0.06f : 0.06f);
        for (SceneObject* o : movers) o->transform().Translate({0, dy, 0}, Space::World);
        physics.FixedStep(kStep);
        ++step;
    }
    PerStep(state, 1);
    state.counters["enters_per_step"] = double(EnterCounter::enters) / double(step);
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
BENCHMARK(BM_KinematicTriggersOverStatics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CirclesDemo)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
