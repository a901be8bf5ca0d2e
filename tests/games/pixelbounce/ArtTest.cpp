// Virid Iviziz's pixel sheet: several pieces of pixel art in one texture, each read
// texel for texel as from a texture of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "games/pixelbounce/Art.h"

namespace games::pixelbounce {
namespace {

using engine::Color;

const Color kRed = engine::Rgb255(255, 0, 0), kGreen = engine::Rgb255(0, 255, 0), kBlue = engine::Rgb255(0, 0, 255);

// The sheet's texel at (x, y) from the bottom left, wrapping as the texture repeats.
Color SheetTexel(const engine::detail::TextureData& t, int x, int y) {
    x = (x % t.width + t.width) % t.width;
    y = (y % t.height + t.height) % t.height;
    const uint8_t* p = &t.pixels[(size_t(y) * size_t(t.width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Two parts of different sizes and inks, the second with a ragged row.
struct TwoParts {
    static constexpr const char* kFirst[] = {"RG.", "..R"};  // 3 x 2, top row first
    static constexpr const char* kSecond[] = {"B", "BB", ".B"};  // 2 x 3
    const Ink firstInks[2] = {{'R', kRed}, {'G', kGreen}};
    const Ink secondInks[1] = {{'B', kBlue}};
    std::vector<engine::SpriteRef> sprites;
    TwoParts() {
        const PixelPart parts[] = {{"first", kFirst, firstInks}, {"second", kSecond, secondInks}};
        sprites = PixelSheet("test.sheet", parts, 8);
    }
};

TEST(PixelSheet, EachPartReadsItsGridAndWrapsAtItsEdgesAsItsOwnTextureWould) {
    TwoParts sheet;
    ASSERT_EQ(sheet.sprites.size(), 2u);
    EXPECT_EQ(sheet.sprites[0]->name, "test.sheet.first");
    EXPECT_EQ(sheet.sprites[1]->name, "test.sheet.second");
    EXPECT_EQ(sheet.sprites[0]->texture, sheet.sprites[1]->texture) << "one texture, so one draw call";
    const engine::detail::TextureData* t = engine::detail::FindTexture(sheet.sprites[0]->texture);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->smooth) << "hard pixels";

    struct Case {
        int part;
        const char* const* rows;
        int width, height;
        const Ink* inks;
        size_t inkCount;
    };
    const Case cases[] = {{0, TwoParts::kFirst, 3, 2, sheet.firstInks, 2}, {1, TwoParts::kSecond, 2, 3, sheet.secondInks, 1}};
    for (const Case& c : cases) {
        const engine::Sprite& s = *sheet.sprites[size_t(c.part)];
        EXPECT_EQ(s.rect.z, float(c.width));
        EXPECT_EQ(s.rect.w, float(c.height));
        EXPECT_EQ(s.pixelsPerUnit, 8);
        // The part and its one-texel border: texel (x, y) of the part, x and y from -1
        // to its size, reads as its own texture's repeat wrap reads it.
        for (int y = -1; y <= c.height; ++y)
            for (int x = -1; x <= c.width; ++x) {
                int gx = (x + c.width) % c.width, gy = (y + c.height) % c.height;
                std::string_view row = c.rows[c.height - 1 - gy];
                Color want = engine::Colors::Clear;
                for (size_t i = 0; i < c.inkCount; ++i)
                    if (gx < int(row.size()) && row[size_t(gx)] == c.inks[i].key) want = c.inks[i].color;
                Color got = SheetTexel(*t, int(s.rect.x) + x, int(s.rect.y) + y);
                EXPECT_EQ(got, want) << "part " << c.part << " texel (" << x << ", " << y << ")";
            }
    }
}

TEST(PixelSheet, TheFirstPartsCoordinatesAreItsOwnScaledByPowersOfTwo) {
    TwoParts sheet;
    engine::Vec4 uv = sheet.sprites[0]->UvRect();
    EXPECT_EQ(uv.x, 0);
    EXPECT_EQ(uv.y, 0);
    for (float extent : {uv.z, uv.w}) {
        int exponent = 0;
        EXPECT_EQ(std::frexp(extent, &exponent), 0.5f) << extent << " is a power of two";
    }
}

TEST(PixelSheet, TheTextureLivesUntilTheLastPartGoes) {
    engine::TextureId id = 0;
    {
        TwoParts sheet;
        id = sheet.sprites[0]->texture;
        sheet.sprites.erase(sheet.sprites.begin());
        EXPECT_NE(engine::detail::FindTexture(id), nullptr) << "the second part still draws from it";
    }
    EXPECT_EQ(engine::detail::FindTexture(id), nullptr);
}

}  // namespace
}  // namespace games::pixelbounce
