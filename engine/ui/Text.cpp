/*
 * Lays text out into glyph quads on demand and appends them, with shadow or outline copies, to the
 * list of screen quads. Layout is cached against the text, the settings and the box size, and
 * Populate records a Look so that DrawsAsLastPopulated can tell whether the drawn result is still
 * current.
 */
#include "engine/ui/Text.h"

#include <charconv>

namespace engine {

// Room for a short label from the start: a score counting up would otherwise grow its
// glyph list a step at a time as it gets longer, and a label first shown in play
// would allocate then.
Text::Text() {
    constexpr size_t kShortText = 16;
    glyphs_.reserve(kShortText);
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    dirty_ = true;
    // Separate from dirty_, which any layout clears: after a layout() between two draws, the
    // higher count still shows that the text differs from what was drawn.
    ++edits_;
}

void Text::SetText(long long value) {
    // The longest value, -9223372036854775808, has 20 characters, so the conversion always fits.
    // to_chars writes no terminator, hence the length taken from result.ptr.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetText(std::string_view(buffer, size_t(result.ptr - buffer)));
}

const TextLayoutInfo& Text::layout() { return LayoutIn(rectTransform().size()); }

const TextLayoutInfo& Text::LayoutIn(Vec2 box) {
    TextSettings s;
    s.style = fontStyle;
    s.fontSize = fontSize;
    s.anchor = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    bool same = s.style == laidSettings_.style && s.fontSize == laidSettings_.fontSize &&
                s.anchor == laidSettings_.anchor && s.wrap == laidSettings_.wrap &&
                s.lineSpacing == laidSettings_.lineSpacing && s.bestFit == laidSettings_.bestFit &&
                s.minSize == laidSettings_.minSize && s.maxSize == laidSettings_.maxSize && box == laidBox_;
    if (dirty_ || !same) {
        info_ = LayoutText(text_, s, box, glyphs_);
        laidSettings_ = s;
        laidBox_ = box;
        dirty_ = false;
    }
    return info_;
}

Vec2 Text::preferredSize() const {
    TextSettings s;
    s.style = fontStyle;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    // The huge width keeps lines from wrapping. bestFit is not passed on, so the size is that of
    // fontSize even when the text is drawn with best fit.
    return MeasureText(text_, s, 1e30f);
}

Text::Look Text::Current() const {
    return {color,    tint,     visibility, edits_,      fontStyle, fontSize,    alignment,  wrap,
            bestFit, minSize, maxSize,    lineSpacing, effect,    effectColor, effectDistance};
}

void Text::Populate(const GraphicContext& c, std::vector<ScreenQuad>& out) {
    // Recorded before the early return, so a transparent or empty text also counts as drawn.
    drawn_ = Current();
    populated_ = true;
    Color col = FinalColor(c.alpha);
    if (col.a <= 0 || text_.empty()) return;
    Vec4 r = c.rect;
    LayoutIn({r.z, r.w});
    Vec2 origin{r.x, r.y};  // layout boxes start at the rect's bottom left
    auto emit = [&](Vec2 offset, Color color) {
        for (const GlyphQuad& g : glyphs_) {
            Vec2 uvLo = Vec2(g.atlasRect.x, g.atlasRect.y) * c.atlasInvSize;
            Vec2 uvHi = Vec2(g.atlasRect.x + g.atlasRect.z, g.atlasRect.y + g.atlasRect.w) * c.atlasInvSize;
            AppendQuad(out, c, origin + offset + g.min, origin + offset + g.max, uvLo, uvHi, color, c.atlas);
        }
    };
    if (effect != TextEffect::None) {
        Color ec = effectColor;
        // The effect fades with the text: an effect alpha of 0.5 on text at 0.5 gives 0.25.
        ec.a *= col.a;
        if (effect == TextEffect::Shadow) {
            emit(effectDistance, ec);
        } else {
            // The outline is four copies at the diagonal offsets, so it costs five quads per glyph
            // with the text itself, which is appended last.
            Vec2 d = effectDistance;
            emit({d.x, d.y}, ec);
            emit({-d.x, d.y}, ec);
            emit({d.x, -d.y}, ec);
            emit({-d.x, -d.y}, ec);
        }
    }
    emit({0, 0}, col);
}

}  // namespace engine
