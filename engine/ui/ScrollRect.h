#pragma once
// A scroll view: dragging moves its content inside the viewport, horizontally,
// vertically or both; on release the content glides on and slows down (inertia),
// and springs back (elastic) or stops (clamped) at the edges. For a carousel of
// items (the content's active children), it can snap the nearest item to the
// viewport's centre on release, scroll to an item and tell which item is centred.
// Put a RectMask on the viewport to clip the content to it. Runs on real time.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible window; this object's rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Velocity kept after one second of gliding (0..1).
    float decelerationRate = 0.135f;

    // Snap the nearest item to the centre when a drag ends.
    bool snapToItems = false;
    // Seconds a snap takes (roughly).
    float snapTime = 0.15f;
    // Canvas units per second: a release faster than this moves one item on.
    float flickSpeed = 500;
    // Raised with the item's index when a snap lands.
    UiEvent<int> onSnapped;

    // Content velocity, canvas units per second.
    Vec2 velocity{0};
    bool isDragging() const { return dragging_; }
    bool isSnapping() const { return snapping_; }

    // Items: the content's active children, in order.
    int ItemCount() const;
    // The item whose centre is nearest the viewport's centre (-1 when none).
    int CurrentIndex() const;
    // Moves the content so item `index` (clamped) is centred: at once or by a snap.
    void ScrollToIndex(int index, bool instant = false);
    // The content's anchored position that centres an item.
    Vec2 ContentPositionFor(int index) const;

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* View() const;
    RectTransform* Item(int index) const;
    // The item's centre in the viewport's local units.
    Vec2 ItemCenter(const RectTransform& item) const;
    // How far the content must move (by `delta` first) to be back inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);

    bool dragging_ = false;
    bool snapping_ = false;
    int snapIndex_ = -1;
    int dragStartIndex_ = -1;
    Vec2 snapTarget_{0};
    Vec2 snapVelocity_{0};
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 previousPosition_{0};
};

}  // namespace engine
