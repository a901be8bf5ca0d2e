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
#include <functional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpritePaint {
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
    std::function<Color(Vec2)> shade;
};

// The painted sprite of this name, painted on the first call.
SpriteRef PaintSprite(const SpritePaint& paint);

// Coverage (0..1) of a one-pixel edge at a signed distance: 1 a half pixel inside, 0.5
// on the edge, 0 a half pixel outside.
float Cover(float distance);
// Signed distances in pixels, negative inside.
float CircleDistance(Vec2 p, Vec2 centre, float radius);
// To the segment a..b thickened by radius (a stadium).
float CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius);
// To a box of this half size, its corners rounded by cornerRadius (inside the size).
float BoxDistance(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0);
// To a closed polygon (convex or not, corners in order either way round).
float PolygonDistance(Vec2 p, std::span<const Vec2> corners);
// Colour `top` painted over `below` with this coverage (times top's alpha); straight,
// not premultiplied, alpha.
Color Over(Color below, Color top, float coverage = 1);

}  // namespace engine
