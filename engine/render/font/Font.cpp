/*
 * Loads a TrueType font through stb_truetype and turns its glyphs into masks in the shared atlas
 * as they are first asked for. GetGlyph caches what Bake makes, and Kerning remembers ASCII pairs.
 * All measures are font units times scale_, so they are in pixels at kBakeSize. When loading fails
 * info_ stays null, and Bake then returns a default Glyph.
 */
#include "engine/render/font/Font.h"

#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/render/font/Atlas.h"
#include "engine/render/font/FontFile.h"

namespace engine {

std::string Font::FilePath(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Font& Font::Get(FontStyle style) {
    // Each read on its first use: a scene without bold text never loads the bold font.
    if (style == FontStyle::Bold) {
        static Font bold(FilePath(FontStyle::Bold));
        return bold;
    }
    static Font regular(FilePath(FontStyle::Regular));
    return regular;
}

Font::Font(const std::string& path) {
    // Kept as a member because stb_truetype reads from the file's bytes on every later call and
    // does not copy them.
    file_ = std::make_unique<FontFile>(path);
    if (!file_->opened()) {
        LogError("font: cannot read {}; text in this font draws nothing", path);
        return;
    }
    auto info = std::make_unique<stbtt_fontinfo>();
    const unsigned char* data = file_->data();
    if (file_->size() == 0 || !stbtt_InitFont(info.get(), data, stbtt_GetFontOffsetForIndex(data, 0))) {
        LogError("font: {} is not a TrueType font; text in this font draws nothing", path);
        return;
    }
    // Set only after stbtt_InitFont succeeds, so a non-null info_ means a usable font.
    info_ = std::move(info);
    scale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), kBakeSize);
    int a, d, g;
    stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
    ascent_ = a * scale_;
    descent_ = d * scale_;
    lineGap_ = g * scale_;
    // Kerning may come from either a kern table or a GPOS table; gpos is zero when the font has
    // none.
    hasKerning_ = stbtt_GetKerningTableLength(info_.get()) > 0 || info_->gpos;
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(uint32_t codepoint) {
    if (codepoint < 128) {
        if (!asciiBaked_[codepoint]) {
            ascii_[codepoint] = Bake(codepoint);
            asciiBaked_[codepoint] = true;
        }
        return ascii_[codepoint];
    }
    auto it = others_.find(codepoint);
    if (it != others_.end()) return it->second;
    return others_.emplace(codepoint, Bake(codepoint)).first->second;
}

Glyph Font::Bake(uint32_t codepoint) {
    Glyph g;
    if (!info_) return g;
    int index = stbtt_FindGlyphIndex(info_.get(), int(codepoint));
    // Characters the font lacks borrow the '?' glyph. Excluding '?' itself stops endless recursion
    // when the font lacks that too; control codes below 32 carry on with glyph 0.
    if (index == 0 && codepoint != '?' && codepoint >= 32) return GetGlyph('?');
    g.glyphIndex = index;
    g.ascii = codepoint < 128 ? uint8_t(codepoint) : 0;
    int advance, bearing;
    stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
    g.advance = advance * scale_;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(info_.get(), index, scale_, scale_, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // Glyphs without ink, such as the space, return here with their advance already set, so they
    // still take up width.
    if (w <= 0 || h <= 0 || stbtt_IsGlyphEmpty(info_.get(), index)) return g;
    scratch_.assign(size_t(w) * h, 0);
    stbtt_MakeGlyphBitmap(info_.get(), scratch_.data(), w, h, w, scale_, scale_, index);
    // stb writes rows from the top; the atlas keeps them from the bottom.
    auto rect = SharedAtlas().AddAlpha(w, h, scratch_.data() + size_t(h - 1) * w, -w);
    // With the atlas full the glyph keeps its advance but has no rectangle.
    if (!rect) return g;
    // In stb's box y points down and y1 is the bottom edge: a descender with y1 = 3 gives an
    // offset of -3, below the baseline.
    g.offset = {float(x0), float(-y1)};
    g.size = {float(w), float(h)};
    g.atlasRect = *rect;
    return g;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (!hasKerning_ || !left.glyphIndex || !right.glyphIndex) return 0;
    if (left.ascii && right.ascii) {
        // NaN marks a pair not looked up yet, since 0 is a valid kerning. 'A' (65) before 'V' (86)
        // is entry 65 * 128 + 86 = 8406.
        if (asciiKerning_.empty()) asciiKerning_.assign(128 * 128, std::nanf(""));
        float& k = asciiKerning_[left.ascii * 128 + right.ascii];
        if (std::isnan(k)) k = LookUpKerning(left, right);
        return k;
    }
    return LookUpKerning(left, right);
}

float Font::LookUpKerning(const Glyph& left, const Glyph& right) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), left.glyphIndex, right.glyphIndex) * scale_;
}

}  // namespace engine
