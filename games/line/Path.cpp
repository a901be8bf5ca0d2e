#include "games/line/Path.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"

namespace games::line {

using namespace engine;

float HeadingWalk::NextAngle() {
    int& left = remaining_[mode_ + 1];
    if (left <= 0) {
        // A fresh heading, a clear but not sharp turn away from the last one.
        int a;
        do {
            a = Random::Range(0, 180);
        } while (std::fabs(float(a) - lastAngle_) < 30 || std::fabs(float(a) - lastAngle_) > 90);
        lastAngle_ = float(a);
        mode_ = Random::Range(-1, 2);
        remaining_[mode_ + 1] = mode_ != 0 ? Random::Range(0, 6) : Random::Range(0, 2);
        return lastAngle_;
    }
    float a = lastAngle_ + float(mode_) * 30;
    // A turn that reaches flat is held there and its run runs out twice as fast.
    if (a < 0) {
        lastAngle_ = 0;
        left -= 2;
    } else if (a > 180) {
        lastAngle_ = 180;
        left -= 2;
    } else {
        lastAngle_ = a;
        left -= (a == 0 || a == 180) ? 2 : 1;
    }
    return lastAngle_;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> controls, float smoothness) {
    if (controls.size() < 2) return {controls.begin(), controls.end()};
    int n = kSegmentPoints * Mathf::RoundToInt(std::max(smoothness, 1.0f));
    std::vector<Vec3> out(static_cast<size_t>(n));
    std::vector<Vec3> work(controls.size());
    for (int i = 0; i < n; ++i) {
        float t = float(i) / float(n - 1);
        // de Casteljau: repeated linear interpolation down to one point.
        work.assign(controls.begin(), controls.end());
        for (size_t level = work.size() - 1; level > 0; --level)
            for (size_t k = 0; k < level; ++k) work[k] = work[k] + (work[k + 1] - work[k]) * t;
        out[size_t(i)] = work[0];
    }
    out.front() = controls.front();
    out.back() = controls.back();
    return out;
}

Vec3 Heading(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

float DirectionOf(Vec3 from, Vec3 to) { return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg; }

Vec3 LoopCentre(Vec3 at, float degrees, int side) { return at + kLoopRadius * Heading(degrees + 90.0f * float(side)); }

std::vector<Vec3> LoopPoints(Vec3 at, float degrees, int side) {
    Vec3 centre = LoopCentre(at, degrees, side);
    std::vector<Vec3> points;
    points.reserve(kLoopPoints);
    // Anticlockwise round a centre on the left, clockwise round one on the right, so
    // the loop leaves and meets the path along its heading.
    for (int i = 0; i < kLoopPoints; ++i) {
        int k = side > 0 ? i : kLoopPoints - 1 - i;
        float start = side > 0 ? degrees - 90 : degrees + 90;
        Vec3 p = centre + kLoopRadius * Heading(start + 7.5f * float(k));
        p.z = at.z;
        points.push_back(p);
    }
    return points;
}

}  // namespace games::line
