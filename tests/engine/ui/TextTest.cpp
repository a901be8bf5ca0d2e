/*
 * Checks text from the layout function up to the drawn quads. The TextLayout tests call LayoutText
 * or MeasureText directly and look at line counts, fit, chosen size and glyph bounds. The UiText
 * tests put a Text component on a canvas and look at its buffers and quads after BuildQuads.
 * Expected widths are measured from the loaded font, so the cases do not hold font metrics as
 * fixed numbers.
 */
#include <algorithm>

#include "UiTestSupport.h"
#include "engine/render/font/TextLayout.h"

namespace engine::testing {

namespace {

// Starts inside out, so the first glyph replaces both corners. With no glyphs it stays that way,
// and min is greater than max.
struct Bounds {
    Vec2 min{1e9f}, max{-1e9f};
};
Bounds BoundsOf(const std::vector<GlyphQuad>& glyphs) {
    Bounds b;
    for (auto& g : glyphs) {
        b.min = glm::min(b.min, g.min);
        b.max = glm::max(b.max, g.max);
    }
    return b;
}

TextSettings Settings(float size, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true) {
    TextSettings s;
    s.fontSize = size;
    s.anchor = anchor;
    s.wrap = wrap;
    return s;
}

}  // namespace

TEST(TextLayout, FontsLoad) {
    ASSERT_TRUE(Font::Get(FontStyle::Regular).loaded());
    ASSERT_TRUE(Font::Get(FontStyle::Bold).loaded());
    EXPECT_GT(Font::Get(FontStyle::Regular).GetGlyph('A').advance, 0);
}

TEST(TextLayout, LineBreaks) {
    std::vector<GlyphQuad> out;
    // A limit of 1e9 rules out wrapping, so these are the natural widths. The cases then set the
    // box one unit above or below them to land just on either side of a break.
    float two = MeasureText("ONE TWO", Settings(40), 1e9f).x;
    float three = MeasureText("ONE TWO THREE", Settings(40), 1e9f).x;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        int lines;
    } cases[] = {
        {"ONE TWO THREE", three + 1, true, 1},
        {"ONE TWO THREE", two + 1, true, 2},    // breaks at the last space that fits
        {"ONE TWO THREE", two - 1, true, 3},
        {"ONE\nTWO", 1000, true, 2},            // a newline always breaks
        {"ONE TWO THREE", two - 1, false, 1},   // no wrapping: runs past the box
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 200, true, 0},  // a long word breaks inside (count checked below)
        {"", 100, true, 0},
    };
    for (auto& c : cases) {
        TextLayoutInfo info = LayoutText(c.text, Settings(40, TextAnchor::UpperLeft, c.wrap), {c.width, 1000}, out);
        // Picks out the alphabet, with 26 letters against 13 in the longest other text. Where it
        // breaks depends on the font, so its lines value of 0 is not compared. The empty text does
        // go to the other branch and must give 0 lines.
        if (std::string_view(c.text).size() > 20) {
            EXPECT_GT(info.lineCount, 2) << c.text;
            EXPECT_LE(BoundsOf(out).max.x, c.width + 0.01f) << "glyphs stay inside the box";
        } else {
            EXPECT_EQ(info.lineCount, c.lines) << c.text << " in " << c.width;
        }
        // The box is 1000 high, so height does not decide the result. Wrapped text fits in these
        // cases, and unwrapped text fits if the box is wider than the whole line.
        EXPECT_EQ(info.fits, c.wrap || c.width > three) << c.text << " in " << c.width;
    }
    // Trailing spaces take no room, and a space at a break is dropped.
    EXPECT_FLOAT_EQ(MeasureText("ONE TWO   ", Settings(40), 1e9f).x, two);
}

