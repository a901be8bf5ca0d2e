// Small sprite textures move into the UI's page texel for texel, with a border that
// repeats the far edges as the texture's own wrap would; the rest keep their own.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/SpritePage.h"

namespace engine::testing {

namespace {
// A w x h texture whose texel (x, y) is (x, y, 7, 255).
TextureId Numbered(int w, int h, bool smooth = true) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgba.insert(rgba.end(), {uint8_t(x), uint8_t(y), 7, 255});
    return CreateTexture(w, h, rgba.data(), smooth);
}
ScreenQuad On(TextureId texture) {
    ScreenQuad q;
    q.texture = texture;
    return q;
}
// The page's texel under a uv, and the page's texel one step off it.
glm::u8vec4 Texel(TextureId page, Vec2 uv, glm::ivec2 step = {0, 0}) {
    const detail::TextureData* t = detail::FindTexture(page);
    glm::ivec2 p = glm::ivec2(uv * Vec2(float(t->width), float(t->height))) + step;
    const uint8_t* c = &t->pixels[(size_t(p.y) * t->width + size_t(p.x)) * 4];
    return {c[0], c[1], c[2], c[3]};
}
}  // namespace

TEST(SpritePage, CopiesSmallTexturesTexelForTexelWithAWrappedBorder) {
    SpritePage page;
    TextureId icon = Numbered(4, 3);
    std::vector<ScreenQuad> quads{On(icon)};
    page.Remap(quads);
    ASSERT_NE(page.texture(), 0u);
    ASSERT_EQ(quads[0].texture, page.texture());
    Vec2 lo = quads[0].uv[0], hi = quads[0].uv[2];
    EXPECT_EQ(Texel(page.texture(), lo), glm::u8vec4(0, 0, 7, 255)) << "the bottom-left texel";
    EXPECT_EQ(Texel(page.texture(), hi, {-1, -1}), glm::u8vec4(3, 2, 7, 255)) << "the top-right texel";
    EXPECT_EQ(Texel(page.texture(), lo, {-1, 0}), glm::u8vec4(3, 0, 7, 255)) << "left of the left edge: the right edge";
    EXPECT_EQ(Texel(page.texture(), hi, {0, -1}), glm::u8vec4(0, 2, 7, 255)) << "right of the right edge: the left edge";
    EXPECT_EQ(Texel(page.texture(), lo, {0, -1}), glm::u8vec4(0, 2, 7, 255)) << "below the bottom: the top row";
}

TEST(SpritePage, TexturesThatCannotMoveKeepTheirOwn) {
    TextureId pixelArt = Numbered(4, 4, false), large = Numbered(300, 8), changed = Numbered(4, 4);
    TextureId tiled = Numbered(4, 4);
    UpdateTexture(changed, 4, 4, nullptr);
    ScreenQuad repeat = On(tiled);
    repeat.uv[2] = {2, 2};
    struct Case { const char* what; ScreenQuad quad; } cases[] = {
        {"nearest filtering", On(pixelArt)}, {"larger than the page takes", On(large)},
        {"pixels changed since creation", On(changed)}, {"texture coordinates beyond 0..1", repeat},
        {"the built-in white", On(0)},
    };
    for (auto& c : cases) {
        SpritePage page;
        std::vector<ScreenQuad> quads{c.quad};
        page.Remap(quads);
        EXPECT_EQ(quads[0].texture, c.quad.texture) << c.what;
        EXPECT_EQ(quads[0].uv[2], c.quad.uv[2]) << c.what;
    }
}

TEST(SpritePage, AResetCopiesTheTexturesStillDrawnAgain) {
    SpritePage page;
    std::vector<ScreenQuad> first{On(Numbered(8, 8))};
    page.Remap(first);
    page.Reset();
    TextureId next = Numbered(2, 2);
    std::vector<ScreenQuad> second{On(next)};
    page.Remap(second);
    ASSERT_EQ(second[0].texture, page.texture());
    EXPECT_EQ(second[0].uv[0], first[0].uv[0]) << "the freed space is used again";
    EXPECT_EQ(Texel(page.texture(), second[0].uv[0], {1, 1}), glm::u8vec4(1, 1, 7, 255));
}

