/*
 * Turns UTF-8 text into positioned quads in stages: decode to code points with their glyphs, split
 * into lines at a scale, measure, then walk the lines placing glyphs. Best fit repeats the split
 * and measurement at trial sizes, and a last one at the chosen size must follow, because placement
 * reads the lines that the latest measurement left. Items and lines live in a per-thread buffer
 * that the next call overwrites.
 */
#include "engine/render/font/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

struct Item {
    uint32_t codepoint;
    const Glyph* glyph;
};
struct Line {
    // A half-open range of items: end is the space or newline that broke the line, or the next
    // line's first item when a word was split.
    int begin, end;
    float width;
};
// Reused by every layout on a thread, so laying out allocates nothing once grown.
struct Scratch {
    // Room for a paragraph at once, rather than growing in steps with the first texts.
    Scratch() {
        items.reserve(256);
        lines.reserve(16);
    }
    std::vector<Item> items;
    std::vector<Line> lines;
};
Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// Tolerance in box units, so rounding does not reject text exactly as large as its box.
constexpr float kSlack = 1e-3f;

// UTF-8 to code points; a malformed byte reads as U+FFFD (drawn as '?').
void Decode(std::string_view s, Font& font, std::vector<Item>& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        auto c = uint8_t(s[i]);
        uint32_t cp = 0xFFFD;
        // The lead byte tells how many continuation bytes follow: 0xC3 >> 5 is 6, so one does; -1
        // marks a byte that cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) {
            ++i;
        } else {
            // The lead byte's payload comes first and each continuation byte adds six bits: C3 A9
            // gives 3, then 3 << 6 | 0x29 = 0xE9.
            cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
            bool ok = true;
            for (int k = 1; k <= extra; ++k) {
                auto cc = uint8_t(s[i + k]);
                if ((cc >> 6) != 2) ok = false;
                cp = (cp << 6) | (cc & 0x3F);
            }
            // After a bad sequence only the lead byte is skipped, so the bytes behind it are
            // decoded afresh.
            i += ok ? extra + 1 : 1;
            if (!ok) cp = 0xFFFD;
        }
        if (cp == '\r') continue;
        // Newline and tab borrow the space's glyph but keep their code points, so a tab is as wide
        // as a space yet is no place to break.
        out.push_back({cp, &font.GetGlyph(cp == '\n' || cp == '\t' ? ' ' : cp)});
    }
}

// Kerning is charged to the right-hand glyph of a pair and left out at a line's start, so an
// advance depends on where its line begins.
float Advance(const std::vector<Item>& items, int i, int lineBegin, Font& font, float scale) {
    float a = items[i].glyph->advance;
    if (i > lineBegin) a += font.Kerning(*items[i - 1].glyph, *items[i].glyph);
    return a * scale;
}

// Splits items into lines at `scale` (box units per bake pixel); returns the widest.
float BreakLines(const std::vector<Item>& items, Font& font, float scale, bool wrap, float width,
                 std::vector<Line>& lines) {
    lines.clear();
    int n = int(items.size());
    int begin = 0, lastSpace = -1;
    float x = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t cp = items[i].codepoint;
        if (cp == '\n') {
            lines.push_back({begin, i, 0});
            begin = i + 1;
            x = 0;
            lastSpace = -1;
            continue;
        }
        float adv = Advance(items, i, begin, font, scale);
        // A space never starts a new line, and i > begin keeps at least one item on each wrapped
        // line, however narrow the box.
        if (wrap && cp != ' ' && i > begin && x + adv > width + kSlack) {
            if (lastSpace >= begin) {
                lines.push_back({begin, lastSpace, 0});
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i, 0});
                begin = i;
            }
            lastSpace = -1;
            x = 0;
            // The carried-over items are measured again from the new start. If the d of "ab cd"
            // overflows, begin becomes 3 and x restarts as the width of c alone.
            for (int k = begin; k < i; ++k) x += Advance(items, k, begin, font, scale);
            adv = Advance(items, i, begin, font, scale);
        }
        if (cp == ' ') lastSpace = i;
        x += adv;
    }
    // Runs for empty text and after a final newline too, so there is at least one line; "a\n"
    // gives two.
    lines.push_back({begin, n, 0});
    float widest = 0;
    for (Line& line : lines) {
        int end = line.end;
        while (end > line.begin && items[end - 1].codepoint == ' ') --end;  // trailing blanks take no room
        float w = 0;
        for (int k = line.begin; k < end; ++k) w += Advance(items, k, line.begin, font, scale);
        line.width = w;
        widest = std::max(widest, w);
    }
    return widest;
}