TEST(TextLayout, NineAlignments) {
    std::vector<GlyphQuad> out;
    Vec2 box{800, 600};
    for (int a = 0; a < 9; ++a) {
        auto anchor = TextAnchor(a);
        TextLayoutInfo info = LayoutText("Hello there\nworld", Settings(60, anchor), box, out);
        Bounds b = BoundsOf(out);
        // The anchors count along the rows from the top left: 5 gives column 2 and row 1, the
        // middle right. Since y grows upward, row 0 belongs at box.y.
        int column = a % 3, row = a / 3;
        float slack = 12;  // side bearings and the space above capitals
        float expectedX = column == 0 ? 0 : column == 1 ? box.x / 2 : box.x;
        float actualX = column == 0 ? b.min.x : column == 1 ? (b.min.x + b.max.x) / 2 : b.max.x;
        EXPECT_NEAR(actualX, expectedX, slack) << a;
        // The lines' own box (ascent of the first to descent of the last) is placed.
        float top = row == 0 ? box.y : row == 1 ? (box.y + info.extent.y) / 2 : info.extent.y;
        EXPECT_LE(b.max.y, top + 0.01f) << a;
        EXPECT_GE(b.min.y, top - info.extent.y - 0.01f) << a;
        // The two checks above would accept glyphs sitting too low in a tall line box. This one
        // keeps the highest glyph within 21 units of the top.
        EXPECT_NEAR(b.max.y, top, 60 * 0.35f) << a;
    }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    std::vector<GlyphQuad> out;
    TextSettings s = Settings(40, TextAnchor::MiddleCenter);
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 120;
    // The three cases end at the upper limit, between the limits and at the lower limit. In the
    // last the text is still too big at size 10, so the size stops there and fits is false.
    struct Case { const char* text; Vec2 box; bool atMax, atMin, fits; } cases[] = {
        {"Hi", {1000, 1000}, true, false, true},
        {"A rather long sentence that needs to wrap over several lines", {400, 200}, false, false, true},
        {"Impossible", {5, 5}, false, true, false},
    };
    for (auto& c : cases) {
        TextLayoutInfo info = LayoutText(c.text, s, c.box, out);
        EXPECT_EQ(info.fontSize == 120, c.atMax) << c.text;
        EXPECT_EQ(info.fontSize == 10, c.atMin) << c.text;
        EXPECT_EQ(info.fits, c.fits) << c.text;
        if (!c.atMax && !c.atMin) {
            // A copy, so that turning best fit off does not reach the next case. Laying out one
            // size larger without best fit must fail, which shows that the chosen size was the
            // largest.
            TextSettings bigger = s;
            bigger.bestFit = false;
            bigger.fontSize = info.fontSize + 1;
            EXPECT_FALSE(LayoutText(c.text, bigger, c.box, out).fits) << "one size up no longer fits";
        }
    }
}

using UiText = UiTest;

TEST_F(UiText, ChangingDigitsReuseBuffers) {
    Canvas* canvas = MakeCanvas("Canvas");
    SceneObject* o = CreateObject("Score", &canvas->transform());
    EnsureRectTransform(*o).Place({0.5f, 0.5f}, {600, 200});
    auto* text = o->AddComponent<Text>();
    // Six digits come first to give the buffers their largest content. The values in the loop have
    // at most five, so they need no more room.
    text->SetText(888888);
    ui->BuildQuads();
    const GlyphQuad* glyphs = text->glyphs().data();
    const char* chars = text->text().data();
    // The last multiple of 7 below 100000 is 7 * 14285 = 99995, the text expected afterwards.
    for (int v = 0; v < 100000; v += 7) {
        text->SetText(v);
        ui->BuildQuads();
    }
    EXPECT_EQ(text->text(), "99995");
    // An unchanged address shows that the loop did not leave the glyphs in a new allocation.
    EXPECT_EQ(text->glyphs().data(), glyphs) << "glyph buffer reused";
    EXPECT_EQ(text->text().data(), chars) << "text buffer reused";
    EXPECT_EQ(text->glyphs().size(), 5u);
}

TEST_F(UiText, EffectsDrawExtraCopiesBehind) {
    Canvas* canvas = MakeCanvas("Canvas");
    SceneObject* o = CreateObject("Label", &canvas->transform());
    EnsureRectTransform(*o).Place({0.5f, 0.5f}, {600, 200});
    auto* text = o->AddComponent<Text>();
    text->SetText("AB");
    text->color = Colors::Red;
    // The copies include the text itself: a shadow adds one and an outline four. Two letters with
    // an outline make 2 * 5 = 10 quads.
    struct Case { TextEffect effect; size_t copies; } cases[] = {
        {TextEffect::None, 1}, {TextEffect::Shadow, 2}, {TextEffect::Outline, 5}};
    for (auto [effect, copies] : cases) {
        text->effect = effect;
        const auto& quads = ui->BuildQuads();
        ASSERT_EQ(quads.size(), 2 * copies) << int(effect);
        // Later quads are drawn on top, so an effect copy in last place would cover the letters.
        EXPECT_EQ(quads.back().color, Colors::Red) << "the text itself is drawn last";
    }
}

}  // namespace engine::testing
