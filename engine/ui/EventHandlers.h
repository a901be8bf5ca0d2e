#pragma once
// Pointer and selection events. A component receives an event by implementing the
// interface; the event system sends it to the topmost widget under the pointer, or
// to its nearest ancestor that has an enabled component implementing it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    // -1 for the pointer (the mouse or the first touch).
    int pointerId = -1;
    // Pixels, origin at the bottom left.
    Vec2 position{0};
    // Movement since the last event of this pointer, pixels.
    Vec2 delta{0};
    // Where the press began, pixels.
    Vec2 pressPosition{0};
    // True once the press has moved farther than the drag threshold.
    bool dragging = false;
    // False once the press became a drag: its release is no click.
    bool eligibleForClick = false;
    // The object under the pointer, the one that took the press, the one being dragged.
    Ref<SceneObject> pointerEnter, pointerPress, pointerDrag;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// A press and a release on the same widget without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, to the widget that would be dragged (scroll views stop moving).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// The "Submit" button (space, enter) while the widget is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace engine
