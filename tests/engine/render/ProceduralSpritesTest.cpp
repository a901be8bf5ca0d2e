// Procedural sprites in the resource cache: shared per arguments, released (texture
// and all) by a clear, made fresh after it; their pixels as painted one by one.
#include "engine/render/ProceduralSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/Texture.h"

using namespace engine;

// Checks how generated shape sprites live in the resource cache and what pixels they hold. The
// first test follows ownership: equal arguments share a sprite, and a clear frees the textures of
// those nobody else holds. The second builds each shape twice, once through its generator and once
// by evaluating an edge distance at every pixel, and compares the bytes. Both begin with a clear,
// because the cache is shared by the whole process.
TEST(ProceduralSprites, SharedUntilAClearThenFreshAndTheOldTexturesFreed) {
    Resources::Clear();
    SpriteRef circle = ProceduralSprites::Circle(64);
    EXPECT_EQ(ProceduralSprites::Circle(64), circle);
    EXPECT_NE(ProceduralSprites::Circle(32), circle);
    TextureId held = circle->texture;
    // The returned reference ends with this statement, so the cache is left as the only owner of
    // the star, while circle stays held by the test.
    std::weak_ptr<const Sprite> dropped = ProceduralSprites::Star(48);
    // Copy the id out now, because after the clear the sprite can no longer be reached to ask for
    // it.
    TextureId droppedTexture = dropped.lock()->texture;
    ASSERT_EQ(TextureSize(droppedTexture), glm::ivec2(48, 48));

    Resources::Clear();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(TextureSize(droppedTexture), glm::ivec2(0)) << "the texture went with its sprite";
    EXPECT_EQ(TextureSize(held), glm::ivec2(64, 64)) << "a sprite still shown keeps its texture";
    SpriteRef fresh = ProceduralSprites::Circle(64);
    EXPECT_NE(fresh, circle);
    EXPECT_NE(fresh->texture, held);
}

// Shapes fill whole blocks far from their edges; every pixel must still be what
// painting the edge coverage pixel by pixel gives.
TEST(ProceduralSprites, ShapesMatchTheirEdgeCoveragePaintedPixelByPixel) {
    Resources::Clear();
    auto pixels = [](const SpriteRef& s) { return detail::FindTexture(s->texture)->pixels; };
    auto byPixel = [&](const char* name, int w, int h, std::function<float(Vec2)> distance) {
        // The painter keys sprites by name, so these names must differ from each other, or a case
        // would get an earlier case's pixels.
        return pixels(PaintSprite({.name = name, .width = w, .height = h, .shade = [distance](Vec2 p) {
                                       return Color(1, 1, 1, Cover(distance(p)));  // white, edge in alpha
                                   }}));
    };
    // The star's corners as Star(size, 5, 0.45) places them.
    auto starCorners = [](int size) {
        std::vector<Vec2> poly;
        // Corners sit half a pixel inside the sprite. For size 100 the radius is 49.5, so the top
        // tip is at (50, 99.5).
        float r = size * 0.5f - 0.5f;
        for (int i = 0; i < 10; ++i) {
            float a = Mathf::PI / 2 + Mathf::PI * i / 5;
            // Odd corners are the inner ones. For size 100 they lie 22.275 from the centre, and
            // the angle advances 36 degrees per corner.
            float rr = i % 2 ? r * 0.45f : r;
            poly.push_back({size * 0.5f + rr * std::cos(a), size * 0.5f + rr * std::sin(a)});
        }
        return poly;
    };
    struct Case {
        const char* what;
        SpriteRef shape;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"circle 77", ProceduralSprites::Circle(77),
         byPixel("test.circle", 77, 77, [](Vec2 p) { return CircleDistance(p, Vec2(38.5f), 38); })},
        {"star 100", ProceduralSprites::Star(100),
         byPixel("test.star", 100, 100, [poly = starCorners(100)](Vec2 p) { return PolygonDistance(p, poly); })},
        {"triangle 63", ProceduralSprites::Triangle(63), byPixel("test.triangle", 63, 63, [](Vec2 p) {
             // The same half-pixel inset: 63 pixels wide gives corners from 0.5 to 62.5 with the
             // tip midway at 31.5.
             const Vec2 corners[] = {{0.5f, 0.5f}, {31.5f, 62.5f}, {62.5f, 0.5f}};
             return PolygonDistance(p, corners);
         })},
        {"ring 90", ProceduralSprites::Ring(90, 0.25f), byPixel("test.ring", 90, 90, [](Vec2 p) {
             // The larger of the two distances keeps only what is inside the outer circle and
             // outside the inner one. The edges lie at radius 44.5 and at 45 x 0.75 + 0.5 = 34.25,
             // each half a pixel into the ring.
             float dist = glm::length(p - Vec2(45));
             return std::max(dist - 44.5f, 45 * 0.75f - dist + 0.5f);
         })},
        {"rounded rect 70 x 41", ProceduralSprites::RoundedRect(70, 41, 12),
         byPixel("test.box", 70, 41, [](Vec2 p) { return BoxDistance(p, {35, 20.5f}, {35, 20.5f}, 12) + 0.5f; })},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> got = pixels(c.shape);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        size_t differing = 0;
        // Indexing both arrays relies on the size check above. Counting the differences gives one
        // message per shape instead of one per byte.
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != c.expected[i];
        EXPECT_EQ(differing, 0u) << c.what << ": bytes unlike the pixel-by-pixel painting";
    }
}
