#pragma once
// The ring layout of Comet's character scroller: the clones stand on a circle around
// the centre, the one at -Z (toward the camera) is the centre character, a swipe turns
// the ring and a release snaps it to the nearest clone. Angles in radians.
#include <cmath>

#include "engine/core/Math.h"

namespace framework {

struct CharacterRing {
    static constexpr float kTwoPi = 6.28318530718f;

    int count = 1;
    float radius = 100;

    // The angle between two neighbours: 2 pi / count.
    float AngleSpace() const { return kTwoPi / float(count > 0 ? count : 1); }
    // Into 0 .. 2 pi.
    static float Wrap(float angle) {
        float a = std::fmod(angle, kTwoPi);
        return a < 0 ? a + kTwoPi : a;
    }
    // The ring angle that brings clone `index` to the centre.
    float AngleOf(int index) const { return AngleSpace() * float(index); }

    // Clone i's local position around the centre c.
    engine::Vec3 Place(engine::Vec3 centre, int i, float currentAngle) const {
        float theta = AngleSpace() * float(i) - currentAngle;
        return centre + engine::Vec3(radius * std::sin(theta), 0, -radius * std::cos(theta));
    }
    // Clone i's scale factor: from maxScale at the centre down to minScale half an angle
    // space away (and beyond).
    float ScaleFactor(int i, float currentAngle, float minScale, float maxScale) const {
        float theta = Wrap(AngleSpace() * float(i) - currentAngle);
        float away = theta > kTwoPi / 2 ? kTwoPi - theta : theta;
        float half = AngleSpace() / 2;
        if (away >= half) return minScale;
        float k = std::fmin(std::fmax(1 - away / half, 0.0f), 1.0f);
        return minScale + k * (maxScale - minScale);
    }
    // One swipe step of `stepX` along X turns the ring.
    float Swipe(float currentAngle, float stepX) const { return Wrap(currentAngle + stepX * AngleSpace() / -5); }
    // The clone a release picks: the nearest multiple of the angle space (halves to
    // even), past the last wrapping to 0, below 0 to the last.
    int NearestIndex(float currentAngle) const {
        int index = int(std::nearbyint(currentAngle / AngleSpace()));
        if (index >= count) return 0;
        if (index < 0) return count - 1;
        return index;
    }
    // One frame of the snap toward `target`; done when within 0.01 rad.
    float SnapStep(float currentAngle, float target, float dt, float snapTime) const {
        return Wrap(currentAngle + dt * (target - currentAngle) / snapTime * 10 * AngleSpace());
    }
    static bool Snapped(float currentAngle, float target) { return std::fabs(target - currentAngle) < 0.01f; }
};

}  // namespace framework
