#include "engine/physics2d/ShapeOverlap.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

enum class Verdict { Apart, Overlapping, Unsure };

// Distances within this share of the coordinates' size of the reach are left to
// b2TestOverlap: far above float rounding in either way of measuring.
constexpr float kUnsureShare = 1e-4f;

float SizeOf(b2Vec2 v) { return std::fabs(v.x) + std::fabs(v.y); }

// Compares a squared distance with the reach, given the size of the numbers involved.
Verdict Judge(float distanceSquared, float reach, float size) {
    float margin = kUnsureShare * (1 + size);
    if (!(reach > 2 * margin)) return Verdict::Unsure;
    float lo = reach - margin, hi = reach + margin;
    if (distanceSquared < lo * lo) return Verdict::Overlapping;
    if (distanceSquared > hi * hi) return Verdict::Apart;
    return Verdict::Unsure;  // near the reach, or not a number
}

Verdict CircleCircle(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b, const b2Transform& xb) {
    b2Vec2 ca = b2Mul(xa, a.m_p), cb = b2Mul(xb, b.m_p);
    return Judge(b2DistanceSquared(ca, cb), a.m_radius + b.m_radius, SizeOf(ca) + SizeOf(cb));
}

Verdict CirclePolygon(const b2CircleShape& c, const b2Transform& xc, const b2PolygonShape& p, const b2Transform& xp) {
    b2Vec2 world = b2Mul(xc, c.m_p);
    b2Vec2 center = b2MulT(xp, world);  // in the polygon's frame
    float size = SizeOf(world) + SizeOf(xp.p);
    float separation = -INFINITY;  // the most the centre lies outside any side's line
    for (int i = 0; i < p.m_count; ++i) {
        size = std::max(size, SizeOf(p.m_vertices[i]));
        separation = std::max(separation, b2Dot(p.m_normals[i], center - p.m_vertices[i]));
    }
    float reach = c.m_radius + p.m_radius;
    if (separation <= 0) return Judge(0, reach, size);  // inside
    // Outside: the distance is at least the separation, and exactly the nearest side's.
    if (Judge(separation * separation, reach, size) == Verdict::Apart) return Verdict::Apart;
    float nearest = INFINITY;
    for (int i = 0; i < p.m_count; ++i) {
        b2Vec2 v1 = p.m_vertices[i], v2 = p.m_vertices[i + 1 < p.m_count ? i + 1 : 0];
        b2Vec2 edge = v2 - v1;
        float length2 = b2Dot(edge, edge);
        float t = length2 > 0 ? std::clamp(b2Dot(center - v1, edge) / length2, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, b2DistanceSquared(center, v1 + t * edge));
    }
    return Judge(nearest, reach, size);
}

Verdict Quick(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    if (a.GetType() != b2Shape::e_circle) {
        if (b.GetType() != b2Shape::e_circle) return Verdict::Unsure;
        return Quick(b, xb, a, xa);
    }
    const auto& circle = static_cast<const b2CircleShape&>(a);
    switch (b.GetType()) {
        case b2Shape::e_circle: return CircleCircle(circle, xa, static_cast<const b2CircleShape&>(b), xb);
        case b2Shape::e_polygon: return CirclePolygon(circle, xa, static_cast<const b2PolygonShape&>(b), xb);
        default: return Verdict::Unsure;
    }
}

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    switch (Quick(a, xa, b, xb)) {
        case Verdict::Apart: return false;
        case Verdict::Overlapping: return true;
        case Verdict::Unsure: break;
    }
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

}  // namespace engine::detail
