#pragma once
// Internal to engine/physics2d: turns a collider's shape, given in the collider's
// own space, into Box2D fixtures on its body. The placement maps collider space to
// body space (scale, and for a collider on a child the child's offset and turn).
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

namespace engine::detail {

struct ShapeBuilder {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    b2FixtureDef def;
    // Column-major 2x2 (images of the x and y axes), then the translation.
    float m[6] = {1, 0, 0, 1, 0, 0};

    Vec2 Map(Vec2 p) const { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }
    float ScaleX() const { return std::sqrt(m[0] * m[0] + m[1] * m[1]); }
    float ScaleY() const { return std::sqrt(m[2] * m[2] + m[3] * m[3]); }
    // The turn of the collider's x axis in body space, radians.
    float Angle() const { return std::atan2(m[1], m[0]); }

    void AddCircle(Vec2 center, float radius);
    // An axis-aligned box in collider space, its corners rounded by radius.
    void AddBox(Vec2 center, Vec2 size, float radius);
    // A convex outline of 3..8 points in collider space.
    void AddConvex(const Vec2* points, int count, float radius);
    void AddEdge(Vec2 a, Vec2 b, float radius);

private:
    void Add(const b2Shape& shape);
};

// Splits a simple polygon (either winding) into convex pieces of at most maxVertices
// points, counter-clockwise. Returns false (and no pieces) for a degenerate outline.
bool DecomposePolygon(const std::vector<Vec2>& outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces);

}  // namespace engine::detail
