/*
 * Checks number, angle, rotation, transform and random helpers against values worked out by hand.
 * The cases compare exactly where a result must land on its target or repeat, and within a
 * tolerance where rotations round. The transform test keeps a Runtime alive for as long as it uses
 * the objects it creates. The random test reseeds one shared stream, so its draws depend on the
 * order of calls since the last seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using namespace engine;

TEST(Mathf, MoveTowardsLandsExactlyOnTarget) {
    float v = 0;
    // Six steps of 0.15 reach about 0.9, so the seventh must stop at 1 instead of running on to
    // 1.05.
    for (int i = 0; i < 7; ++i) v = Mathf::MoveTowards(v, 1.0f, 0.15f);
    EXPECT_EQ(v, 1.0f);
    Vec3 p(0);
    // The target is about 10.44 away, so some 105 steps arrive and the rest must leave the point
    // where it is.
    for (int i = 0; i < 200; ++i) p = MoveTowards(p, Vec3(10, 3, 0.3f), 0.1f);
    EXPECT_EQ(p, Vec3(10, 3, 0.3f));
}

TEST(Mathf, RoundingHalvesGoesToEven) {
    struct Case { float in; int out; } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}, {-2.4f, -2}};
    for (auto c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, AngleDifferencesWrapTheShortWay) {
    // From 10 to 350 is +340, which wraps to -20. Exactly half a turn stays +180.
    struct Case { float a, b, d; } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -90, -90}, {720, 30, 30}};
    for (auto c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.d, 1e-4) << c.a << " -> " << c.b;
}

TEST(Rotation, EulerAnglesReadBackInRange) {
    struct Case { Vec3 in, out; } cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{0, 0, -45}, {0, 0, 315}}, {{30, 45, 60}, {30, 45, 60}},
        {{-10, 370, 0}, {350, 10, 0}}, {{0, 0, 360}, {0, 0, 0}},
    };
    for (auto c : cases) {
        Vec3 e = EulerAngles(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // Comparing by angle difference lets 359.9999 pass for 0, while the bounds above still
            // reject 360.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0, 1e-3) << "axis " << i;
        }
    }
}

TEST(Rotation, AppliesZThenXThenY) {
    // Z 90 turns +X to +Y; then Y 90 turns +Y to itself: so X ends on +Y.
    Vec3 v = Euler(0, 90, 90) * Vec3(1, 0, 0);
    EXPECT_NEAR(v.y, 1, 1e-5);
    // Y 90 alone turns forward (+Z) to +X (left-handed, +Y up).
    Vec3 f = Euler(0, 90, 0) * Vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5);
}

TEST(Transform, ParentingKeepsWorldPoseOrLocalPose) {
    Runtime rt;
    SceneObject* parent = CreateObject("P");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetEulerAngles({0, 90, 0});
    SceneObject* a = CreateObject("A");
    a->transform().SetPosition({1, 2, 3});
    a->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(glm::distance(a->transform().position(), Vec3(1, 2, 3)), 0, 1e-4);
    SceneObject* b = CreateObject("B");
    b->transform().SetLocalPosition({1, 0, 0});
    b->transform().SetParent(&parent->transform(), false);
    // Local (1,0,0) scaled 2 and turned 90 about Y: lands at (10, 0, -2).
    EXPECT_NEAR(glm::distance(b->transform().position(), Vec3(10, 0, -2)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(parent->transform().InverseTransformPoint(b->transform().position()), Vec3(1, 0, 0)), 0, 1e-4);
    uint64_t v = b->transform().worldVersion();
    // Only the parent moves here, so the child's version must follow its ancestor.
    parent->transform().Translate({0, 1, 0}, Space::World);
    EXPECT_NE(b->transform().worldVersion(), v) << "a child sees its parent move";
}

TEST(Random, SameSeedSameStreamAndRangesHoldTheirBounds) {
    Random::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0.0f, 1.0f));
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0.0f, 1.0f), first[i]);

    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 5);
        EXPECT_TRUE(v >= 0 && v < 5);
        ints.insert(v);
        float f = Random::Range(-2.0f, 3.0f);
        EXPECT_TRUE(f >= -2.0f && f <= 3.0f);
        int r = Random::Range(5, 2);  // reversed: (2, 5]
        EXPECT_TRUE(r > 2 && r <= 5) << r;
        float rf = Random::Range(3.0f, 1.0f);
        EXPECT_TRUE(rf >= 1.0f && rf <= 3.0f);
    }
    // With 2000 draws over five values, a missing one means a bound is wrong, not bad luck.
    EXPECT_EQ(ints.size(), 5u);
    EXPECT_EQ(Random::Range(7, 7), 7);
}
