#pragma once
// Fonts: DejaVu Sans (regular and bold) read with stb_truetype, glyphs rendered once
// at a fixed bake size into the shared atlas (Atlas.h) on first use and scaled when
// drawn. Used by UI text and by text drawn in the world.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct stbtt_fontinfo;

namespace engine {

class FontFile;

enum class FontStyle { Regular, Bold };

struct Glyph {
    // Pen advance, in bake pixels.
    float advance = 0;
    // Bottom-left of the bitmap relative to the pen on the baseline, bake pixels (y up).
    Vec2 offset{0};
    // Bitmap size in bake pixels (0 for blanks such as the space).
    Vec2 size{0};
    // Where the bitmap sits in the shared atlas, pixels (x, y, w, h).
    glm::ivec4 atlasRect{0};
    int glyphIndex = 0;
    // The code point, for glyphs of ASCII characters (else 0).
    uint8_t ascii = 0;
};

class Font {
public:
    // The font for a style, loaded on first use. A missing font file is logged once
    // and gives a font whose glyphs are all blank.
    static Font& Get(FontStyle style);
    // Where the font files are read from (DejaVu in /usr/share/fonts by default).
    static std::string FilePath(FontStyle style);

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return info_ != nullptr; }
    // Glyph bitmaps are rendered at this height in pixels (an em of this many pixels).
    static constexpr float kBakeSize = 64;
    // Above the baseline (positive) and below it (negative), bake pixels.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    // Baseline to baseline, bake pixels.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph of a code point (a '?' stands in for missing ones); rendered into the
    // atlas on first use.
    const Glyph& GetGlyph(uint32_t codepoint);
    // Extra advance between two glyphs, bake pixels.
    float Kerning(const Glyph& left, const Glyph& right) const;

private:
    Glyph Bake(uint32_t codepoint);

    std::unique_ptr<FontFile> file_;  // read in place by info_
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    bool hasKerning_ = false;
    std::array<Glyph, 128> ascii_{};
    std::array<bool, 128> asciiBaked_{};
    std::unordered_map<uint32_t, Glyph> others_;
    std::vector<unsigned char> scratch_;
    // Kerning between ASCII glyphs, looked up once per pair (NaN until then): the
    // font's tables are slow to search and layout asks for every pair many times.
    mutable std::vector<float> asciiKerning_;
    float LookUpKerning(const Glyph& left, const Glyph& right) const;
};

}  // namespace engine
