#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

SpriteRef PaintSprite(const SpritePaint& paint) {
    return Resources::Get<const Sprite>(paint.name, [&]() -> SpriteRef {
        if (!paint.shade) {
            LogError("PaintSprite '{}': no shade function", paint.name);
            return nullptr;
        }
        int w = std::clamp(paint.width, 1, 4096), h = std::clamp(paint.height, 1, 4096);
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color c = paint.shade({x + 0.5f, y + 0.5f});
                uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
                for (int k = 0; k < 4; ++k) p[k] = uint8_t(std::lround(Mathf::Clamp01(c[k]) * 255));
            }
        auto sprite = MakeSprite(paint.name, w, h, px.data(), paint.pixelsPerUnit, paint.smooth);
        sprite->pivot = paint.pivot;
        sprite->border = paint.border;
        return sprite;
    });
}

float Cover(float distance) { return Mathf::Clamp01(0.5f - distance); }

float CircleDistance(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 ab = b - a;
    float along = glm::dot(ab, ab);
    float t = along > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / along) : 0;
    return glm::length(p - (a + ab * t)) - radius;
}

float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    float r = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    Vec2 q = glm::abs(p - centre) - (halfSize - Vec2(r));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float PolygonDistance(Vec2 p, std::span<const Vec2> corners) {
    if (corners.empty()) return 1e9f;
    // The nearest edge gives the size; the even-odd crossing test gives the sign.
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Vec2 a = corners[j], b = corners[i];
        best = std::min(best, CapsuleDistance(p, a, b, 0));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

Color Over(Color below, Color top, float coverage) {
    float a = Mathf::Clamp01(coverage) * top.a;
    float outA = a + below.a * (1 - a);
    if (outA <= 0) return Colors::Clear;
    Color c = (Color(top.r, top.g, top.b, 1) * a + Color(below.r, below.g, below.b, 1) * below.a * (1 - a)) / outA;
    c.a = outA;
    return c;
}

}  // namespace engine
