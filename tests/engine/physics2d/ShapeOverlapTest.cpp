/*
 * Compares ShapesOverlap with Box2D's own b2TestOverlap, which serves as the reference answer. One
 * helper runs both functions on a pair of shapes and also swaps the arguments. The first test
 * sweeps a circle across several shapes at different angles and distances from the origin; the
 * second goes to the exact touching distance and to degenerate poses, then nudges them slightly.
 */
#include "engine/physics2d/ShapeOverlap.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using engine::detail::ShapesOverlap;

namespace {

b2Transform Pose(float x, float y, float angle) { return b2Transform({x, y}, b2Rot(angle)); }

// Whatever the shapes and poses, the answer is b2TestOverlap's, both ways round.
void ExpectSameAnswer(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb,
                      const std::string& what) {
    // The zeros are child indices; the shapes used here have a single child.
    bool expected = b2TestOverlap(&a, 0, &b, 0, xa, xb);
    EXPECT_EQ(ShapesOverlap(a, xa, b, xb), expected) << what;
    EXPECT_EQ(ShapesOverlap(b, xb, a, xa), expected) << what << ", swapped";
}

TEST(ShapeOverlap, AgreesWithBox2DAcrossTheReach) {
    // Circles against circles, boxes, triangles and edges, swept across the distance
    // where they start to touch, by steps far finer than the shapes, turned and far
    // from the origin.
    b2CircleShape small, offset;
    small.m_radius = 0.3f;
    offset.m_radius = 0.5f;
    offset.m_p.Set(0.2f, -0.1f);
    b2PolygonShape box, turnedBox, triangle;
    box.SetAsBox(0.3f, 0.3f);
    // Half extents, centre and angle in radians: the box is off its own origin as well as turned,
    // so its local transform matters too.
    turnedBox.SetAsBox(1.0f, 0.2f, {0.4f, 0.1f}, 0.7f);
    b2Vec2 corners[3] = {{0, 0}, {1, 0}, {0.2f, 0.8f}};
    triangle.Set(corners, 3);
    b2EdgeShape edge;
    edge.SetTwoSided({-1, 0}, {1, 0});
    struct Case {
        const char* what;
        const b2Shape* other;
    } cases[] = {
        {"circle", &offset}, {"box", &box}, {"turned box", &turnedBox}, {"triangle", &triangle}, {"edge", &edge},
    };
    for (const Case& c : cases)
        for (float origin : {0.0f, 1000.0f, -3e5f})
            for (float angle : {0.0f, 0.9f, 3.0f})
                for (int s = 0; s <= 400; ++s) {
                    // From -0.2 to 2.2 in steps of 0.006.
                    float d = -0.2f + 2.4f * float(s) / 400;  // through the shape, to touching, to apart
                    // The offset follows the other shape's local x axis, so each angle repeats the
                    // same relative sweep apart from rounding. Near -3e5 neighbouring floats are
                    // about 0.03 apart, so several steps share one position there.
                    b2Transform xa = Pose(origin + d * std::cos(angle), origin - 0.5f + d * std::sin(angle), 0.3f);
                    ExpectSameAnswer(small, xa, *c.other, Pose(origin, origin - 0.5f, angle),
                                     std::string(c.what) + " at " + std::to_string(d) + ", origin " +
                                         std::to_string(origin) + ", angle " + std::to_string(angle));
                }
}

TEST(ShapeOverlap, AgreesWithBox2DExactlyAtTouchingAndOnOddPoses) {
    b2CircleShape circle;
    circle.m_radius = 0.3f;
    b2PolygonShape box;
    box.SetAsBox(0.3f, 0.3f);
    // Box2D gives polygons a thin skin, m_radius, which counts towards touching along with the
    // circle's radius.
    float reach = 0.3f + box.m_radius;
    // The fixed seed repeats the same nudges on each run, so a failure can be reproduced.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> fuzz(-1e-5f, 1e-5f);
    struct Case {
        const char* what;
        b2Transform circlePose;
    } cases[] = {
        {"touching a face", Pose(0, 0.3f + reach, 0)},
        {"touching a corner", Pose(0.3f + reach * std::sqrt(0.5f), 0.3f + reach * std::sqrt(0.5f), 0)},
        {"centre on the outline", Pose(0.3f, 0.1f, 0)},
        {"same place", Pose(0, 0, 0)},
        {"not a number", Pose(NAN, 0, 0)},
        {"at infinity", Pose(INFINITY, 0, 0)},
    };
    for (const Case& c : cases) {
        ExpectSameAnswer(circle, c.circlePose, box, Pose(0, 0, 0), c.what);
        for (int k = 0; k < 50; ++k) {
            // Copied afresh each time, so the nudges do not add up and stay within 1e-5 of the
            // case's pose. Infinity and not-a-number are unchanged by them.
            b2Transform x = c.circlePose;
            x.p += b2Vec2(fuzz(rng), fuzz(rng));
            ExpectSameAnswer(circle, x, box, Pose(0, 0, 0), std::string(c.what) + ", nudged");
        }
    }
}

}  // namespace
