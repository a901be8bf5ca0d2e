#pragma once
// Lays text out in a box: line breaks (at spaces, or inside a word longer than a
// line), nine alignments, line spacing and best fit. Output is one quad per visible
// glyph in the box's units, the box running from (0, 0) at its bottom left to
// (width, height), y up. Layout allocates nothing once its buffers have grown.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/font/Font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
    FontStyle style = FontStyle::Regular;
    // Em height in box units (canvas units for UI text).
    float fontSize = 40;
    TextAnchor anchor = TextAnchor::UpperLeft;
    // Break lines that would run past the box's width; otherwise they overflow.
    bool wrap = true;
    // 1 = the font's own line height.
    float lineSpacing = 1;
    // Use the largest whole size in minSize..maxSize at which the text fits the box
    // (fontSize is then ignored); minSize when none fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
};

struct GlyphQuad {
    Vec2 min{0}, max{0};
    // The glyph's pixels in the shared atlas (x, y, w, h).
    glm::ivec4 atlasRect{0};
};

struct TextLayoutInfo {
    // The size used (differs from fontSize with best fit).
    float fontSize = 0;
    int lineCount = 0;
    // Width of the widest line and height of all lines, box units.
    Vec2 extent{0};
    // The text fits the box at that size.
    bool fits = true;
};

// Lays out utf8 text in a box of the given size; glyph quads replace `out`'s contents.
TextLayoutInfo LayoutText(std::string_view utf8, const TextSettings& settings, Vec2 box, std::vector<GlyphQuad>& out);
// The width and height the text needs at settings.fontSize, breaking lines only
// when wider than wrapWidth (pass a huge value for none).
Vec2 MeasureText(std::string_view utf8, const TextSettings& settings, float wrapWidth);

}  // namespace engine