struct Measure {
    float width, height, lineHeight, scale;
};

Measure MeasureAt(const std::vector<Item>& items, Font& font, float size, float lineSpacing, bool wrap, float width,
                  std::vector<Line>& lines) {
    float scale = size / Font::kBakeSize;
    float widest = BreakLines(items, font, scale, wrap, width, lines);
    float lineHeight = font.lineHeight() * scale * lineSpacing;
    // Line spacing counts only between baselines: three lines with a line height of 12 and glyphs
    // spanning 10 need 2 * 12 + 10 = 34.
    float height = items.empty() ? 0 : (int(lines.size()) - 1) * lineHeight + (font.ascent() - font.descent()) * scale;
    return {widest, height, lineHeight, scale};
}

bool Fits(const Measure& m, Vec2 box) { return m.width <= box.x + kSlack && m.height <= box.y + kSlack; }

}  // namespace

TextLayoutInfo LayoutText(std::string_view utf8, const TextSettings& settings, Vec2 box, std::vector<GlyphQuad>& out) {
    out.clear();
    Font& font = Font::Get(settings.style);
    Scratch& s = scratch();
    Decode(utf8, font, s.items);

    float size = settings.fontSize;
    Measure m{};
    if (settings.bestFit) {
        // Accepts the two limits in either order and keeps the size at 1 or more.
        int lo = std::max(1, std::min(settings.minSize, settings.maxSize)), hi = std::max(settings.minSize, settings.maxSize);
        int best = lo;
        // Taller sizes never fit where a smaller one does not, so halve the range.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(MeasureAt(s.items, font, float(mid), settings.lineSpacing, settings.wrap, box.x, s.lines), box)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = float(best);
    }
    m = MeasureAt(s.items, font, size, settings.lineSpacing, settings.wrap, box.x, s.lines);

    TextLayoutInfo info;
    info.fontSize = size;
    info.lineCount = s.items.empty() ? 0 : int(s.lines.size());
    info.extent = {m.width, m.height};
    info.fits = Fits(m, box);
    if (s.items.empty()) return info;

    int column = int(settings.anchor) % 3, row = int(settings.anchor) / 3;
    // For a box 100 high and text 40 high, the top lies at 100, 70 or 40.
    float top = row == 0 ? box.y : row == 1 ? (box.y + m.height) * 0.5f : m.height;
    float baseline = top - font.ascent() * m.scale;
    for (const Line& line : s.lines) {
        // A line wider than the box gets a negative start when centred or right-aligned, so it
        // overflows on both sides or on the left.
        float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        for (int k = line.begin; k < line.end; ++k) {
            float adv = Advance(s.items, k, line.begin, font, m.scale);
            const Glyph& g = *s.items[k].glyph;
            if (g.size.x > 0) {
                // Kerning moves this glyph; its own advance moves the pen after it.
                float kern = adv - g.advance * m.scale;
                Vec2 min{x + kern + g.offset.x * m.scale, baseline + g.offset.y * m.scale};
                out.push_back({min, min + g.size * m.scale, g.atlasRect});
            }
            x += adv;
        }
        baseline -= m.lineHeight;
    }
    return info;
}

// Wraps at wrapWidth whatever settings.wrap says, and uses fontSize even when bestFit is set.
Vec2 MeasureText(std::string_view utf8, const TextSettings& settings, float wrapWidth) {
    Font& font = Font::Get(settings.style);
    Scratch& s = scratch();
    Decode(utf8, font, s.items);
    Measure m = MeasureAt(s.items, font, settings.fontSize, settings.lineSpacing, true, wrapWidth, s.lines);
    return {m.width, m.height};
}

}  // namespace engine
