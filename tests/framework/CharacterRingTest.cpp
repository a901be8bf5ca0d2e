// Comet's ring of characters: placement, scale, swipe, the release's pick and the snap.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/CharacterRing.h"

namespace framework::testing {
namespace {

// Radians in one degree; the ring's angles are in radians, while the cases here are written in
// degrees.
constexpr float kDeg = CharacterRing::kTwoPi / 360;

TEST(CharacterRing, SixCharactersStandSixtyDegreesApartWithTheCentreOneTowardTheCamera) {
    CharacterRing ring{6, 100};
    EXPECT_NEAR(ring.AngleSpace(), 60 * kDeg, 1e-5);
    engine::Vec3 c{1, 2, 3};
    engine::Vec3 centre = ring.Place(c, 2, ring.AngleOf(2));
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.z, 3 - 100, 1e-4);
    engine::Vec3 next = ring.Place(c, 3, ring.AngleOf(2));
    EXPECT_NEAR(next.x, 1 + 100 * std::sin(60 * kDeg), 1e-3);
    EXPECT_FLOAT_EQ(ring.ScaleFactor(2, ring.AngleOf(2), 1, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(ring.ScaleFactor(3, ring.AngleOf(2), 1, 1.5f), 1);
    // 345 degrees lies 15 from character 0 when measured across zero, not 345. That is half of the
    // 30 degrees to the midpoint between neighbours, giving 1.25, half way from 1 to 1.5.
    EXPECT_NEAR(ring.ScaleFactor(0, 345 * kDeg, 1, 1.5f), 1.25f, 1e-4) << "the angle is measured across 0";
}

TEST(CharacterRing, ReleasePicksTheNearestCloneHalvesToEvenAndWraps) {
    CharacterRing ring{6, 100};
    struct Case {
        float degrees;
        int index;
    };
    // With 60 degrees a step, 90 is 1.5 steps and goes to 2, while 150 is 2.5 and also goes to 2.
    // 350 rounds to 6 and wraps to 0; -31 rounds to -1 and wraps to 5.
    for (Case c : {Case{95, 2}, Case{90, 2}, Case{30, 0}, Case{150, 2}, Case{350, 0}, Case{0, 0}, Case{-31, 5}})
        EXPECT_EQ(ring.NearestIndex(c.degrees * kDeg), c.index) << c.degrees;
}

TEST(CharacterRing, SwipeTurnsAndWrapsAndTheSnapSettlesOnTheTarget) {
    CharacterRing ring{6, 100};
    EXPECT_NEAR(ring.Swipe(0, 5), CharacterRing::kTwoPi - ring.AngleSpace(), 1e-5) << "a step of +5 turns back one";
    float angle = 95 * kDeg;
    float target = ring.AngleOf(ring.NearestIndex(angle));
    int frames = 0;
    // The cap of 600 frames, ten seconds, turns a snap that never settles into a failure instead
    // of a hang.
    while (!CharacterRing::Snapped(angle, target) && frames < 600) {
        angle = ring.SnapStep(angle, target, 1.0f / 60, 0.3f);
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(angle, 120 * kDeg, 0.01);
}

}  // namespace
}  // namespace framework::testing
