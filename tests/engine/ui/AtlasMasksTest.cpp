// White UI sprites move into the atlas as coverage masks, texel for texel with a
// border that repeats the far edges as the texture's own wrap would; the rest stay.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/font/Atlas.h"
#include "engine/ui/AtlasMasks.h"

namespace engine::testing {

namespace {
// A w x h texture whose texel (x, y) has alpha x + 10 y and the given grey level.
TextureId Mask(int w, int h, uint8_t grey = 255, bool smooth = true) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgba.insert(rgba.end(), {grey, grey, grey, uint8_t(x + 10 * y)});
    return CreateTexture(w, h, rgba.data(), smooth);
}
ScreenQuad On(TextureId texture) {
    ScreenQuad q;
    q.texture = texture;
    return q;
}
// The atlas's alpha under a uv, one texel step off it.
int AlphaAt(TextureAtlas& atlas, Vec2 uv, glm::ivec2 step = {0, 0}) {
    const detail::TextureData* t = detail::FindTexture(atlas.texture());
    glm::ivec2 p = glm::ivec2(uv * Vec2(float(t->width), float(t->height))) + step;
    return t->pixels[size_t(p.y) * t->width + size_t(p.x)];
}
}  // namespace

TEST(AtlasMasks, CopiesWhiteSpritesAsMasksWithAWrappedBorder) {
    TextureAtlas atlas(64, 64, 128);
    AtlasMasks masks;
    std::vector<ScreenQuad> quads{On(Mask(4, 3))};
    masks.Remap(quads, atlas);
    ASSERT_EQ(quads[0].texture, atlas.texture());
    Vec2 lo = quads[0].uv[0], hi = quads[0].uv[2];
    EXPECT_EQ(AlphaAt(atlas, lo), 0) << "the bottom-left texel";
    EXPECT_EQ(AlphaAt(atlas, hi, {-1, -1}), 23) << "the top-right texel";
    EXPECT_EQ(AlphaAt(atlas, lo, {-1, 0}), 3) << "left of the left edge: the right edge";
    EXPECT_EQ(AlphaAt(atlas, lo, {0, -1}), 20) << "below the bottom: the top row";
}

TEST(AtlasMasks, OtherSpritesKeepTheirTexture) {
    TextureId changed = Mask(4, 4);
    UpdateTexture(changed, 4, 4, nullptr);
    ScreenQuad tiled = On(Mask(4, 4));
    tiled.uv[2] = {2, 2};
    struct Case { const char* what; ScreenQuad quad; } cases[] = {
        {"coloured", On(Mask(4, 4, 200))},
        {"nearest filtering", On(Mask(4, 4, 255, false))},
        {"larger than a mask may be", On(Mask(AtlasMasks::kLargest + 1, 2))},
        {"pixels changed since creation", On(changed)},
        {"texture coordinates beyond 0..1", tiled},
        {"the built-in white", On(0)},
    };
    for (auto& c : cases) {
        TextureAtlas atlas(256, 256, 256);
        AtlasMasks masks;
        std::vector<ScreenQuad> quads{c.quad};
        masks.Remap(quads, atlas);
        EXPECT_EQ(quads[0].texture, c.quad.texture) << c.what;
        EXPECT_EQ(quads[0].uv[2], c.quad.uv[2]) << c.what;
    }
}

TEST(AtlasMasks, StayWithinTheirShareOfTheAtlas) {
    TextureAtlas atlas(1024, 1024, 1024);
    AtlasMasks masks;
    int fitted = 0, tried = 0;
    for (; tried < 40; ++tried) {
        std::vector<ScreenQuad> quads{On(Mask(126, 126))};  // 128 x 128 with the border
        masks.Remap(quads, atlas);
        fitted += quads[0].texture == atlas.texture();
    }
    EXPECT_EQ(fitted, AtlasMasks::kBudget / (128 * 128)) << "the rest draw from their own textures";
}

}  // namespace engine::testing
