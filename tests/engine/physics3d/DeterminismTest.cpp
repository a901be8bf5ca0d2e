// The same scene and input give bit-identical bodies on every run.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {
// Builds the whole scene anew, runs it and hashes the result while the world is still alive.
// Everything fed in depends only on the loop counters, so two calls get the same input.
uint64_t RunPile(int steps) {
    World3D w;
    MakeFloor();
    MakeBox("Ramp", {0, 1, 0}, {4, 0.5f, 4}, BodyKind::Static)->transform().SetEulerAngles({0, 0, 20});
    SceneObject* sweeper = MakeBox("Sweeper", {-6, 0.5f, 0}, {1, 1, 8}, BodyKind::Kinematic);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 60; ++i) {
        // A 5 by 5 grid per layer, 1.1 apart; i = 7 gives x = 0, y = 3, z = -1.1. Sixty objects
        // fill two layers and ten places of a third.
        Vec3 p{float(i % 5) * 1.1f - 2.2f, 3.0f + float(i / 25) * 1.2f, float((i / 5) % 5) * 1.1f - 2.2f};
        SceneObject* o = i % 3 ? MakeBox("Box", p, Vec3(0.8f), BodyKind::Dynamic) : CreateObject("Ball");
        if (i % 3 == 0) {
            o->transform().SetPosition(p);
            o->AddComponent<Rigidbody>();
            o->AddComponent<SphereCollider>()->SetRadius(0.45f);
        }
        bodies.push_back(o->GetComponent<Rigidbody>());
    }
    for (int s = 0; s < steps; ++s) {
        // Index 7 is a box, since 7 % 3 is 1.
        if (s == 50) bodies[7]->AddForce({200, 0, 50}, ForceMode::Impulse);
        sweeper->transform().SetPosition(sweeper->transform().position() + Vec3(0.03f, 0, 0));
        w.Steps(1);
    }
    return w.rt.GetSystem<Physics3DSystem>()->WorldHash();
}
}  // namespace

TEST(Physics3DDeterminism, SameSceneGivesBitIdenticalWorlds) {
    uint64_t first = RunPile(300);
    uint64_t second = RunPile(300);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunPile(299));  // the hash does see motion
}
