// The sprite painter: pixels and coverage at known points, the distance helpers and
// compositing, and one painted sprite per name.
#include "engine/render/SpritePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
// The painted RGBA bytes of pixel (x, y) from the bottom left.
glm::ivec4 PixelOf(const SpriteRef& s, int x, int y) {
    const detail::TextureData* t = detail::FindTexture(s->texture);
    // Four bytes per pixel, row after row from the bottom. In a sprite 12 wide, pixel (5, 2)
    // starts at byte (2 x 12 + 5) x 4 = 116.
    const uint8_t* p = &t->pixels[(size_t(y) * t->width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}
}  // namespace

TEST(SpritePainter, PaintsEachPixelFromItsCentre) {
    // Painted sprites are kept by name beyond a single test, so clear them to make sure this one
    // is painted here.
    Resources::Clear();
    // A red disc of radius 3 centred on pixel (5, 5)'s centre, over clear.
    SpriteRef s = PaintSprite({.name = "test.disc", .width = 12, .height = 10, .pixelsPerUnit = 20, .pivot = {0.5f, 0},
                               .border = {1, 2, 3, 4}, .shade = [](Vec2 p) {
                                   return Over(Colors::Clear, Colors::Red, Cover(CircleDistance(p, {5.5f, 5.5f}, 3)));
                               }});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "test.disc");
    EXPECT_EQ(TextureSize(s->texture), glm::ivec2(12, 10));
    EXPECT_EQ(s->rect, Vec4(0, 0, 12, 10));
    // Pixels divided by pixelsPerUnit: 12 / 20 = 0.6 and 10 / 20 = 0.5.
    EXPECT_EQ(s->WorldSize(), Vec2(0.6f, 0.5f));
    EXPECT_EQ(s->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(s->border, Vec4(1, 2, 3, 4));
    // Pixel (8, 5) is sampled at (8.5, 5.5), exactly 3 from the disc's centre. Its distance is 0
    // and its coverage 0.5, which is stored as 128. Pixel (9, 5) is one further out and gets
    // nothing.
    struct Case {
        int x, y;
        glm::ivec4 rgba;
        const char* where;
    } cases[] = {
        {5, 5, {255, 0, 0, 255}, "centre"},
        {8, 5, {255, 0, 0, 128}, "on the edge: half covered"},
        {9, 5, {0, 0, 0, 0}, "a pixel outside"},
        {11, 9, {0, 0, 0, 0}, "the far corner"},
        {5, 2, {255, 0, 0, 128}, "the bottom edge"},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelOf(s, c.x, c.y), c.rgba) << c.where;
}

TEST(SpritePainter, OneSpritePerNamePaintedOnce) {
    Resources::Clear();
    int shaded = 0;
    SpritePaint paint{.name = "test.once", .width = 4, .height = 4, .shade = [&](Vec2) {
                          ++shaded;
                          return Colors::White;
                      }};
    SpriteRef first = PaintSprite(paint);
    // One call for each of the 4 x 4 pixels.
    EXPECT_EQ(shaded, 16);
    // Only the size changes, not the name, so the 4-pixel sprite must come back and the shade
    // function must not run again.
    paint.width = 8;
    EXPECT_EQ(PaintSprite(paint), first) << "the name is the key";
    EXPECT_EQ(shaded, 16);
    EXPECT_NE(PaintSprite({.name = "test.other", .width = 2, .height = 2, .shade = paint.shade}), first);

    // The failure below is expected, so its message is kept off the output, and the log is emptied
    // so that only this call can have written it.
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(PaintSprite({.name = "test.blank"}), nullptr);
    EXPECT_TRUE(Log::Contains("PaintSprite 'test.blank': no shade function"));
}

TEST(SpritePainter, DistancesAreSignedInPixels) {
    // The V reaches down to (5, 4), so (5, 6) lies within the square's outline yet outside the
    // polygon.
    const Vec2 notch[] = {{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};  // a square with a V cut into its top
    // Some of the wanted values, worked out. Past the capsule's end, (13, 4) is 3 and 4 from (10,
    // 0), so 5 less the radius 1 gives 4. The rounded box turns its corner about (3, 1), which is
    // the root of 2 from (4, 2), less the radius 1. In the notch the nearest side runs from (5, 4)
    // to (0, 10), and its distance is 10 / sqrt(61), about 1.28. Coverage is 0.5 minus the
    // distance, held to 0..1.
    struct Case {
        float got, want;
        const char* what;
    } cases[] = {
        {CircleDistance({3, 4}, {0, 0}, 2), 3, "circle: outside"},
        {CircleDistance({0, 1}, {0, 0}, 2), -1, "circle: inside"},
        {CapsuleDistance({5, 3}, {0, 0}, {10, 0}, 1), 2, "capsule: beside the segment"},
        {CapsuleDistance({13, 4}, {0, 0}, {10, 0}, 1), 4, "capsule: past its end, round"},
        {CapsuleDistance({2, 0}, {2, 0}, {2, 0}, 1), -1, "capsule: a point"},
        {BoxDistance({0, 0}, {0, 0}, {4, 2}), -2, "box: centre, nearest side"},
        {BoxDistance({7, 0}, {0, 0}, {4, 2}), 3, "box: right of it"},
        {BoxDistance({7, 6}, {0, 0}, {4, 2}), 5, "box: off a sharp corner"},
        {BoxDistance({4, 2}, {0, 0}, {4, 2}, 1), std::sqrt(2.0f) - 1, "box: its rounded corner"},
        {PolygonDistance({5, 2}, notch), -2, "polygon: inside, nearest the bottom"},
        {PolygonDistance({5, 6}, notch), 10 / std::sqrt(61.0f), "polygon: in the notch, outside"},
        {PolygonDistance({15, 5}, notch), 5, "polygon: right of it"},
        {Cover(0), 0.5f, "cover on the edge"},
        {Cover(-0.5f), 1, "cover half a pixel inside"},
        {Cover(0.25f), 0.25f, "cover just outside"},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;
}

TEST(SpritePainter, OverCompositesStraightAlpha) {
    // Straight alpha: the blue channel stays 1 and is not multiplied by the 0.5.
    Color halfBlue{0, 0, 1, 0.5f};
    // Half blue over clear must keep blue at 1, so the mixed colour is divided by the resulting
    // alpha. Over opaque red that alpha is 1 and the channels become 0.5 and 0.5. Clear over clear
    // has a resulting alpha of 0, where a plain division would give no number.
    struct Case {
        Color got, want;
        const char* what;
    } cases[] = {
        {Over(Colors::Red, Colors::Blue), Colors::Blue, "opaque over anything"},
        {Over(Colors::Red, Colors::Blue, 0), Colors::Red, "no coverage"},
        {Over(Colors::Clear, Colors::Blue, 0.5f), halfBlue, "half over clear keeps its colour"},
        {Over(Colors::Red, halfBlue), Color(0.5f, 0, 0.5f, 1), "half over opaque blends"},
        {Over(halfBlue, Colors::Clear), halfBlue, "clear over leaves it"},
        {Over(Colors::Clear, Colors::Clear), Colors::Clear, "nothing over nothing"},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(c.got[k], c.want[k], 1e-5f) << c.what << " channel " << k;
}

// Coverage painted with runs of pixels settled from the distance at the run's start has
// the same bytes as asking the distance at every pixel, for edges of every slope, thin
// and tiny shapes, unions and shapes that miss the sprite.
TEST(SpritePainter, CoverageSkipsOnlyPixelsItCanSettle) {
    const Vec2 notch[] = {{4, 4}, {60, 6}, {58, 40}, {33, 12}, {8, 44}};
    // One pixel thick at the left and 0.7 at the right, rising only 1.5 over 64 pixels. Rows
    // therefore run along its edges for a long way with partial coverage.
    const Vec2 sliver[] = {{0, 20}, {64, 21.5f}, {64, 22.2f}, {0, 21}};
    // These distances change by at most one per pixel moved, which is what lets a single value
    // settle a run: 10 outside at its start is still at least 5 outside five pixels on. A distance
    // function that changed faster could have an edge skipped.
    struct Case {
        const char* what;
        std::function<float(Vec2)> distance;
    } cases[] = {
        {"a circle", [](Vec2 p) { return CircleDistance(p, {32, 30}, 25); }},
        {"a tiny circle", [](Vec2 p) { return CircleDistance(p, {10.3f, 50.7f}, 0.8f); }},
        {"a thin ring", [](Vec2 p) { return std::fabs(CircleDistance(p, {30, 34}, 20)) - 1.2f; }},
        {"a polygon with a notch", [&](Vec2 p) { return PolygonDistance(p, notch); }},
        {"a nearly level sliver", [&](Vec2 p) { return PolygonDistance(p, sliver); }},
        {"a union", [](Vec2 p) {
             return std::min({CapsuleDistance(p, {5, 5}, {60, 58}, 3), BoxDistance(p, {40, 20}, {12, 6}, 3),
                              CircleDistance(p, {15, 45}, 9)});
         }},
        {"all outside", [](Vec2 p) { return CircleDistance(p, {300, 300}, 10); }},
        {"all inside", [](Vec2 p) { return CircleDistance(p, {32, 32}, 500); }},
    };
    // Width and height differ, so mixing them up would show in the result.
    constexpr int kW = 64, kH = 61;
    for (const Case& c : cases) {
        // The fill value 77 is neither the 0 nor the 255 of fully settled pixels, so one the
        // painter never reports there counts as a difference.
        std::vector<uint8_t> painted(kW * kH, 77), asked(kW * kH);
        // The painter hands over position and finished alpha byte, and the test does the storing.
        PaintCoverage(kW, kH, c.distance, [&](int x, int y, uint8_t a) { painted[size_t(y) * kW + size_t(x)] = a; });
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                asked[size_t(y) * kW + size_t(x)] = detail::ColorByte(Cover(c.distance(Vec2(x + 0.5f, y + 0.5f))));
        size_t differing = 0;
        // Exact equality, without tolerance: skipping ahead may save work but must not change a
        // single byte.
        for (size_t i = 0; i < painted.size(); ++i) differing += painted[i] != asked[i];
        EXPECT_EQ(differing, 0u) << c.what;
    }
}
