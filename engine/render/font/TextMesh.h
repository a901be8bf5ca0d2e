#pragma once
// Text drawn in the world: a line (or lines) of DejaVu text in the object's XY plane,
// facing -Z like a sprite, in the shared glyph atlas. Sizes are world units.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/font/TextLayout.h"

namespace engine {

class TextMesh final : public Renderer {
public:
    TextMesh();

    std::string text;
    // World units per em.
    float characterSize = 1;
    // Which point of the text sits on the object's origin.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle style = FontStyle::Regular;
    Color color = Colors::White;
    // 1 = the font's own line height.
    float lineSpacing = 1;

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The text's width and height in local units.
    Vec2 LocalSize() const;

private:
    // Lays the text out around the origin by the anchor; reuses its buffers.
    void Layout() const;
    mutable std::vector<GlyphQuad> glyphs_;
    mutable Vec2 offset_{0}, extent_{0};
    mutable std::string laidOut_;
    mutable float laidOutSize_ = -1;
    mutable int laidOutAnchor_ = -1;
};

}  // namespace engine
