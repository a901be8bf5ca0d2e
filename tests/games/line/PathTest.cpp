// The path's geometry: the heading walk, the smoothing and the loops.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "games/line/Path.h"

namespace games::line {
namespace {

using engine::Vec3;

// Checks the path's building blocks as plain calls, with no scene loaded. HeadingWalk gives one
// heading in degrees per step, Heading() turns it into an offset between control points,
// SmoothPath() resamples those points, and LoopPoints() adds a circle at a point of the path. The
// walk draws on the shared engine::Random, so the seed is set before each walk is built to make
// runs repeatable.
TEST(LineHeadingWalk, OpensWithTwoStraightStepsOnTheStartHeading) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        engine::Random::Seed(seed);
        HeadingWalk walk(90);
        EXPECT_EQ(walk.NextAngle(), 90) << "seed " << seed;
        EXPECT_EQ(walk.NextAngle(), 90) << "seed " << seed;
        float third = walk.NextAngle();
        EXPECT_GE(std::fabs(third - 90), 30) << "then a fresh heading, seed " << seed;
        EXPECT_LE(std::fabs(third - 90), 90) << "seed " << seed;
    }
}

TEST(LineHeadingWalk, NeverHeadsDownAndATurnHeldFlatRunsOutTwiceAsFast) {
    engine::Random::Seed(7);
    HeadingWalk walk(90);
    int heldFlat = 0;
    for (int step = 0; step < 20000; ++step) {
        // Read before NextAngle(), which changes all three; the checks compare the state on both
        // sides of the call.
        int mode = walk.mode(), left = walk.remaining();
        float before = walk.lastAngle();
        float a = walk.NextAngle();
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 180);
        // Flat steps use up two, so the count can jump from 1 to -1; hence not a test for exactly
        // zero.
        if (left <= 0) {
            // A fresh heading: a clear turn, not a sharp one.
            EXPECT_GE(std::fabs(a - before), 30);
            EXPECT_LE(std::fabs(a - before), 90);
            continue;
        }
        EXPECT_EQ(walk.mode(), mode);
        if (a == 0 || a == 180) {
            heldFlat += mode != 0;
            EXPECT_EQ(walk.remaining(), left - 2) << "step " << step;
        } else {
            // A mode of 1 takes 90 to 120, and a mode of 0 keeps the heading.
            EXPECT_EQ(a, before + 30.0f * float(mode)) << "step " << step;
            EXPECT_EQ(walk.remaining(), left - 1) << "step " << step;
        }
    }
    EXPECT_GT(heldFlat, 0) << "the walk reached flat";
}

TEST(LineSmoothPath, FiftySamplesPerSmoothnessStepWithTheEndsKept) {
    std::vector<Vec3> controls;
    engine::Random::Seed(3);
    HeadingWalk walk(90);
    controls.push_back({0, -10, 0});
    for (int i = 1; i < kSegmentPoints; ++i) controls.push_back(controls.back() + Heading(walk.NextAngle()));
    struct Case {
        float smoothness;
        size_t points;
    } cases[] = {{1, 50}, {0, 50}, {-3, 50}, {2, 100}, {2.5f, 100}, {3.5f, 200}, {1.4f, 50}};
    for (const Case& c : cases) {
        std::vector<Vec3> smooth = SmoothPath(controls, c.smoothness);
        ASSERT_EQ(smooth.size(), c.points) << "smoothness " << c.smoothness;
        EXPECT_EQ(smooth.front(), controls.front());
        EXPECT_EQ(smooth.back(), controls.back());
    }
    // A straight run of unit steps stays a straight run of unit steps.
    std::vector<Vec3> straight;
    for (int i = 0; i < kSegmentPoints; ++i) straight.push_back({0, float(i), 0});
    std::vector<Vec3> line = SmoothPath(straight, 1);
    for (size_t i = 0; i < line.size(); ++i) EXPECT_NEAR(line[i].y, float(i), 1e-3f) << i;
}

TEST(LineLoop, GoesOnceRoundAndMeetsThePathAlongItsHeading) {
    const Vec3 at{2, 3, 0.5f};
    for (float heading : {0.0f, 60.0f, 135.0f}) {
        for (int side : {1, -1}) {
            std::vector<Vec3> loop = LoopPoints(at, heading, side);
            ASSERT_EQ(loop.size(), size_t(kLoopPoints));
            Vec3 centre = LoopCentre(at, heading, side);
            for (const Vec3& p : loop) {
                EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), kLoopRadius, 1e-4f);
                EXPECT_EQ(p.z, at.z);
            }
            // The first and last points coincide, so the path can carry on from where the loop
            // began.
            EXPECT_NEAR(engine::Distance(loop.front(), at), 0, 1e-4f);
            EXPECT_NEAR(engine::Distance(loop.back(), at), 0, 1e-4f);
            // The first step leaves along the heading: a left loop turns left, a right one right.
            float leaving = DirectionOf(loop[0], loop[1]);
            float turn = engine::Mathf::DeltaAngle(heading, leaving);
            // 49 points with both ends on the same spot make 48 chords of 360 / 48 = 7.5 degrees.
            // A chord leaves the tangent by half its angle, which is 3.75.
            EXPECT_NEAR(std::fabs(turn), 3.75f, 0.01f) << heading << " side " << side;
            EXPECT_EQ(turn > 0, side > 0) << heading << " side " << side;
        }
    }
}

}  // namespace
}  // namespace games::line
