/*
 * Draws text as textured quads in the object's plane. Bounds, size and drawing all go through one
 * lazy layout, which measures the text, lays it out in a box of exactly that size and stores the
 * offset that brings the anchor to the origin. The quads stay in local space until they are drawn,
 * so moving the object needs no new layout.
 */
#include "engine/render/font/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/font/Atlas.h"

namespace engine {

TextMesh::TextMesh() : Renderer(detail::DefaultSpriteMaterial()) {}

void TextMesh::Layout() const {
    if (laidOut_ == text && laidOutSize_ == characterSize && laidOutAnchor_ == int(anchor)) return;
    laidOut_ = text;
    laidOutSize_ = characterSize;
    laidOutAnchor_ = int(anchor);
    TextSettings s;
    s.style = style;
    s.fontSize = characterSize;
    s.wrap = false;
    s.lineSpacing = lineSpacing;
    s.anchor = TextAnchor::LowerLeft;
    // MeasureText always wraps, so the huge width leaves newlines as the only line breaks.
    extent_ = MeasureText(text, s, 1e9f);
    LayoutText(text, s, extent_, glyphs_);
    // The anchor's point of the text's box goes to the origin.
    int a = int(anchor);
    float fx = (a % 3) * 0.5f;        // left, centre, right
    float fy = 1.0f - (a / 3) * 0.5f;  // upper, middle, lower
    // MiddleRight is 5, giving fx = 1 and fy = 0.5, so text 4 wide and 2 high shifts by (-4, -1).
    offset_ = -Vec2(extent_.x * fx, extent_.y * fy);
}

Vec2 TextMesh::LocalSize() const {
    Layout();
    return extent_;
}

Bounds TextMesh::bounds() const {
    Layout();
    const Mat4& model = transform().localToWorldMatrix();
    Vec3 lo(offset_, 0), hi(offset_ + extent_, 0);
    // All four corners are transformed, since under rotation two opposite ones would not span the
    // box.
    Bounds b(Vec3(model * Vec4(lo, 1)), Vec3(0));
    b.Encapsulate(Vec3(model * Vec4(hi.x, lo.y, 0, 1)));
    b.Encapsulate(Vec3(model * Vec4(lo.x, hi.y, 0, 1)));
    b.Encapsulate(Vec3(model * Vec4(hi, 1)));
    return b;
}

void TextMesh::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    Layout();
    if (glyphs_.empty()) return;
    TextureAtlas& atlas = SharedAtlas();
    atlas.Flush();  // glyphs this layout added go up before the draw
    const Material& m = DrawMaterial(0);
    const Mat4& model = transform().localToWorldMatrix();
    Vec2 inv = atlas.InverseSize();
    Color c = color * detail::MaterialTint(m);
    // The whole text sorts by the depth of its centre, wherever the anchor lies.
    Vec3 centre = Vec3(model * Vec4(offset_ + extent_ * 0.5f, 0, 1));
    list.BeginDynamic(m, atlas.texture(), sortingOrder, detail::ViewDepth(view, centre), serial());
    for (const GlyphQuad& g : glyphs_) {
        Vec2 lo = offset_ + g.min, hi = offset_ + g.max;
        auto world = [&](float x, float y) { return Vec3(model * Vec4(x, y, 0, 1)); };
        Vec2 uvLo = Vec2(g.atlasRect.x, g.atlasRect.y) * inv;
        Vec2 uvHi = Vec2(g.atlasRect.x + g.atlasRect.z, g.atlasRect.y + g.atlasRect.w) * inv;
        list.AddQuad(world(lo.x, lo.y), world(hi.x, lo.y), world(hi.x, hi.y), world(lo.x, hi.y), c, uvLo,
                     {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y});
    }
}

}  // namespace engine