// Backends upload only the part a version names: it must hold every texel written
// since the previous version, across shelves, and nothing outside it may have changed.
// A new backend uploads only the part that is ever sampled.
TEST(SpritePage, EachUploadNamesThePartThatHoldsEveryNewCopy) {
    SpritePage page(64, 32);
    std::vector<ScreenQuad> first{On(Numbered(20, 10))};
    page.Remap(first);
    const detail::TextureData* t = detail::FindTexture(page.texture());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixels.size(), size_t(12) * 64 * 4) << "the rows of the first shelf only";
    ASSERT_TRUE(detail::ChangeSincePrevious(*t));
    EXPECT_EQ(*detail::ChangeSincePrevious(*t), glm::ivec4(0, 0, 22, 12)) << "the copy and its border";
    const std::vector<uint8_t> before = t->pixels;
    const uint32_t version = t->version;

    // The second fits beside the first; the third starts a new shelf above both.
    std::vector<ScreenQuad> more{On(Numbered(30, 5)), On(Numbered(12, 8))};
    page.Remap(more);
    EXPECT_EQ(t->version, version + 1);
    ASSERT_TRUE(detail::ChangeSincePrevious(*t));
    const glm::ivec4 part = *detail::ChangeSincePrevious(*t);
    EXPECT_EQ(part, glm::ivec4(0, 0, 54, 22)) << "from the second copy's shelf to the top of the third";
    // The page holds rows up to the top of its shelves only; rows it adds are new.
    ASSERT_GE(t->pixels.size(), size_t(part.y + part.w) * 64 * 4);
    for (size_t i = 0; i < t->pixels.size(); ++i) {
        const int x = int(i / 4 % 64), y = int(i / 4 / 64);
        if (x >= part.x && x < part.x + part.z && y >= part.y && y < part.y + part.w) continue;
        const uint8_t was = i < before.size() ? before[i] : 0;  // added rows start clear
        ASSERT_EQ(t->pixels[i], was) << "texel " << x << ", " << y << " changed outside the part";
    }

    std::vector<ScreenQuad> seen{On(first[0].texture)};
    page.Remap(seen);
    EXPECT_EQ(t->version, version + 1) << "nothing new: no upload";

    // Backends may leave the rest of the page undefined: what is sampled must cover
    // every copy made since the page was created, a reset's included.
    ASSERT_TRUE(t->sampledPart);
    EXPECT_EQ(*t->sampledPart, glm::ivec4(0, 0, 54, 22));
    page.Reset();
    std::vector<ScreenQuad> afresh{On(Numbered(3, 3))};
    page.Remap(afresh);
    EXPECT_EQ(*detail::ChangeSincePrevious(*t), glm::ivec4(0, 0, 5, 5));
    EXPECT_EQ(*t->sampledPart, glm::ivec4(0, 0, 54, 22)) << "the copies drawn before the reset may still be on screen";
}

// Every texel of a copy and its border, corners included, against the texture's own
// repeat wrap, for shapes where the border is the texel itself or its only neighbour.
TEST(SpritePage, EveryTexelOfACopyAndItsBorderIsTheWrappedSource) {
    const glm::ivec2 sizes[] = {{1, 1}, {1, 4}, {5, 1}, {2, 2}, {7, 3}};
    for (glm::ivec2 size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
        SpritePage page;
        TextureId source = Numbered(size.x, size.y);
        std::vector<ScreenQuad> quads{On(source)};
        page.Remap(quads);
        ASSERT_EQ(quads[0].texture, page.texture());
        const glm::ivec2 first = glm::ivec2(quads[0].uv[0] * Vec2(512)) - 1;  // the border's corner
        for (int y = 0; y < size.y + 2; ++y)
            for (int x = 0; x < size.x + 2; ++x) {
                glm::ivec2 wrapped((x - 1 + size.x) % size.x, (y - 1 + size.y) % size.y);
                const detail::TextureData* t = detail::FindTexture(page.texture());
                const uint8_t* c = &t->pixels[(size_t(first.y + y) * size_t(t->width) + size_t(first.x + x)) * 4];
                ASSERT_EQ(glm::u8vec4(c[0], c[1], c[2], c[3]), glm::u8vec4(wrapped.x, wrapped.y, 7, 255))
                    << "texel " << x << ", " << y << " of the copy";
            }
        DestroyTexture(source);
    }
}

}  // namespace engine::testing
