/*
 * Replays a scene from a fresh world and compares a hash of the final body poses, so a difference
 * in the hashed bits between runs shows up as a failed comparison. The hash reads live bodies, so
 * it has to be taken before the run's World goes out of scope.
 */
#include <cstring>

#include "Physics2DTestSupport.h"
#include "engine/physics2d/DemoScenes.h"

using namespace p2test;

namespace {

// FNV-1a over the exact bits of every body's position and angle.
uint64_t HashWorld() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        // Shifting takes the bytes lowest first, whatever the machine's byte order.
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // The hash depends on the order of the bodies as well as their values, so that order must
    // repeat too.
    for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>()) {
        mix(rb->position().x);
        mix(rb->position().y);
        mix(rb->rotation());
        Vec3 p = rb->transform().position();
        mix(p.x);
        mix(p.y);
    }
    return h;
}

uint64_t RunCircles(int steps, float* lowest = nullptr) {
    World w;
    RegisterPhysics2DDemoScenes(w.rt.Scenes());
    EXPECT_TRUE(w.rt.LoadSceneNow("bench-circles-2d"));
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 902);
    w.Steps(steps);
    if (lowest) {
        *lowest = 1e9f;
        for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>()) *lowest = std::min(*lowest, rb->position().y);
    }
    return HashWorld();
}

TEST(Determinism2D, TwoRunsOfTheSameSceneGiveTheSameBits) {
    float lowest = 0;
    uint64_t first = RunCircles(120, &lowest);
    uint64_t second = RunCircles(120);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunCircles(119)) << "the hash does see the motion";
    EXPECT_GT(lowest, 0.4f) << "every circle is on or above the floor";
}

TEST(Determinism2D, MixedSceneWithContactsIsRepeatable) {
    auto run = [] {
        World w;
        MakeFloor(60);
        for (int i = 0; i < 60; ++i) {
            // Ten to a row: i = 25 is column 5, row 2, so x = 0.5 and y = 3.6.
            Vec2 at{float(i % 10) * 1.1f - 5, 1 + float(i / 10) * 1.3f};
            if (i % 3 == 0) MakeBox("B", Kind::Dynamic, at, {0.8f, 0.6f});
            else if (i % 3 == 1) MakeCircle("C", Kind::Dynamic, at, 0.45f);
            else {
                SceneObject* o = CreateObject("P");
                o->transform().SetPosition({at.x, at.y, 0});
                o->AddComponent<Rigidbody2D>();
                o->AddComponent<PolygonCollider2D>()->SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0, 0.5f}});
            }
        }
        SceneObject* sweeper = MakeBox("Sweeper", Kind::Kinematic, {-12, 0.5f}, {1, 1});
        // 300 steps of 0.02 s at speed 3 move it 18 units, from x = -12 to 6, through the pile.
        sweeper->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
        w.Steps(300);
        return HashWorld();
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
