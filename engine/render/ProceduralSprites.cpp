#include "engine/render/ProceduralSprites.h"

#include <cmath>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Resources.h"

namespace engine::ProceduralSprites {
namespace {

// Makes (once per key, in the resource cache) a w x h sprite whose coverage at a pixel
// centre comes from `alpha` (0..1, given the pixel's centre in pixels); colour from
// `color` if set.
SpriteRef Make(const std::string& key, int w, int h, float ppu, const std::function<float(float, float)>& alpha,
               const std::function<Color(float, float)>& color = nullptr) {
    return Resources::Get<const Sprite>("ProceduralSprites." + key, [&] {
        w = std::clamp(w, 1, 4096);
        h = std::clamp(h, 1, 4096);
        std::vector<uint8_t> px(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float cx = x + 0.5f, cy = y + 0.5f;
                Color col = color ? color(cx, cy) : Colors::White;
                float a = Mathf::Clamp01(alpha(cx, cy)) * col.a;
                uint8_t* p = &px[(size_t(y) * w + x) * 4];
                p[0] = uint8_t(std::lround(Mathf::Clamp01(col.r) * 255));
                p[1] = uint8_t(std::lround(Mathf::Clamp01(col.g) * 255));
                p[2] = uint8_t(std::lround(Mathf::Clamp01(col.b) * 255));
                p[3] = uint8_t(std::lround(a * 255));
            }
        return MakeSprite(key, w, h, px.data(), ppu);
    });
}

// Coverage of an edge at signed distance d (negative inside), one pixel wide.
float Edge(float d) { return Mathf::Clamp01(0.5f - d); }

// Signed distance to a convex or star polygon, by the winding test and nearest edge.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& poly) {
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[j], b = poly[i];
        Vec2 ab = b - a;
        float t = Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
        best = std::min(best, glm::length(p - (a + ab * t)));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

}  // namespace

SpriteRef Circle(int d, float ppu) {
    float r = d * 0.5f;
    return Make(fmt::format("Circle{}/{}", d, ppu), d, d, ppu,
                [r](float x, float y) { return Edge(std::hypot(x - r, y - r) - r + 0.5f); });
}

SpriteRef RoundedRect(int w, int h, int radius, float ppu) {
    float rad = float(std::clamp(radius, 0, std::min(w, h) / 2));
    return Make(fmt::format("RoundedRect{}x{}r{}/{}", w, h, radius, ppu), w, h, ppu, [=](float x, float y) {
        // Distance to a rectangle shrunk by the radius, minus the radius.
        float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - rad), qy = std::fabs(y - h * 0.5f) - (h * 0.5f - rad);
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        float d = outside + std::min(std::max(qx, qy), 0.0f) - rad;
        return Edge(d + 0.5f);
    });
}

SpriteRef Triangle(int size, float ppu) {
    float s = float(size);
    std::vector<Vec2> poly = {{0.5f, 0.5f}, {s * 0.5f, s - 0.5f}, {s - 0.5f, 0.5f}};
    return Make(fmt::format("Triangle{}/{}", size, ppu), size, size, ppu,
                [poly](float x, float y) { return Edge(PolygonDistance({x, y}, poly)); });
}

SpriteRef Star(int size, int points, float innerRatio, float ppu) {
    points = std::clamp(points, 3, 32);
    float r = size * 0.5f - 0.5f;
    std::vector<Vec2> poly;
    for (int i = 0; i < points * 2; ++i) {
        float a = Mathf::PI / 2 + Mathf::PI * i / points;
        float rr = i % 2 ? r * innerRatio : r;
        poly.push_back({size * 0.5f + rr * std::cos(a), size * 0.5f + rr * std::sin(a)});
    }
    return Make(fmt::format("Star{}p{}i{}/{}", size, points, innerRatio, ppu), size, size, ppu,
                [poly](float x, float y) { return Edge(PolygonDistance({x, y}, poly)); });
}

SpriteRef Ring(int d, float thickness, float ppu) {
    float r = d * 0.5f, inner = r * (1 - Mathf::Clamp01(thickness));
    return Make(fmt::format("Ring{}t{}/{}", d, thickness, ppu), d, d, ppu, [=](float x, float y) {
        float dist = std::hypot(x - r, y - r);
        return std::min(Edge(dist - r + 0.5f), Edge(inner - dist + 0.5f));
    });
}

SpriteRef Gradient(Color bottom, Color top, int w, int h, float ppu) {
    return Make(fmt::format("Gradient{},{},{},{}-{},{},{},{}-{}x{}/{}", bottom.r, bottom.g, bottom.b, bottom.a, top.r, top.g,
                            top.b, top.a, w, h, ppu),
                w, h, ppu, [](float, float) { return 1.0f; },
                [=](float, float y) { return Lerp(bottom, top, (y - 0.5f) / std::max(h - 1.0f, 1.0f)); });
}

SpriteRef Square(int size, float ppu) {
    return Make(fmt::format("Square{}/{}", size, ppu), size, size, ppu, [](float, float) { return 1.0f; });
}

SpriteRef SoftDot(int d) {
    float r = d * 0.5f;
    return Make(fmt::format("SoftDot{}", d), d, d, float(d), [r](float x, float y) {
        float t = Mathf::Clamp01(1 - std::hypot(x - r, y - r) / r);
        return t * t * (3 - 2 * t);
    });
}

}  // namespace engine::ProceduralSprites
