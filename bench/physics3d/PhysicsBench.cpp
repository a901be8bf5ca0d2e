// 3D physics per-step cost: the engine against Bullet called directly on the same
// scene, and the trigger-heavy shape most games have.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics3D.h"

using namespace engine;

namespace {

constexpr int kBoxes = 1000;
constexpr float kStep = 0.02f;

// 1,000 unit boxes in a 10 x 10 x 10 lattice 1.2 apart, dropped on a 40 x 40 floor.
Vec3 BoxStart(int i) { return {float(i % 10) * 1.2f - 5.4f, 1.0f + float(i / 100) * 1.2f, float((i / 10) % 10) * 1.2f - 5.4f}; }

void EngineBoxes(benchmark::State& state) {
    Runtime rt;
    auto& sys = static_cast<Physics3DSystem&>(rt.AddSystem(std::make_unique<Physics3DSystem>()));
    SceneObject* floor = CreateObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject* o = CreateObject("Box");
        o->transform().SetPosition(BoxStart(i));
        o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>();
    }
    for (auto _ : state) sys.FixedStep(kStep);
    state.counters["awake"] = 0;
    for (auto* rb : FindObjectsOfType<Rigidbody>()) state.counters["awake"] += rb->IsSleeping() ? 0 : 1;
}

// The same scene on Bullet alone, with the settings the engine uses, copying every
// moved pose out as a game loop would.
void BulletBoxes(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    btBoxShape floorShape(btVector3(20, 0.5f, 20));
    floorShape.initializePolyhedralFeatures();
    btCollisionObject floor;
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&floor);
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kBoxes; ++i) {
        auto shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        shape->initializePolyhedralFeatures();
        btVector3 inertia;
        shape->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        Vec3 p = BoxStart(i);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body->setDamping(0, 1 - std::pow(1 / (1 + kStep * 0.05f), 1 / kStep));
        body->setSleepingThresholds(0.1f, 0.1f);
        body->setCcdMotionThreshold(0.5f);
        body->setCcdSweptSphereRadius(0.2f);
        world.addRigidBody(body.get());
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
    }
    std::vector<btTransform> poses(kBoxes);
    for (auto _ : state) {
        world.stepSimulation(kStep, 0, kStep);
        for (int i = 0; i < kBoxes; ++i)
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
        benchmark::DoNotOptimize(poses.data());
    }
    state.counters["awake"] = 0;
    for (auto& b : bodies) state.counters["awake"] += b->isActive() ? 1 : 0;
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&floor);
}

// Counts trigger enters, so the contact pass has a listener to call.
class EnterCounter final : public Component {
public:
    static inline int64_t enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

// 1,000 kinematic trigger spheres sliding over a 32 x 32 grid of static boxes.
void KinematicTriggers(benchmark::State& state) {
    Runtime rt;
    auto& sys = static_cast<Physics3DSystem&>(rt.AddSystem(std::make_unique<Physics3DSystem>()));
    for (int i = 0; i < 1024; ++i) {
        SceneObject* o = CreateObject("Tile");
        o->transform().SetPosition({float(i % 32) * 2.0f, 0, float(i / 32) * 2.0f});
        o->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = CreateObject("Mover");
        o->transform().SetPosition({float(i % 32) * 2.0f, 0.8f, float(i / 32) * 2.0f});
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        o->AddComponent<SphereCollider>()->SetIsTrigger(true);
        o->AddComponent<EnterCounter>();
        movers.push_back(&o->transform());
    }
    sys.FixedStep(kStep);
    EnterCounter::enters = 0;
    int64_t step = 0;
    for (auto _ : state) {
        // Each mover drifts along +X and wraps, crossing a tile every 40 steps.
        for (Transform* t : movers) {
            Vec3 p = t->position();
            p.x += 0.05f;
            if (p.x > 64) p.x -= 64;
            t->SetPosition(p);
        }
        sys.FixedStep(kStep);
        ++step;
    }
    state.counters["enters/step"] = double(EnterCounter::enters) / double(std::max<int64_t>(step, 1));
}

}  // namespace

BENCHMARK(EngineBoxes)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletBoxes)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(KinematicTriggers)->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
