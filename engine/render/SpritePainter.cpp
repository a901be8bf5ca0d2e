/*
 * Finishes painted sprites and measures signed distances to polygons. PaintSprite turns away a
 * paint with neither a shade nor a cached sprite, then hands over to the header's template, which
 * passes its pixels to MakePaintedSprite. Both polygon forms feed edges one at a time into a
 * Nearest and read the result from Distance.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

SpriteRef PaintSprite(const SpritePaint& paint) {
    // A missing shade is accepted once the name is cached, because nothing is painted then.
    if (!paint.shade && !Resources::Contains<Sprite>(paint.name)) {
        LogError("PaintSprite '{}': no shade function", paint.name);
        return nullptr;
    }
    // The explicit template argument picks the header's template; a plain call would re-enter this
    // overload forever.
    return PaintSprite<std::function<Color(Vec2)>>(paint);
}

namespace detail {
SpriteRef MakePaintedSprite(const std::string& name, int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                            Vec2 pivot, Vec4 border, bool smooth) {
    auto sprite = MakeSprite(name, width, height, rgba, pixelsPerUnit, smooth);
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}
}  // namespace detail

namespace {

PolygonEdges::Edge EdgeOf(Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    return {a, b, ab, glm::dot(ab, ab)};
}

// The nearest edge gives the size (compared squared: one square root in all); the
// even-odd crossing test gives the sign.
struct Nearest {
    float best = 1e18f;
    bool inside = false;

    void Add(Vec2 p, const PolygonEdges::Edge& e) {
        // A zero-length edge, from a repeated corner, is measured as a point instead of dividing
        // by zero.
        float t = e.along > 0 ? Mathf::Clamp01(glm::dot(p - e.a, e.ab) / e.along) : 0;
        Vec2 off = p - (e.a + e.ab * t);
        best = std::min(best, glm::dot(off, off));
        // Ends on opposite sides of p.y guarantee a non-zero ab.y before the division.
        if ((e.a.y > p.y) != (e.b.y > p.y) && p.x < e.ab.x * (p.y - e.a.y) / e.ab.y + e.a.x) inside = !inside;
    }
    float Distance() const {
        float distance = std::sqrt(best);
        return inside ? -distance : distance;
    }
};

}  // namespace

float PolygonDistance(Vec2 p, std::span<const Vec2> corners) {
    if (corners.empty()) return 1e9f;
    Nearest nearest;
    // Starting j at the last corner adds the closing edge.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) nearest.Add(p, EdgeOf(corners[j], corners[i]));
    return nearest.Distance();
}

PolygonEdges::PolygonEdges(std::span<const Vec2> corners) {
    edges_.reserve(corners.size());
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) edges_.push_back(EdgeOf(corners[j], corners[i]));
}

float PolygonEdges::operator()(Vec2 p) const {
    if (edges_.empty()) return 1e9f;
    Nearest nearest;
    for (const Edge& e : edges_) nearest.Add(p, e);
    return nearest.Distance();
}

}  // namespace engine
