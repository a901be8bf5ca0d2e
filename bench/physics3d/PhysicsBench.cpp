// 3D physics per-step cost: the engine against Bullet called directly on the same
// scenes, a pile of boxes and the trigger-heavy shape most games have; heap
// allocations per steady step and per query.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/QueryLoop.h"
#include "engine/core/Allocations.h"
#include "engine/core/ContactPairs.h"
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

constexpr int kTiles = 1024;
constexpr int kMovers = 1000;
constexpr float kDrift = 0.05f;  // per step along +X: a mover crosses a tile every 40 steps
Vec3 TileAt(int i) { return {float(i % 32) * 2.0f, 0, float(i / 32) * 2.0f}; }
Vec3 MoverStart(int i) { return {float(i % 32) * 2.0f, 0.8f, float(i / 32) * 2.0f}; }
float Drift(float x) { return x + kDrift > 64 ? x + kDrift - 64 : x + kDrift; }  // wraps across the grid

// 1,000 kinematic trigger spheres sliding over a 32 x 32 grid of static boxes. Timed
// after the first crossing, so every step is a steady one; a steady step allocates
// nothing.
void KinematicTriggers(benchmark::State& state) {
    Runtime rt;
    auto& sys = static_cast<Physics3DSystem&>(rt.AddSystem(std::make_unique<Physics3DSystem>()));
    for (int i = 0; i < kTiles; ++i) {
        SceneObject* o = CreateObject("Tile");
        o->transform().SetPosition(TileAt(i));
        o->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < kMovers; ++i) {
        SceneObject* o = CreateObject("Mover");
        o->transform().SetPosition(MoverStart(i));
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        o->AddComponent<SphereCollider>()->SetIsTrigger(true);
        o->AddComponent<EnterCounter>();
        movers.push_back(&o->transform());
    }
    // Out of line, here and below, so that an instruction counter can be toggled on one step.
    auto Step = [&]() __attribute__((noinline)) {
        for (Transform* t : movers) {
            Vec3 p = t->position();
            p.x = Drift(p.x);
            t->SetPosition(p);
        }
        sys.FixedStep(kStep);
    };
    for (int i = 0; i < 40; ++i) Step();
    EnterCounter::enters = 0;
    int64_t step = 0;
    long before = engine::AllocationsSoFar();
    for (auto _ : state) {
        Step();
        ++step;
    }
    state.counters["enters/step"] = double(EnterCounter::enters) / double(std::max<int64_t>(step, 1));
    state.counters["allocs/step"] = double(engine::AllocationsSoFar() - before) / double(std::max<int64_t>(step, 1));
}

// The same on Bullet alone: the tiles are static objects, the movers kinematic objects
// without contact response placed each step (in the default filter group, so that
// Bullet pairs them with statics), and the touching manifolds are diffed against the
// last step's to count enters, the least bookkeeping that finds them.
void BulletTriggers(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setForceUpdateAllAabbs(false);
    btBoxShape tileShape(btVector3(0.5f, 0.5f, 0.5f));
    tileShape.initializePolyhedralFeatures();
    btSphereShape moverShape(0.5f);
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    auto Add = [&](btCollisionShape* shape, Vec3 p, int flags, int group, int mask) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        o->setCollisionFlags(flags);
        o->setUserIndex(int(objects.size()));
        world.addCollisionObject(o.get(), group, mask);
        objects.push_back(std::move(o));
        return objects.back().get();
    };
    for (int i = 0; i < kTiles; ++i)
        Add(&tileShape, TileAt(i), btCollisionObject::CF_STATIC_OBJECT, btBroadphaseProxy::StaticFilter,
            btBroadphaseProxy::AllFilter);
    std::vector<btCollisionObject*> movers;
    for (int i = 0; i < kMovers; ++i) {
        btCollisionObject* o = Add(&moverShape, MoverStart(i),
                                   btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                                   btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        o->forceActivationState(DISABLE_DEACTIVATION);
        movers.push_back(o);
    }
    std::vector<uint64_t> touching, last;
    int64_t enters = 0;
    auto Step = [&]() __attribute__((noinline)) {
        for (btCollisionObject* o : movers) {
            btTransform t = o->getWorldTransform();
            t.getOrigin().setX(Drift(float(t.getOrigin().x())));
            o->setWorldTransform(t);
            world.updateSingleAabb(o);
        }
        world.stepSimulation(kStep, 0, kStep);
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            bool overlap = false;
            for (int p = 0; p < m->getNumContacts() && !overlap; ++p) overlap = m->getContactPoint(p).getDistance() < 0;
            if (!overlap) continue;
            auto a = uint32_t(m->getBody0()->getUserIndex()), b = uint32_t(m->getBody1()->getUserIndex());
            touching.push_back(ContactPairKey(a, b));
        }
        std::sort(touching.begin(), touching.end());
        for (uint64_t k : touching) enters += std::binary_search(last.begin(), last.end(), k) ? 0 : 1;
        touching.swap(last);
    };
    for (int i = 0; i < 40; ++i) Step();
    enters = 0;
    int64_t step = 0;
    for (auto _ : state) {
        Step();
        ++step;
    }
    state.counters["enters/step"] = double(enters) / double(std::max<int64_t>(step, 1));
    for (auto& o : objects) world.removeCollisionObject(o.get());
}

