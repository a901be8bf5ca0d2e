#pragma once
// The geometry of the path, apart from its scheduling over frames: the heading walk
// that lays a segment's raw unit steps, the Bezier smoothing and the loop detours.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace games::line {

// Raw points per segment, before smoothing.
inline constexpr int kSegmentPoints = 50;
// Points a loop adds to a segment.
inline constexpr int kLoopPoints = 49;
inline constexpr float kLoopRadius = 0.75f;

// Picks the heading of each unit step, in degrees 0..180 (the path never heads down):
// runs of straight steps and of 30-degree turns, with a fresh heading between runs.
class HeadingWalk {
public:
    // Mode: -1 and +1 turn by 30 degrees a step, 0 goes straight.
    explicit HeadingWalk(float lastAngle) : lastAngle_(lastAngle) {}

    // The heading of the next step.
    float NextAngle();

    float lastAngle() const { return lastAngle_; }
    int mode() const { return mode_; }
    // Steps left in the current mode's run.
    int remaining() const { return remaining_[mode_ + 1]; }

private:
    float lastAngle_;
    int mode_ = 0;
    // Steps left per mode, indexed by mode + 1.
    int remaining_[3] = {3, 2, 2};
};

// n = 50 x round(max(smoothness, 1)) samples of the Bezier curve with `controls` as its
// control points, evenly spaced in the curve's parameter; the ends are kept exactly.
std::vector<engine::Vec3> SmoothPath(std::span<const engine::Vec3> controls, float smoothness);

// The 49 points of a loop that leaves `at` heading `degrees` and comes back to it,
// round a circle on the left (side +1) or the right (side -1).
std::vector<engine::Vec3> LoopPoints(engine::Vec3 at, float degrees, int side);
// The centre of that loop.
engine::Vec3 LoopCentre(engine::Vec3 at, float degrees, int side);

// A unit step in the XY plane heading `degrees` from the x axis.
engine::Vec3 Heading(float degrees);
// The direction of a step, degrees from the x axis (-180..180).
float DirectionOf(engine::Vec3 from, engine::Vec3 to);

}  // namespace games::line
