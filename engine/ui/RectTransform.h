#pragma once
// The layout of a UI object: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent, 0..1), a pivot (fraction of its own rectangle), a size
// delta and an anchored position, in canvas units (1080 x 1920 reference units for
// a screen canvas). Local scale and rotation are the object's Transform's; the UI
// writes the pivot's place into the Transform's local position every frame, and a
// move of that local position (a tween, say) moves the anchored position with it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Maps an object's local UI points to screen pixels (origin at the bottom left).
struct UiSpace {
    Mat4 matrix{1};
    // On a world-space canvas: matrix gives world points, which the projector maps.
    bool world = false;
    Vec2 Map(Vec2 local) const;
    // Local point under a screen point (screen canvases; world canvases read the
    // world XY plane as pixels unless a projector is set).
    Vec2 Unmap(Vec2 screen) const;
};

// How world-space canvases reach the screen: world point -> pixels. The renderer's
// main camera sets it; unset, world X and Y are read as pixels.
void SetUiWorldToScreen(std::function<Vec2(Vec3)> projector);

class RectTransform final : public Component {
public:
    // Corners of the anchor rectangle in the parent, 0..1 each; equal = a point.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    // The point the object turns, scales and is placed about, 0..1 of its rect.
    Vec2 pivot{0.5f};
    // Size minus the anchor rectangle's size, canvas units (the size when the
    // anchors meet at a point).
    Vec2 sizeDelta{100, 100};

    // The pivot relative to the anchors' reference point, canvas units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Size in canvas units.
    Vec2 size() const;
    void SetSize(Vec2 size);
    // Anchors at one point of the parent (0..1), pivot there too, at that size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {0, 0});
    // Fills the parent, inset by margins in canvas units.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Own rectangle relative to the pivot: x, y (bottom left), width, height.
    Vec4 rect() const;
    // The same inside a parent of this size (the UI's walk knows it, and saves
    // asking every ancestor).
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    Vec4 RectIn(Vec2 parentSize) const;

    // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vec2 out[4]) const;
    // The screen-pixel box around the corners (x, y, width, height).
    Vec4 ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The screen point in this rect's local units (relative to the pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;
    UiSpace Space() const;

    // The parent's rect transform, or null at a canvas root.
    RectTransform* parentRect() const;
    // Writes the layout into the Transform; the UI runs it each frame.
    void ApplyLayout();
    // The same inside a parent whose rect() is parentRect.
    void ApplyLayoutIn(Vec4 parentRect);

private:
    void SyncFromTransform() const;

    mutable Vec2 anchored_{0};
    mutable Vec2 written_{0};
};

// The rect transform of an object, added when missing.
RectTransform& EnsureRectTransform(SceneObject& object);

// True when the point lies inside the quadrilateral (either winding).
bool PointInQuad(const Vec2 quad[4], Vec2 p);

}  // namespace engine
