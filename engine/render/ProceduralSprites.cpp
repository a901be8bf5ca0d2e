/*
 * Computes sprites pixel by pixel from small functions of the pixel centre. Hard shapes go through
 * MakeShape, which turns a signed distance into alpha over white; Square, Gradient and SoftDot go
 * through Make, which multiplies a coverage into a colour. Both take a key built from the
 * arguments that shape the picture, and that key decides whether a cached sprite is returned. An
 * argument added to a shape must go into its key too, or different pictures would share one
 * sprite.
 */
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
    return PaintSprite(BasicSpritePaint<decltype(shade)>{.name = key, .width = w, .height = h, .pixelsPerUnit = ppu, .shade = shade});
}

template <class Alpha>
SpriteRef Make(const std::string& key, int w, int h, float ppu, const Alpha& alpha) {
    return Make(key, w, h, ppu, alpha, [](Vec2) { return Colors::White; });
}

// Paints (once per key) a w x h white shape with a one-pixel smooth edge, from its
// signed distance in pixels (negative inside).
template <class Distance>
SpriteRef MakeShape(const std::string& key, int size, int height, float ppu, const Distance& distance) {
    return Resources::Get<const Sprite>(key, [&]() -> SpriteRef {
        int w = std::clamp(size, 1, 4096), h = std::clamp(height, 1, 4096);
        // Starts as opaque white and then only the alpha byte, the fourth of each pixel, is
        // written. Colour stays white under transparent pixels, so filtering does not darken the
        // edge.
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 255);
        PaintCoverage(w, h, distance,
                      [&](int x, int y, uint8_t a) { px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = a; });
        return detail::MakePaintedSprite(key, w, h, px.data(), ppu, {0.5f, 0.5f}, Vec4(0), true);
    });
}

}  // namespace

SpriteRef Circle(int d, float ppu) {
    float r = d * 0.5f;
    // The radius is half a pixel short so the smooth edge fits inside the texture: d = 128 gives
    // 63.5 around the centre 64.
    return MakeShape(fmt::format("Circle{}/{}", d, ppu), d, d, ppu,
                     [r](Vec2 p) { return CircleDistance(p, Vec2(r), r - 0.5f); });
}

SpriteRef RoundedRect(int w, int h, int radius, float ppu) {
    Vec2 half(w * 0.5f, h * 0.5f);
    // A corner cannot be rounder than half the shorter side: 128 x 40 limits the radius to 20.
    float rad = float(std::clamp(radius, 0, std::min(w, h) / 2));
    return MakeShape(fmt::format("RoundedRect{}x{}r{}/{}", w, h, radius, ppu), w, h, ppu,
                     [=](Vec2 p) { return BoxDistance(p, half, half, rad) + 0.5f; });
}

SpriteRef Triangle(int size, float ppu) {
    float s = float(size);
    const Vec2 corners[] = {{0.5f, 0.5f}, {s * 0.5f, s - 0.5f}, {s - 0.5f, 0.5f}};
    return MakeShape(fmt::format("Triangle{}/{}", size, ppu), size, size, ppu, PolygonEdges(corners));
}

SpriteRef Star(int size, int points, float innerRatio, float ppu) {
    // Clamped before the key is built, so 2 and 3 points share one sprite.
    points = std::clamp(points, 3, 32);
    float r = size * 0.5f - 0.5f;
    std::vector<Vec2> poly;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner corners: 5 points give 10 corners, 36
        // degrees apart.
        float a = Mathf::PI / 2 + Mathf::PI * i / points;
        float rr = i % 2 ? r * innerRatio : r;
        poly.push_back({size * 0.5f + rr * std::cos(a), size * 0.5f + rr * std::sin(a)});
    }
    return MakeShape(fmt::format("Star{}p{}i{}/{}", size, points, innerRatio, ppu), size, size, ppu, PolygonEdges(poly));
}

SpriteRef Ring(int d, float thickness, float ppu) {
    float r = d * 0.5f, inner = r * (1 - Mathf::Clamp01(thickness));
    // Outside the outer edge or inside the inner one: the larger of the two distances.
    return MakeShape(fmt::format("Ring{}t{}/{}", d, thickness, ppu), d, d, ppu, [=](Vec2 p) {
        float dist = glm::length(p - Vec2(r));
        // With d = 128 and thickness 0.25 the band runs from 48 to 64; in its middle, at 56, both
        // distances are -7.5, well inside.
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
    // As many pixels per unit as the dot is wide, so it is one unit across at any d.
    return Make(fmt::format("SoftDot{}", d), d, d, float(d), [r](Vec2 p) {
        float t = Mathf::Clamp01(1 - glm::length(p - Vec2(r)) / r);
        // Smoothstep: flat at the centre and at the rim, with no visible ring where the dot ends;
        // half way out it gives 0.5.
        return t * t * (3 - 2 * t);
    });
}

}  // namespace engine::ProceduralSprites
