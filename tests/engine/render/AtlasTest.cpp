// The glyph and kit-sprite atlas: made only when something needs it, one byte a
// pixel, masks read back where their rectangles say, growth keeps what was placed,
// and each flush tells backends exactly what changed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/font/Atlas.h"

using namespace engine;

namespace {

uint8_t PixelAt(TextureId id, int x, int y) {
    const detail::TextureData* t = detail::FindTexture(id);
    return t->pixels[size_t(y) * t->width + x];
}

}  // namespace

TEST(TextureAtlas, MakesItsOneChannelTextureOnFirstUse) {
    TextureAtlas atlas(64, 32, 128);
    atlas.Flush();
    EXPECT_GT(atlas.WhiteUv().x, 0) << "the white block's place is known before any pixel exists";
    TextureId id = atlas.texture();
    ASSERT_NE(id, 0u);
    const detail::TextureData* t = detail::FindTexture(id);
    EXPECT_EQ(t->format, detail::TextureFormat::Alpha8);
    EXPECT_EQ(t->pixels.size(), size_t(64 * 6)) << "one byte a pixel, rows up to the white block's shelf only";
    Vec2 white = atlas.WhiteUv() * Vec2(64, 32);
    EXPECT_EQ(PixelAt(id, int(white.x), int(white.y)), 255);
    EXPECT_EQ(atlas.texture(), id) << "made once";
    DestroyTexture(id);
}

TEST(TextureAtlas, MasksLandAtTheirRectanglesAndSurviveGrowth) {
    TextureAtlas atlas(64, 16, 64);
    // A 3 x 2 mask written with rows from the top (a negative stride), as fonts do.
    std::vector<uint8_t> top = {10, 20, 30, 40, 50, 60};
    auto first = atlas.AddAlpha(3, 2, top.data() + 3, -3);
    ASSERT_TRUE(first);
    uint32_t version = detail::FindTexture(atlas.texture())->version;
    atlas.Flush();
    EXPECT_GT(detail::FindTexture(atlas.texture())->version, version) << "a flush after a change uploads again";
    version = detail::FindTexture(atlas.texture())->version;
    atlas.Flush();
    EXPECT_EQ(detail::FindTexture(atlas.texture())->version, version) << "a flush with no change is free";

    std::vector<uint8_t> tall(30 * 40, 7);
    auto second = atlas.AddAlpha(30, 40, tall.data(), 30);
    ASSERT_TRUE(second);
    EXPECT_EQ(atlas.size(), glm::ivec2(64, 64)) << "grew twice to fit";
    TextureId id = atlas.texture();
    EXPECT_EQ(detail::FindTexture(id)->height, 64);
    struct Case { int x, y; uint8_t value; const char* where; } cases[] = {
        {first->x, first->y, 40, "first mask, bottom row"},
        {first->x + 2, first->y + 1, 30, "first mask, top row"},
        {second->x + 29, second->y + 39, 7, "second mask's far corner"},
        {second->x + 30, second->y, 0, "padding beside it"},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelAt(id, c.x, c.y), c.value) << c.where;
    EXPECT_FALSE(atlas.AddAlpha(70, 2, tall.data(), 70)) << "wider than the atlas";
    DestroyTexture(id);
}

// A backend holding the version before a flush uploads only the rectangle the flush
// names, and a new backend only the sampled part: both must cover every texel written
// (padding included), and the rows held must cover the sampled part.
TEST(TextureAtlas, AFlushNamesEveryTexelWrittenSinceTheLastOne) {
    std::vector<uint8_t> mask(20 * 20, 9);
    struct Case {
        const char* what;
        std::vector<glm::ivec2> sizes;  // masks added between two flushes
        bool grows;
    } cases[] = {
        {"one mask", {{5, 3}}, false},
        {"two masks on one shelf", {{5, 3}, {4, 3}}, false},
        {"masks on two shelves", {{5, 3}, {6, 6}}, false},
        {"a mask that grows the atlas", {{20, 20}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureAtlas atlas(64, 16, 64);
        ASSERT_TRUE(atlas.AddAlpha(3, 3, mask.data(), 3));  // something uploaded before
        atlas.Flush();
        const detail::TextureData* t = detail::FindTexture(atlas.texture());
        const uint32_t before = t->version;
        std::vector<glm::ivec4> added;
        for (glm::ivec2 size : c.sizes) added.push_back(*atlas.AddAlpha(size.x, size.y, mask.data(), size.x));
        atlas.Flush();
        EXPECT_EQ(t->version, before + 1);
        std::optional<glm::ivec4> part = detail::ChangeSincePrevious(*t);
        EXPECT_EQ(part.has_value(), !c.grows) << "a grown atlas changes as a whole";
        ASSERT_TRUE(t->sampledPart);
        const glm::ivec4 sampled = *t->sampledPart;
        EXPECT_GE(t->pixels.size(), size_t(sampled.y + sampled.w) * size_t(t->width)) << "rows held";
        auto covers = [](glm::ivec4 outer, glm::ivec4 r) {
            return r.x >= outer.x && r.y >= outer.y && r.x + r.z <= outer.x + outer.z && r.y + r.w <= outer.y + outer.w;
        };
        for (glm::ivec4 r : added) {
            const glm::ivec4 padded(r.x - 1, r.y - 1, r.z + 2, r.w + 2);
            if (part) {
                EXPECT_TRUE(covers(*part, padded)) << "the changed part holds the mask and its padding";
            }
            EXPECT_TRUE(covers(sampled, padded)) << "the sampled part holds it too";
            EXPECT_EQ(PixelAt(atlas.texture(), r.x, r.y), 9);
        }
        if (part) {
            EXPECT_LT(part->z * part->w, 64 * 16 / 2) << "far less than the whole atlas";
        }
        DestroyTexture(atlas.texture());
    }
}