// Ray, sphere-cast and overlap queries over the tiles, as a game asks them each
// frame: they allocate nothing once warmed.
void Queries(benchmark::State& state) {
    Runtime rt;
    rt.AddSystem(std::make_unique<Physics3DSystem>());
    for (int i = 0; i < kTiles; ++i) {
        SceneObject* o = CreateObject("Tile");
        o->transform().SetPosition(TileAt(i));
        o->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    auto ask = [&](int i) {
        int64_t found = 0;
        Vec3 p = TileAt(i % kTiles);
        RaycastHit hit;
        found += Physics::Raycast(p + Vec3(0, 3, 0), {0, -1, 0}, hit, 10) ? 1 : 0;
        found += Physics::Raycast(p + Vec3(-1.5f, 0, 0), {1, 0, 0}, 5) ? 1 : 0;
        found += Physics::SphereCast(p + Vec3(0, 3, 0), 0.3f, {0, -1, 0}, hit, 10) ? 1 : 0;
        found += Physics::CheckSphere(p, 0.7f) ? 1 : 0;
        found += Physics::CheckBox(p + Vec3(1, 0, 0), Vec3(0.6f)) ? 1 : 0;
        return found;
    };
    bench::TimeQueries(state, 5, ask, "hits/query", "allocs/query");
}

// The queries that find lists (every collider along a ray, within a sphere, within a
// box) over the tiles: into lists kept between calls, as a game keeps them between
// frames, they allocate nothing once the lists have grown; the returning forms make
// a list per call that finds something.
void ListQueries(benchmark::State& state, bool keptLists) {
    Runtime rt;
    rt.AddSystem(std::make_unique<Physics3DSystem>());
    for (int i = 0; i < kTiles; ++i) {
        SceneObject* o = CreateObject("Tile");
        o->transform().SetPosition(TileAt(i));
        o->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    std::vector<RaycastHit> hits;
    std::vector<Collider*> near;
    auto ask = [&](int i) {
        int64_t found = 0;
        Vec3 p = TileAt(i % kTiles);
        if (keptLists) {
            found += Physics::RaycastAll(p + Vec3(-1.5f, 0, 0), {1, 0, 0}, hits, 5);
            found += Physics::OverlapSphere(p, 1.2f, near);
            found += Physics::OverlapBox(p + Vec3(1, 0, 0), Vec3(0.6f), near);
        } else {
            found += int64_t(Physics::RaycastAll(p + Vec3(-1.5f, 0, 0), {1, 0, 0}, 5).size());
            found += int64_t(Physics::OverlapSphere(p, 1.2f).size());
            found += int64_t(Physics::OverlapBox(p + Vec3(1, 0, 0), Vec3(0.6f)).size());
        }
        return found;
    };
    bench::TimeQueries(state, 3, ask, "hits/query", "allocs/query");
}

}  // namespace

BENCHMARK(EngineBoxes)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletBoxes)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(KinematicTriggers)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletTriggers)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Queries)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListQueries, KeptLists, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListQueries, ReturnedLists, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
