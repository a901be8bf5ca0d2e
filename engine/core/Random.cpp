/*
 * Draws random values from one shared Mersenne Twister, built on first use with seed 12345. The
 * float, integer, vector and rotation functions all take from the same stream, so one extra draw
 * anywhere shifts every later result until the next Seed.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {
struct Generator {
    uint64_t seed = 12345;
    std::mt19937 engine{uint32_t(12345)};
};
Generator& gen() {
    static Generator g;
    return g;
}
}  // namespace

void Seed(uint64_t seed) {
    gen().seed = seed;
    // Both halves of the seed matter.
    std::seed_seq seq{uint32_t(seed), uint32_t(seed >> 32)};
    gen().engine.seed(seq);
}
uint64_t CurrentSeed() { return gen().seed; }
uint32_t Next() { return gen().engine(); }

float Value() {
    // 24 bits map exactly onto floats in [0, 1], both ends reachable.
    return float(Next() >> 8) / float((1u << 24) - 1);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
    if (min == max) return min;
    bool reversed = min > max;
    uint64_t span = reversed ? uint64_t(int64_t(min) - max) : uint64_t(int64_t(max) - min);
    // The high half of draw times span is below span, so max stays excluded: Range(10, 20) with
    // draw 0x80000000 gives offset 5, hence 15.
    int64_t offset = int64_t((uint64_t(Next()) * span) >> 32);
    return reversed ? int(int64_t(min) - offset) : int(int64_t(min) + offset);
}

Vec2 InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vec3 OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float len = glm::length(p);
        // Dividing by a length near zero would magnify rounding, so points that close to the
        // centre are drawn again.
        if (len > 1e-3f) return p / len;
    }
}
Quat Rotation() { return Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f)); }
}  // namespace engine::Random
