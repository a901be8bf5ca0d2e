#pragma once
// Sprites painted pixel by pixel in code: a shade function gives each pixel's colour,
// with its coverage in alpha, from the pixel's centre. Shapes come from signed
// distances (negative inside, in pixels) turned into smooth one-pixel edges by Cover,
// and layers are stacked with Over. Painted sprites live in the resource cache under
// their name: the first call paints, later calls with that name return the same
// sprite (whatever the other fields say).
//
//   SpriteRef bone = engine::PaintSprite({.name = "flappy.bone", .width = 72, .height = 28,
//                                         .shade = [](Vec2 p) {
//       float d = CapsuleDistance(p, {16, 14}, {56, 14}, 4.5f);
//       return Over(Colors::Clear, Colors::White, Cover(d));
//   }});
//
// Painters that run while a scene loads name the paint's type, so that it keeps the
// shade's own type and calls it straight (inlined) for every pixel rather than
// through a std::function; the braced form above builds a SpritePaint:
//
//   auto shade = [](Vec2 p) { return Over(Colors::Clear, Colors::White, Cover(CircleDistance(p, {32, 32}, 30))); };
//   SpriteRef dot = engine::PaintSprite(BasicSpritePaint<decltype(shade)>{.name = "game.dot", .shade = shade});
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {

// What to paint; Shade is any callable taking a Vec2 and returning a Color.
template <class Shade>
struct BasicSpritePaint {
    // The cache key and the sprite's name; "game.thing" by convention.
    std::string name;
    // Texture size in pixels (1..4096).
    int width = 64, height = 64;
    // Texture pixels per world unit.
    float pixelsPerUnit = 100;
    // 0..1 within the sprite; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    // Borders in pixels (left, bottom, right, top) kept unscaled by sliced images.
    Vec4 border{0, 0, 0, 0};
    // Filtered when scaled (false: hard pixels).
    bool smooth = true;
    // The colour at a pixel centre (pixels from the bottom left, so (0.5, 0.5) is the
    // first pixel), coverage in alpha; components are clamped to 0..1.
    Shade shade;
};
using SpritePaint = BasicSpritePaint<std::function<Color(Vec2)>>;

// The painted sprite of this name, painted on the first call.
SpriteRef PaintSprite(const SpritePaint& paint);
// The same with the shade's own type: no call through a std::function per pixel.
template <class Shade>
SpriteRef PaintSprite(const BasicSpritePaint<Shade>& paint);

// Coverage (0..1) of a one-pixel edge at a signed distance: 1 a half pixel inside, 0.5
// on the edge, 0 a half pixel outside.
inline float Cover(float distance);
// Signed distances in pixels, negative inside.
inline float CircleDistance(Vec2 p, Vec2 centre, float radius);
// To the segment a..b thickened by radius (a stadium).
inline float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius);
// To a box of this half size, its corners rounded by cornerRadius (inside the size).
inline float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0);
// To a closed polygon (convex or not, corners in order either way round).
float PolygonDistance(Vec2 p, std::span<const Vec2> corners);
// The same polygon distance, to the bit, with each edge set up once: for a shape
// asked at every pixel.
class PolygonEdges {
public:
    explicit PolygonEdges(std::span<const Vec2> corners);
    float operator()(Vec2 p) const;

    struct Edge {
        Vec2 a, b, ab;
        float along;  // |ab| squared
    };

private:
    std::vector<Edge> edges_;
};
// The coverage of a width x height shape, pixel by pixel: out(x, y, byte) receives
// the byte of Cover(distance) at each pixel centre (0 outside, 255 inside). The
// distance must change by at most a pixel per pixel moved (true distances, and their
// min and max, do), so that the runs of a row wholly inside or outside are filled
// without asking the distance at each pixel; the bytes are the same either way.
template <class Distance, class Out>
void PaintCoverage(int width, int height, const Distance& distance, Out&& out);
// Colour `top` painted over `below` with this coverage (times top's alpha); straight,
// not premultiplied, alpha.
inline Color Over(Color below, Color top, float coverage = 1);

// The helpers above are inline: painters call them for every pixel.
inline float Cover(float distance) { return Mathf::Clamp01(0.5f - distance); }

inline float CircleDistance(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

inline float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 ab = b - a;
    float along = glm::dot(ab, ab);
    float t = along > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / along) : 0;
    return glm::length(p - (a + ab * t)) - radius;
}

inline float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
    float r = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    Vec2 q = glm::abs(p - centre) - (halfSize - Vec2(r));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline Color Over(Color below, Color top, float coverage) {
    float a = Mathf::Clamp01(coverage) * top.a;
    float outA = a + below.a * (1 - a);
    if (outA <= 0) return Colors::Clear;
    Color c = (Color(top.r, top.g, top.b, 1) * a + Color(below.r, below.g, below.b, 1) * below.a * (1 - a)) / outA;
    c.a = outA;
    return c;
}

namespace detail {
// A 0..1 colour component as a byte, rounded to nearest (halves up).
inline uint8_t ColorByte(float c) { return uint8_t(Mathf::Clamp01(c) * 255 + 0.5f); }
// The sprite of painted RGBA pixels, placed as the paint says.
SpriteRef MakePaintedSprite(const std::string& name, int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                            Vec2 pivot, Vec4 border, bool smooth);
}  // namespace detail

template <class Distance, class Out>
void PaintCoverage(int width, int height, const Distance& distance, Out&& out) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            const float d = distance(Vec2(x + 0.5f, y + 0.5f));
            const uint8_t byte = detail::ColorByte(Cover(d));
            out(x++, y, byte);
            // The next pixels of the row are nearer the edge by at most a pixel each:
            // those that stay over half a pixel beyond it (a little more for rounding)
            // are as wholly outside, or inside, as this one.
            const int run = int(std::fabs(d) - 0.51f);
            if (run <= 0) continue;
            const uint8_t whole = d > 0 ? 0 : 255;
            for (int end = std::min(x + run, width); x < end; ++x) out(x, y, whole);
        }
}

template <class Shade>
SpriteRef PaintSprite(const BasicSpritePaint<Shade>& paint) {
    return Resources::Get<const Sprite>(paint.name, [&]() -> SpriteRef {
        int w = std::clamp(paint.width, 1, 4096), h = std::clamp(paint.height, 1, 4096);
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        uint8_t* out = px.data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x, out += 4) {
                Color c = paint.shade(Vec2(x + 0.5f, y + 0.5f));
                for (int k = 0; k < 4; ++k) out[k] = detail::ColorByte(c[k]);
            }
        return detail::MakePaintedSprite(paint.name, w, h, px.data(), paint.pixelsPerUnit, paint.pivot, paint.border,
                                         paint.smooth);
    });
}

}  // namespace engine
