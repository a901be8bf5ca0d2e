#pragma once
// A text: DejaVu Sans (regular or bold) laid out in its rectangle, with alignment,
// wrapping, best fit, line spacing and an outline or drop shadow. Layout runs again
// only when the text or a setting changes; text that changes every frame (a score,
// a timer) reuses its buffers, so digits cost no allocation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextEffect { None, Outline, Shadow };

class Text final : public Graphic {
public:
    Text();
    FontStyle fontStyle = FontStyle::Regular;
    // Em height, canvas units.
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines at the rect's width; otherwise they run past it.
    bool wrap = true;
    // Pick the largest size in minSize..maxSize that fits the rect.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // 1 = the font's line height.
    float lineSpacing = 1;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.5f};
    // Offset of the shadow (or thickness of the outline), canvas units.
    Vec2 effectDistance{2, -2};

    const std::string& text() const { return text_; }
    // Replaces the text; nothing is redone when it is unchanged.
    void SetText(std::string_view text);
    // Shows a whole number without allocating.
    void SetText(long long value);
    void SetText(int value) { SetText(static_cast<long long>(value)); }
    void SetText(const char* text) { SetText(std::string_view(text)); }
    void SetText(const std::string& text) { SetText(std::string_view(text)); }

    // The layout for the current text and rect (laid out now if stale).
    const TextLayoutInfo& layout();
    const std::vector<GlyphQuad>& glyphs() { layout(); return glyphs_; }
    // Width and height the text needs at fontSize on one line per paragraph.
    Vec2 preferredSize() const;

    void Populate(const GraphicContext& context, std::vector<ScreenQuad>& out) override;
    bool DrawsAsLastPopulated() const override { return populated_ && Current() == drawn_; }

private:
    // Everything Populate reads from the text; `edits` counts the text's changes.
    struct Look {
        Color color, tint;
        float visibility;
        uint64_t edits;
        FontStyle fontStyle;
        float fontSize;
        TextAnchor alignment;
        bool wrap, bestFit;
        int minSize, maxSize;
        float lineSpacing;
        TextEffect effect;
        Color effectColor;
        Vec2 effectDistance;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;

    // The layout inside a box of this size (the rect's).
    const TextLayoutInfo& LayoutIn(Vec2 box);

    std::string text_;
    std::vector<GlyphQuad> glyphs_;
    TextLayoutInfo info_;
    // The inputs of the last layout; a change in any of them lays out again.
    TextSettings laidSettings_;
    Vec2 laidBox_{-1};
    bool dirty_ = true;
    uint64_t edits_ = 0;
    Look drawn_{};  // at the last Populate
    bool populated_ = false;
};

}  // namespace engine
