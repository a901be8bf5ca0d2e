/*
 * Computes UI rectangles from anchors, pivot and size, and keeps them in step with the Transform.
 * The anchored position is the layout's input, and written_ remembers the local position last
 * reconciled with it; a difference between written_ and the Transform means that something else
 * moved the object. Sizes are worked out from the parents down on each request, while screen
 * queries take the rectangle's corners through a UiSpace.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it can be set during start-up whatever the
// order of static initialisation.
std::function<Vec2(Vec3)>& projector() {
    static std::function<Vec2(Vec3)> p;
    return p;
}
}  // namespace

void SetUiWorldToScreen(std::function<Vec2(Vec3)> p) { projector() = std::move(p); }

Vec2 UiSpace::Map(Vec2 local) const {
    Vec4 p = matrix * Vec4(local, 0, 1);
    if (world && projector()) return projector()(Vec3(p));
    return {p.x, p.y};
}

Vec2 UiSpace::Unmap(Vec2 screen) const {
    // The local XY plane maps to the screen by the matrix's X and Y columns; invert
    // that 2D affine map.
    glm::mat2 m{Vec2(matrix[0]), Vec2(matrix[1])};
    float det = glm::determinant(m);
    // A scale of zero on an axis flattens the map, which then has no inverse; the answer falls
    // back to the pivot, the local origin.
    if (std::fabs(det) < 1e-12f) return {0, 0};
    return glm::inverse(m) * (screen - Vec2(matrix[3]));
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SyncFromTransform();
    anchored_ = position;
    ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->sceneObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    // Recurses up through the parents. With no parent rect the anchors span nothing, and the size
    // is sizeDelta alone.
    return SizeIn(parent ? parent->size() : Vec2(0));
}

void RectTransform::SetSize(Vec2 s) {
    RectTransform* parent = parentRect();
    Vec2 parentSize = parent ? parent->size() : Vec2(0);
    // Solves SizeIn for sizeDelta: in a parent 1000 wide with anchors at 0.1 and 0.9, a width of
    // 700 needs 700 - 800 = -100.
    sizeDelta = s - parentSize * (anchorMax - anchorMin);
}

void RectTransform::Place(Vec2 anchor, Vec2 s, Vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = s;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With left 20 and right 60 in a parent 1000 wide, the width is 920 and the centre moves by
    // -20 to 480, so the rect spans 20 to 940.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Vec4 RectTransform::rect() const {
    RectTransform* parent = parentRect();
    return RectIn(parent ? parent->size() : Vec2(0));
}

Vec4 RectTransform::RectIn(Vec2 parentSize) const {
    Vec2 s = SizeIn(parentSize);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SyncFromTransform() const {
    Vec2 lp{transform().localPosition()};
    // Both start at zero, so a local position set before the first layout also counts as a move
    // and becomes part of the anchored position.
    if (lp != written_) {
        // Someone moved the Transform itself: the anchored position follows.
        anchored_ += lp - written_;
        written_ = lp;
    }
}

void RectTransform::ApplyLayout() {
    // A canvas root (or a lone rect) keeps its Transform.
    if (RectTransform* parent = parentRect()) ApplyLayoutIn(parent->rect());
}

void RectTransform::ApplyLayoutIn(Vec4 pr) {
    // Must come before the position is overwritten below, or a move made since the last layout
    // would be lost.
    SyncFromTransform();
    // The anchors' reference point in the parent's rectangle, plus the anchored position.
    Vec2 target = Vec2(pr.x, pr.y) + Vec2(pr.z, pr.w) * glm::mix(anchorMin, anchorMax, pivot) + anchored_;
    Vec3 lp = transform().localPosition();
    // Writes only on a real change, and keeps z, which the layout does not own.
    if (target.x != lp.x || target.y != lp.y) transform().SetLocalPosition({target, lp.z});
    written_ = target;
}

UiSpace RectTransform::Space() const {
    UiSpace s;
    s.matrix = transform().localToWorldMatrix();
    Canvas* c = sceneObject().GetComponentInParent<Canvas>();
    // Under nested canvases the root one decides the render mode.
    if (c) c = c->rootCanvas();
    s.world = c && c->renderMode == RenderMode::WorldSpace;
    return s;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    UiSpace s = Space();
    Vec4 r = rect();
    out[0] = s.Map({r.x, r.y});
    out[1] = s.Map({r.x + r.z, r.y});
    out[2] = s.Map({r.x + r.z, r.y + r.w});
    out[3] = s.Map({r.x, r.y + r.w});
}

Vec4 RectTransform::ScreenRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can make any corner the lowest or highest, so all four are
    // compared.
    Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 c[4];
    GetWorldCorners(c);
    return PointInQuad(c, screen);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return Space().Unmap(screen); }

RectTransform& EnsureRectTransform(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

bool PointInQuad(const Vec2 q[4], Vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) anyPositive = true;
        if (cross < 0) anyNegative = true;
    }
    // Inside (or on an edge) when the point is on the same side of every edge; a
    // rect of zero size contains nothing.
    float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[2].y - q[0].y) * (q[3].x - q[1].x);
    // The value of area is twice the quad's area, with a sign for the winding: a 10 x 4 rect gives
    // 80 or -80. Without the test a rect shrunk to a point would contain every point, since all
    // its cross products are zero.
    return area != 0 && !(anyPositive && anyNegative);
}

}  // namespace engine
