#pragma once
// Something a canvas draws: an image or a text. Its colour is multiplied by the
// selectable tint, its visibility and the canvas groups above it; it catches the
// pointer inside its rectangle when raycastTarget is set.
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/core/Component.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// What a graphic needs to turn itself into screen quads.
struct GraphicContext {
    UiSpace space;
    // The graphic's rect transform's rect(), local units.
    Vec4 rect{0};
    // The canvas groups' combined alpha.
    float alpha = 1;
    // Screen clip rectangle (x, y, w, h); w < 0 = none.
    Vec4 clip{0, 0, -1, -1};
    // The shared atlas: its texture, a white texel, pixels to texture coordinates.
    TextureId atlas = 0;
    Vec2 whiteUv{0};
    Vec2 atlasInvSize{1};
};

class Graphic : public Component, public Colorable {
public:
    Color color = Colors::White;
    // Catches the pointer (and hides what lies below) inside its rectangle.
    bool raycastTarget = true;
    // Set by a button's or toggle's colour transition; multiplies color.
    Color tint = Colors::White;
    // 0..1; multiplies alpha (a toggle's checkmark fades with it).
    float visibility = 1;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    RectTransform& rectTransform() const { return EnsureRectTransform(sceneObject()); }
    // The colour quads are drawn with.
    Color FinalColor(float groupAlpha) const {
        Color c = color * tint;
        c.a *= visibility * groupAlpha;
        return c;
    }

    void Awake() override { EnsureRectTransform(sceneObject()); }

    // Appends this frame's quads.
    virtual void Populate(const GraphicContext& context, std::vector<ScreenQuad>& out) = 0;
    // Whether the screen point hits this graphic, whose rect() is rect.
    virtual bool Raycast(Vec2 screen, const UiSpace& space, Vec4 rect) const;
    // Whether Populate, given the same context, would append what its last call did:
    // nothing it reads from this graphic has changed since. A graphic that cannot
    // tell answers false and is populated again every frame.
    virtual bool DrawsAsLastPopulated() const { return false; }
};

// Appends a quad for the local rectangle lo..hi with texture coordinates uvLo..uvHi.
void AppendQuad(std::vector<ScreenQuad>& out, const GraphicContext& context, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi,
                Color color, TextureId texture);

}  // namespace engine
