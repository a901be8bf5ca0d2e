#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

SpriteRef PaintSprite(const SpritePaint& paint) {
    if (!paint.shade && !Resources::Contains<Sprite>(paint.name)) {
        LogError("PaintSprite '{}': no shade function", paint.name);
        return nullptr;
    }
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

float PolygonDistance(Vec2 p, std::span<const Vec2> corners) {
    if (corners.empty()) return 1e9f;
    // The nearest edge gives the size (compared squared: one square root in all); the
    // even-odd crossing test gives the sign.
    float best = 1e18f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Vec2 a = corners[j], b = corners[i];
        Vec2 ab = b - a;
        float along = glm::dot(ab, ab);
        float t = along > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / along) : 0;
        Vec2 off = p - (a + ab * t);
        best = std::min(best, glm::dot(off, off));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    float distance = std::sqrt(best);
    return inside ? -distance : distance;
}

}  // namespace engine
