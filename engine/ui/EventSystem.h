#pragma once
// Routes the pointer to the UI: down, up, enter, exit, click, drag (begin, drag,
// end), select, deselect and submit reach the topmost widget under the pointer that
// accepts them (the hit object or its nearest ancestor with a handler). A press that
// moves more than dragThreshold pixels becomes a drag and its release is no click.
// Each frame, in its UI events step, the UI feeds it the pointer from engine::Input;
// tests may switch that off (readInput = false) and call ProcessPointer themselves.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class SceneObject;
class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {
        // Room for a deep hover chain (the hit object and its ancestors), so a pointer
        // first over a deeper widget does not allocate.
        hovered_.reserve(kHoverDepth);
        scratch_.reserve(kHoverDepth);
    }

    // The current runtime's event system, or null when it has no UI.
    static EventSystem* current();

    // Pixels a press may move and still be a click.
    float dragThreshold = 10;
    // Read the pointer and the Submit button from engine::Input each frame.
    bool readInput = true;

    // One frame of the pointer: its position and whether the primary button went
    // down, is held or went up this frame.
    void ProcessPointer(Vec2 position, bool down, bool held, bool up);
    // Sends Submit to the selected object.
    void Submit();

    // The topmost widget under a screen point that catches the pointer, or null.
    SceneObject* Raycast(Vec2 screen) const;
    // Is the pointer over a widget that catches it?
    bool IsPointerOverUI() const;
    // The same for one touch (by finger id); false when that finger is not down.
    bool IsPointerOverUI(int touchId) const;

    SceneObject* selected() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null = none).
    void SetSelected(SceneObject* object);

    // The pointer's state, for widgets that want it.
    const PointerEventData& pointer() const { return pointer_; }
    Vec2 pointerPosition() const { return pointer_.position; }

    // Forgets presses, hovers and the selection (a scene is unloading).
    void Reset();

private:
    static constexpr size_t kHoverDepth = 16;
    void UpdateHover(SceneObject* hit);

    UiSystem& ui_;
    PointerEventData pointer_;
    bool pressing_ = false;
    Ref<SceneObject> clickTarget_;   // the click handler under the press
    Ref<SceneObject> selected_;
    std::vector<Ref<SceneObject>> hovered_;  // the hit object and its ancestors
    std::vector<Ref<SceneObject>> scratch_;
};

// The nearest object from `object` up that has an enabled component implementing I.
template <class I>
SceneObject* FindEventHandler(SceneObject* object);

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class I>
SceneObject* FindEventHandler(SceneObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        SceneObject& o = t->sceneObject();
        for (auto& c : o.components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &o;
    }
    return nullptr;
}
}  // namespace engine
