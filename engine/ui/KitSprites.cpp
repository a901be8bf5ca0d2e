/*
 * Builds the kit's shapes from signed-distance functions. A public function forms a cache key and
 * hands Resources::Get a lambda; when that runs, Rasterize samples the distance for each pixel,
 * copies the coverage into the shared atlas and wraps its place there in a Sprite. Shapes are
 * joined by taking the smallest of their distances, so one pass paints a whole icon.
 */
#include "engine/ui/KitSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/font/Atlas.h"

namespace engine::kit {

namespace {

// ---- shapes drawn by signed distance (pixels; negative inside; the painter's helpers) --

// A ring of radius r around c, limited to within `halfAngle` degrees of +X.
float Arc(Vec2 p, Vec2 c, float r, float halfWidth, float halfAngle) {
    // Within the angle the nearest point of the stroke is straight along the radius; beyond it,
    // the nearest is one of the two ends, which gives them round caps. For radius 16 and half
    // width 3.5, a point 16 to the right of c yields -3.5, the middle of the stroke.
    Vec2 d = p - c;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    if (std::fabs(angle) <= halfAngle) return std::fabs(glm::length(d) - r) - halfWidth;
    float a = halfAngle * Mathf::Deg2Rad;
    Vec2 end1 = c + r * Vec2(std::cos(a), std::sin(a)), end2 = c + r * Vec2(std::cos(a), -std::sin(a));
    return std::min(glm::length(p - end1), glm::length(p - end2)) - halfWidth;
}

// Renders a w x h white shape with anti-aliased edges into the shared atlas.
template <class Distance>
SpriteRef Rasterize(std::string name, int w, int h, Vec4 border, const Distance& distance) {
    // Starts at zero, so a pixel the painter does not report stays transparent. The size_t cast
    // keeps the product out of int arithmetic.
    std::vector<uint8_t> alpha(size_t(w) * h);
    PaintCoverage(w, h, distance, [&](int x, int y, uint8_t a) { alpha[size_t(y) * w + x] = a; });
    TextureAtlas& atlas = SharedAtlas();
    auto rect = atlas.AddAlpha(w, h, alpha.data(), w);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = atlas.texture();
    // Without a place in the atlas the sprite keeps its default rect, and callers still get a
    // non-null sprite.
    if (rect) sprite->rect = Vec4(*rect);
    sprite->border = border;
    return sprite;
}

// Coordinates are pixels of the 96 x 96 sprite made in IconSprite; a change of that size needs
// these numbers changed too.
float IconDistance(Icon icon, Vec2 p) {
    const std::vector<Vec2> speaker = {{14, 36}, {32, 36}, {52, 18}, {52, 78}, {32, 60}, {14, 60}};
    switch (icon) {
        case Icon::SoundOn:
            return std::min({PolygonDistance(p, speaker), Arc(p, {52, 48}, 16, 3.5f, 50), Arc(p, {52, 48}, 30, 3.5f, 50)});
        case Icon::SoundOff:
            return std::min({PolygonDistance(p, speaker), CapsuleDistance(p, {62, 36}, {84, 60}, 4),
                             CapsuleDistance(p, {62, 60}, {84, 36}, 4)});
        case Icon::Pause:
            return std::min(BoxDistance(p, {36, 48}, {9, 28}, 3), BoxDistance(p, {60, 48}, {9, 28}, 3));
        case Icon::Play: {
            const Vec2 triangle[] = {{30, 20}, {78, 48}, {30, 76}};
            // Taking 1 off the distance grows the triangle by a pixel and rounds its corners.
            return PolygonDistance(p, triangle) - 1;
        }
        case Icon::Back:
            return std::min({CapsuleDistance(p, {26, 48}, {48, 70}, 5), CapsuleDistance(p, {26, 48}, {48, 26}, 5),
                             CapsuleDistance(p, {26, 48}, {72, 48}, 5)});
        case Icon::Close:
            return std::min(CapsuleDistance(p, {28, 28}, {68, 68}, 5), CapsuleDistance(p, {28, 68}, {68, 28}, 5));
    }
    // A value outside the enum counts as outside the shape at every point.
    return 1;
}

}  // namespace

// Each kit sprite is made once for the app, in the resource cache.
SpriteRef RoundedRectSprite(float radius) {
    // Rounded before the key is made, so radii 35.6 and 36.4 share the sprite for 36.
    int r = std::max(2, int(std::lround(radius)));
    return Resources::Get<const Sprite>(fmt::format("kit.roundedRect.{}", r), [r] {
        // For r = 36 the size is 76 and the half extent 37, which leaves one clear pixel on each
        // side for the soft edge. The border of 37 covers that pixel and the corner, so a 2 pixel
        // middle is left to stretch.
        int size = 2 * r + 4;
        Vec2 half{size * 0.5f - 1};
        float b = float(r + 1);
        return Rasterize("RoundedRect", size, size, {b, b, b, b},
                         [&](Vec2 p) { return BoxDistance(p, Vec2(size * 0.5f), half, float(r)); });
    });
}

SpriteRef CircleSprite() {
    return Resources::Get<const Sprite>("kit.circle", [] {
        // Radius 46 around the centre at 48 leaves 2 pixels free at the sides for the soft edge.
        return Rasterize("Circle", 96, 96, {0, 0, 0, 0}, [](Vec2 p) { return glm::length(p - Vec2(48)) - 46; });
    });
}

SpriteRef IconSprite(Icon icon) {
    return Resources::Get<const Sprite>(fmt::format("kit.icon.{}", int(icon)), [icon] {
        return Rasterize("Icon", 96, 96, {0, 0, 0, 0}, [icon](Vec2 p) { return IconDistance(icon, p); });
    });
}

}  // namespace engine::kit
