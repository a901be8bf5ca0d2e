/*
 * Holds the longer maths routines: spring smoothing, 2D gradient noise, and conversions between
 * Euler angles, quaternions and look directions. None of them keeps state; the caller owns
 * SmoothDamp's velocity and passes it back on the next call. Euler and EulerAngles rely on the
 * same turn order, so they must change together. Cosines and sines are limited to 1 before acos
 * and asin, because rounding can push them just past it and give NaN.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Critically damped spring, as in Game Programming Gems 4, chapter 1.10.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling exp. With smoothTime 0.5 and deltaTime 0.25, omega is 4
    // and x is 1, giving 1 / 2.715 = 0.3683 against the true 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target to match the limited distance; originalTo keeps the real one for
    // the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are true when a rising value has passed the target, and both false when a falling
    // one has reached or passed it; either way it lands on the target and stops.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

// Each axis is smoothed alone, so maxSpeed limits each axis and not the length of the whole
// velocity.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return out;
}

namespace {
// Improved Perlin noise (Ken Perlin, 2002) in 2D, mapped to roughly 0..1.
const int kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
// The mask wraps the index, since a table value plus a cell coordinate plus one can reach 511.
int Perm(int i) { return kPermutation[i & 255]; }
// Runs from 0 to 1 with zero slope at both ends, so neighbouring cells join without creases;
// Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int hash, float x, float y) {
    switch (hash & 3) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        default: return -x - y;
    }
}
}  // namespace

// Blends the gradients of the four cell corners around the point. Cell numbers wrap at 256, so the
// pattern repeats at that distance, and -1 becomes cell 255. At whole-number coordinates the
// offsets and blend weights are 0, so the result there is 0.5.
float Mathf::PerlinNoise(float x, float y) {
    int xi = int(std::floor(x)) & 255, yi = int(std::floor(y)) & 255;
    float xf = x - std::floor(x), yf = y - std::floor(y);
    float u = Fade(xf), v = Fade(yf);
    int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    return Clamp01((LerpUnclamped(x1, x2, v) + 1) * 0.5f);
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step turns into 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    // Tiny negative values round up to 360 after the addition; fold them back to 0.
    return d >= 360.0f ? 0.0f : d;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * Mathf::Deg2Rad, Normalized(axis)); }

Quat Euler(Vec3 d) {
    Quat qx = AngleAxis(d.x, {1, 0, 0});
    Quat qy = AngleAxis(d.y, {0, 1, 0});
    Quat qz = AngleAxis(d.z, {0, 0, 1});
    // The rightmost factor acts on a vector first.
    return qy * qx * qz;
}

Vec3 EulerAngles(Quat q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // The forward column is (sin y cos x, -sin x, cos y cos x), which yields x here and y below.
    // As asin covers only -90 to 90, Euler(100, 0, 0) reads back as (80, 180, 180), the same
    // rotation.
    float sx = -m[2][1];
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Both atan2 pairs are scaled by cos x, which fades to 0 within about 0.26 degrees of vertical
    // and would leave y and z to rounding noise.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Z and Y turn about the same axis; put it all in Y.
        z = 0;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 upwards) {
    Vec3 f = Normalized(forward);
    if (glm::length(f) == 0) return IdentityRotation;
    Vec3 r = glm::cross(upwards, f);
    // When upwards is parallel to forward the cross product vanishes, so another axis stands in:
    // world Y, or X if forward itself is nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    r = Normalized(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, so the result is doubled; angles below about 0.16 degrees count as 0.
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero and snaps to the goal once Angle counts the two as equal.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees 30, this moves a third of the way.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // A zero vector has no direction, so its angle to anything is given as 0.
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace engine
