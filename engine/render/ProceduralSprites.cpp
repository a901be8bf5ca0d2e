#include "engine/render/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/render/SpritePainter.h"

namespace engine::ProceduralSprites {
namespace {

// Paints (once per key) a w x h white sprite whose coverage at a pixel centre comes
// from `alpha` (0..1, given the pixel's centre in pixels), or coloured by `color`.
template <class Alpha, class Tint>
SpriteRef Make(const std::string& key, int w, int h, float ppu, const Alpha& alpha, const Tint& color) {
    auto shade = [&](Vec2 p) {
        Color c = color(p);
        c.a *= Mathf::Clamp01(alpha(p));
        return c;
    };
    return PaintSprite(BasicSpritePaint{.name = key, .width = w, .height = h, .pixelsPerUnit = ppu, .shade = shade});
}

template <class Alpha>
SpriteRef Make(const std::string& key, int w, int h, float ppu, const Alpha& alpha) {
    return Make(key, w, h, ppu, alpha, [](Vec2) { return Colors::White; });
}

// Paints (once per key) a w x h white shape with a one-pixel smooth edge, from its
// signed distance in pixels (negative inside). The distance must change by at most a
// pixel per pixel moved (true distances and their max do), so a block of pixels whose
// centre is farther from the edge than its corners are from the centre is wholly
// inside or outside: it is filled without asking each pixel. The pixels are the same
// as painting Cover(distance) pixel by pixel.
template <class Distance>
SpriteRef MakeShape(const std::string& key, int size, int height, float ppu, const Distance& distance) {
    return Resources::Get<const Sprite>(key, [&]() -> SpriteRef {
        int w = std::clamp(size, 1, 4096), h = std::clamp(height, 1, 4096);
        constexpr int kBlock = 8;
        // Pixel centres lie within this of a block's centre; a little more for rounding.
        const float reach = (kBlock - 1) * 0.5f * std::sqrt(2.0f) + 0.5f + 0.01f;
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 255);
        auto alpha = [&](int x, int y) -> uint8_t& { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3]; };
        for (int by = 0; by < h; by += kBlock)
            for (int bx = 0; bx < w; bx += kBlock) {
                int ex = std::min(bx + kBlock, w), ey = std::min(by + kBlock, h);
                float d = distance(Vec2(bx + kBlock * 0.5f, by + kBlock * 0.5f));
                if (d > reach || d < -reach) {
                    uint8_t a = d > 0 ? 0 : 255;
                    for (int y = by; y < ey; ++y)
                        for (int x = bx; x < ex; ++x) alpha(x, y) = a;
                    continue;
                }
                for (int y = by; y < ey; ++y)
                    for (int x = bx; x < ex; ++x) alpha(x, y) = detail::ColorByte(Cover(distance(Vec2(x + 0.5f, y + 0.5f))));
            }
        return detail::MakePaintedSprite(key, w, h, px.data(), ppu, {0.5f, 0.5f}, Vec4(0), true);
    });
}

}  // namespace

SpriteRef Circle(int d, float ppu) {
    float r = d * 0.5f;
    return MakeShape(fmt::format("Circle{}/{}", d, ppu), d, d, ppu,
                     [r](Vec2 p) { return CircleDistance(p, Vec2(r), r - 0.5f); });
}

SpriteRef RoundedRect(int w, int h, int radius, float ppu) {
    Vec2 half(w * 0.5f, h * 0.5f);
    float rad = float(std::clamp(radius, 0, std::min(w, h) / 2));
    return MakeShape(fmt::format("RoundedRect{}x{}r{}/{}", w, h, radius, ppu), w, h, ppu,
                     [=](Vec2 p) { return BoxDistance(p, half, half, rad) + 0.5f; });
}

SpriteRef Triangle(int size, float ppu) {
    float s = float(size);
    std::vector<Vec2> poly = {{0.5f, 0.5f}, {s * 0.5f, s - 0.5f}, {s - 0.5f, 0.5f}};
    return MakeShape(fmt::format("Triangle{}/{}", size, ppu), size, size, ppu,
                     [&poly](Vec2 p) { return PolygonDistance(p, poly); });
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
    return MakeShape(fmt::format("Star{}p{}i{}/{}", size, points, innerRatio, ppu), size, size, ppu,
                     [&poly](Vec2 p) { return PolygonDistance(p, poly); });
}

SpriteRef Ring(int d, float thickness, float ppu) {
    float r = d * 0.5f, inner = r * (1 - Mathf::Clamp01(thickness));
    // Outside the outer edge or inside the inner one: the larger of the two distances.
    return MakeShape(fmt::format("Ring{}t{}/{}", d, thickness, ppu), d, d, ppu, [=](Vec2 p) {
        float dist = glm::length(p - Vec2(r));
        return std::max(dist - r + 0.5f, inner - dist + 0.5f);
    });
}

SpriteRef Gradient(Color bottom, Color top, int w, int h, float ppu) {
    return Make(fmt::format("Gradient{},{},{},{}-{},{},{},{}-{}x{}/{}", bottom.r, bottom.g, bottom.b, bottom.a, top.r, top.g,
                            top.b, top.a, w, h, ppu),
                w, h, ppu, [](Vec2) { return 1.0f; },
                [=](Vec2 p) { return Lerp(bottom, top, (p.y - 0.5f) / std::max(h - 1.0f, 1.0f)); });
}

SpriteRef Square(int size, float ppu) {
    return Make(fmt::format("Square{}/{}", size, ppu), size, size, ppu, [](Vec2) { return 1.0f; });
}

SpriteRef SoftDot(int d) {
    float r = d * 0.5f;
    return Make(fmt::format("SoftDot{}", d), d, d, float(d), [r](Vec2 p) {
        float t = Mathf::Clamp01(1 - glm::length(p - Vec2(r)) / r);
        return t * t * (3 - 2 * t);
    });
}

}  // namespace engine::ProceduralSprites
