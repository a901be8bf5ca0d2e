/*
 * Scrolls a content rect behind a viewport by drag, inertia, elastic return and snapping to items.
 * The drag handlers place the content directly, and LateUpdate measures its speed meanwhile; on
 * release OnEndDrag uses that speed to choose an item, or LateUpdate lets the content coast.
 * Snapping takes over LateUpdate until it lands or a new drag begins. CalculateOffset supplies the
 * correction at the edges, and moves go through SetContentPosition, which holds the axes that do
 * not scroll.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// How far an over-dragged content actually moves: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize) {
    // In a view of 1000, a pull of 100 moves about 52 and a pull of 1000 about 355; the result
    // stays below the view size. The early return avoids a division by zero.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

int ScrollRect::ItemCount() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    int n = 0;
    // Inactive children are not counted, and Item skips them too, so an index means the same in
    // both.
    for (Transform* t : c->transform().children()) n += t->sceneObject().activeSelf();
    return n;
}

RectTransform* ScrollRect::Item(int index) const {
    RectTransform* c = content.Get();
    if (!c) return nullptr;
    int n = 0;
    for (Transform* t : c->transform().children()) {
        if (!t->sceneObject().activeSelf()) continue;
        if (n++ == index) return &EnsureRectTransform(t->sceneObject());
    }
    return nullptr;
}

Vec2 ScrollRect::ItemCenter(const RectTransform& item) const {
    RectTransform* view = View();
    Vec4 r = item.rect();
    // Goes from the item to the world and back into the viewport, so the canvas scale cancels out
    // and centres compare directly with the view's rect.
    Mat4 m = glm::inverse(view->transform().localToWorldMatrix()) * item.transform().localToWorldMatrix();
    return Vec2(m * Vec4(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0, 1));
}

int ScrollRect::CurrentIndex() const {
    RectTransform* view = View();
    if (!view || !content) return -1;
    Vec4 vr = view->rect();
    Vec2 center{vr.x + vr.z * 0.5f, vr.y + vr.w * 0.5f};
    int best = -1;
    float bestDistance = 0;
    for (int i = 0, n = ItemCount(); i < n; ++i) {
        Vec2 d = ItemCenter(*Item(i)) - center;
        // Only scrolling axes count. Squared distances are enough to rank the items, and on a tie
        // the lower index wins.
        float distance = (horizontal ? d.x * d.x : 0) + (vertical ? d.y * d.y : 0);
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

Vec2 ScrollRect::ContentPositionFor(int index) const {
    RectTransform* c = content.Get();
    RectTransform* item = Item(index);
    // With no such item the content's present position is returned, which means no move.
    if (!c || !item) return c ? c->anchoredPosition() : Vec2(0);
    Vec4 vr = View()->rect();
    Vec2 delta = Vec2(vr.x + vr.z * 0.5f, vr.y + vr.w * 0.5f) - ItemCenter(*item);
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // The shift is in the viewport's units, so it fits an anchored position when the content is
    // the viewport's direct child.
    return c->anchoredPosition() + delta;
}

void ScrollRect::ScrollToIndex(int index, bool instant) {
    int n = ItemCount();
    if (!content || n == 0) return;
    // The clamp lets a flick beyond the last item come back to it.
    snapIndex_ = Mathf::Clamp(index, 0, n - 1);
    // Worked out once, at the start; items that move during the snap do not change the target.
    snapTarget_ = ContentPositionFor(snapIndex_);
    velocity = snapVelocity_ = {0, 0};
    if (instant) {
        snapping_ = false;
        SetContentPosition(snapTarget_);
        onSnapped.Invoke(snapIndex_);
    } else {
        snapping_ = true;
    }
}

// Returns the shift that brings the content, once moved by delta, back to its limits; zero when it
// already covers the view.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view || movementType == MovementType::Unrestricted) return {0, 0};
    Vec4 vr = view->rect();
    Vec2 viewMin{vr.x, vr.y}, viewMax = viewMin + Vec2(vr.z, vr.w);
    // The content's box in the viewport's units.
    Vec4 cr = c->rect();
    Mat4 m = glm::inverse(view->transform().localToWorldMatrix()) * c->transform().localToWorldMatrix();
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 corner : {Vec2(cr.x, cr.y), Vec2(cr.x + cr.z, cr.y), Vec2(cr.x, cr.y + cr.w), Vec2(cr.x + cr.z, cr.y + cr.w)}) {
        Vec2 p(m * Vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    lo += delta;
    hi += delta;
    Vec2 offset{0};
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // Content smaller than the view rests where its pivot puts it.
        float size = hi[a] - lo[a], viewSize = viewMax[a] - viewMin[a];
        // Pads the box to the view's size, split by the pivot. With a view of 100, content of 40
        // and pivot 0, all 60 go to the high side, so the content rests at the low edge; pivot 0.5
        // centres it.
        if (size < viewSize) {
            float diff = viewSize - size;
            lo[a] -= diff * c->pivot[a];
            hi[a] += diff * (1 - c->pivot[a]);
        }
        // The box is now at least as large as the view, so at most one edge can have a gap.
        if (lo[a] > viewMin[a]) offset[a] = viewMin[a] - lo[a];
        else if (hi[a] < viewMax[a]) offset[a] = viewMax[a] - hi[a];
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p != current) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || !View()) return;
    dragging_ = true;
    snapping_ = false;
    velocity = {0, 0};
    // From the press, not from where the drag was recognised: the content keeps
    // to the finger.
    pointerStart_ = View()->ScreenToLocal(e.pressPosition);
    // OnDrag adds the whole pointer travel to this start instead of summing steps, so corrections
    // at the edges do not pile up.
    contentStart_ = content->anchoredPosition();
    dragStartIndex_ = CurrentIndex();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    Vec2 position = contentStart_ + (View()->ScreenToLocal(e.position) - pointerStart_);
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // Takes back all of the overshoot, which gives Clamped its hard stop; Elastic then returns a
    // part. Pulled 100 past the edge of a 1000 view, offset is -100 and the content ends about 52
    // past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec4 vr = View()->rect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vr.z);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vr.w);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    if (!snapToItems) return;
    // The sign follows the content: moving left or up brings the next item in, so the index rises.
    // ScrollToIndex clamps the result.
    int index = CurrentIndex();
    // A quick flick that has not yet brought the next item nearest moves on by one.
    if (index == dragStartIndex_ && index >= 0) {
        if (horizontal && std::fabs(velocity.x) > flickSpeed) index += velocity.x < 0 ? 1 : -1;
        else if (vertical && std::fabs(velocity.y) > flickSpeed) index += velocity.y > 0 ? 1 : -1;
    }
    ScrollToIndex(index);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !View()) return;
    float dt = Time::UnscaledDeltaTime();
    // Time must have passed, since the speed below is a division by dt.
    if (dt <= 0) return;
    Vec2 position = c->anchoredPosition();
    if (snapping_ && !dragging_) {
        for (int a = 0; a < 2; ++a)
            position[a] = Mathf::SmoothDamp(position[a], snapTarget_[a], snapVelocity_[a], snapTime, dt);
        velocity = {0, 0};
        // The damping only creeps towards its target, so the last half unit is jumped.
        if (Distance(position, snapTarget_) < 0.5f) {
            snapping_ = false;
            SetContentPosition(snapTarget_);
            previousPosition_ = snapTarget_;
            // Called last, with the snap already ended, so a handler may start another
            // ScrollToIndex and keep it.
            onSnapped.Invoke(snapIndex_);
            return;
        }
        SetContentPosition(position);
        previousPosition_ = position;
        return;
    }
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vec2(0) || velocity != Vec2(0))) {
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                // SmoothDamp updates speed, so a coasting content carries its momentum into the
                // return.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity[a] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed kept per second, whatever the frame rate: at
                // 0.25, half a second leaves half.
                velocity[a] *= std::pow(decelerationRate, dt);
                // Decay alone never reaches zero; the cut-off lets the content come to rest.
                if (std::fabs(velocity[a]) < 1) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // Read back from the content, because locked axes may have kept their old value. The measured
    // speed is blended in by ten times dt: a fifth in a 0.02 second frame, all of it from 0.1
    // seconds, which evens out jitter.
    Vec2 now = c->anchoredPosition();
    // Measured even without inertia: a flick to the next item needs it.
    if (dragging_) velocity = glm::mix(velocity, (now - previousPosition_) / dt, std::min(1.0f, dt * 10));
    previousPosition_ = now;
}

}  // namespace engine
