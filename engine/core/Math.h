#pragma once
// Vectors, rotations and the maths helpers game code expects.
// Rotations are Euler angles in degrees applied Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Red, green, blue, alpha, each 0..1 (c.r, c.g, c.b, c.a).
using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

// A colour from 0..255 channels, as art tools give them.
constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.175494e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Moves current towards target by at most maxDelta and lands exactly on target.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float v) { return int(std::nearbyint(v)); }
inline float Round(float v) { return std::nearbyint(v); }
inline int FloorToInt(float v) { return int(std::floor(v)); }
inline int CeilToInt(float v) { return int(std::ceil(v)); }
// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// v wrapped into [0, length).
inline float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
inline float PingPong(float v, float length) {
    v = Repeat(v, length * 2);
    return length - std::fabs(v - length);
}
// The shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
float PerlinNoise(float x, float y);
}  // namespace Mathf

// Vector helpers named as game code expects them.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    Vec2 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
// The unit vector along v, or zero for a (near) zero vector.
inline Vec3 Normalized(Vec3 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}
inline Vec2 Normalized(Vec2 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec2(0);
}
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

namespace Vectors {
inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Vectors

// The rotation of Euler angles in degrees: Z first, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(Quat q);
// A rotation of angle degrees about axis.
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation that looks along forward with up as near as possible to upwards.
Quat LookRotation(Vec3 forward, Vec3 upwards = Vectors::Up);
// The angle between two rotations in degrees, 0..180.
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Slerp(Quat a, Quat b, float t);
// The unsigned angle between two vectors in degrees.
float Angle(Vec3 a, Vec3 b);
inline constexpr Quat IdentityRotation{1, 0, 0, 0};

// An angle in degrees wrapped into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine

namespace engine {
// A half-line from origin along direction (unit length).
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
}  // namespace engine
