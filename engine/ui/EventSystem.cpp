/*
 * Turns pointer samples into widget events. ProcessPointer takes one frame's sample, raycasts it,
 * updates the hover chain, and then runs press, drag and release in that order, so a press and
 * release in one call still make a click. pointer_, pressing_ and clickTarget_ carry the gesture
 * from frame to frame. Handlers may destroy objects, so targets are kept in Refs and fetched again
 * after handlers have run.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A negative clip width means no clipping; otherwise the edges count as inside.
bool InsideClip(Vec4 clip, Vec2 p) {
    return clip.z < 0 || (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
}

// Calls f on every enabled component of object implementing I. The components are
// listed first: a handler may add, remove or destroy components meanwhile.
template <class I, class F>
void Execute(SceneObject* object, F&& f) {
    if (!object) return;
    Ref<Component> list[8];
    int n = 0;
    // At most eight matching components are called; further ones on the same object are passed
    // over.
    for (auto& c : object->components())
        if (n < 8 && c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) list[n++] = Ref<Component>(c.get());
    // Checked again because an earlier handler in this loop may have disabled or destroyed the
    // component.
    for (int i = 0; i < n; ++i)
        if (Component* c = list[i].Get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<I*>(c));
}

}  // namespace

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Get();
    return ui ? &ui->events() : nullptr;
}

SceneObject* EventSystem::Raycast(Vec2 screen) const {
    const auto& items = ui_.Collect();
    // Walked from the back, as the items drawn last lie on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycast || !it->graphic->raycastTarget) continue;
        if (!InsideClip(it->clip, screen)) continue;
        if (it->graphic->Raycast(screen, it->space, it->rect)) return &it->graphic->sceneObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    Vec2 p = pointer_.position;
    // With live input the mouse is read afresh, since pointer_ still holds the position of the
    // last ProcessPointer call.
    if (readInput) {
        Vec3 m = Input::mousePosition();
        p = {m.x, m.y};
    }
    return Raycast(p) != nullptr;
}

bool EventSystem::IsPointerOverUI(int touchId) const {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == touchId) return Raycast(t.position) != nullptr;
    }
    // Without input of its own (tests), the pointer stands for touch 0.
    return !readInput && touchId == 0 && pressing_ && Raycast(pointer_.position) != nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected_.Get() == object) return;
    SceneObject* old = selected_.Get();
    // Stored before any handler runs, so OnDeselect already sees the new selection, and selecting
    // the same object again from a handler returns at the top.
    selected_ = Ref<SceneObject>(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Skipped when an OnDeselect handler has moved the selection elsewhere.
    if (selected_.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Submit() {
    Execute<ISubmitHandler>(selected_.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

// Clears state silently: no exit, up or deselect events are sent.
void EventSystem::Reset() {
    pointer_ = PointerEventData{};
    pressing_ = false;
    clickTarget_.Reset();
    selected_.Reset();
    hovered_.clear();
}

void EventSystem::UpdateHover(SceneObject* hit) {
    // The new chain: the hit object and its ancestors.
    scratch_.clear();
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) scratch_.emplace_back(&t->sceneObject());
    auto contains = [](const std::vector<Ref<SceneObject>>& list, SceneObject* o) {
        for (auto& r : list)
            if (r.Get() == o) return true;
        return false;
    };
    // Objects in both chains get no event: going from a button to its sibling under one panel, the
    // panel hears nothing. Exits run from the innermost object outwards, enters from the outermost
    // inwards.
    for (auto& old : hovered_)
        if (SceneObject* o = old.Get(); o && !contains(scratch_, o))
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it)
        if (SceneObject* o = it->Get(); o && !contains(hovered_, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    hovered_.swap(scratch_);
    pointer_.pointerEnter = Ref<SceneObject>(hit);
}

void EventSystem::ProcessPointer(Vec2 position, bool down, bool held, bool up) {
    PointerEventData& e = pointer_;
    e.delta = position - e.position;
    e.position = position;
    SceneObject* hit = Raycast(position);
    Ref<SceneObject> hitRef(hit);
    UpdateHover(hit);
    // Null if a hover handler destroyed the object; the searches below accept that.
    hit = hitRef.Get();

    if (down && !pressing_) {
        pressing_ = true;
        e.pressPosition = position;
        // The jump from the last known position to the press is not movement of this gesture.
        e.delta = {0, 0};
        e.dragging = false;
        e.eligibleForClick = true;
        SceneObject* pressTarget = FindEventHandler<IPointerDownHandler>(hit);
        clickTarget_ = Ref<SceneObject>(FindEventHandler<IPointerClickHandler>(hit));
        // A widget that handles clicks but not presses still counts as the pressed object.
        e.pointerPress = Ref<SceneObject>(pressTarget ? pressTarget : clickTarget_.Get());
        e.pointerDrag = Ref<SceneObject>(FindEventHandler<IDragHandler>(hit));
        // A press elsewhere than the selection moves it (to nothing, or to the new
        // widget, which selects itself as it takes the press).
        SceneObject* selectable = FindEventHandler<ISelectHandler>(hit);
        if (selectable != selected_.Get()) SetSelected(selectable);
        Execute<IPointerDownHandler>(pressTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        Execute<IInitializePotentialDragHandler>(e.pointerDrag.Get(),
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }

    if (pressing_ && (held || up)) {
        // The distance must exceed the threshold: at 10, a move of (6, 8) is exactly 10 and still
        // a click, while (7, 8) becomes a drag. This holds with no drag handler too, so the click
        // is then lost all the same.
        if (!e.dragging && Distance(position, e.pressPosition) > dragThreshold) {
            e.dragging = true;
            e.eligibleForClick = false;
            Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // The press moves to the dragged widget: the pressed button lets go.
            if (e.pointerPress.Get() != e.pointerDrag.Get()) {
                Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                // Cleared so that the release below does not send a second up.
                e.pointerPress.Reset();
            }
        }
        if (e.dragging && e.delta != Vec2(0))
            Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }

    // A press also ends when held is false without up, so a missed release cannot leave it stuck.
    if (pressing_ && (up || !held)) {
        pressing_ = false;
        Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* releaseClick = FindEventHandler<IPointerClickHandler>(hitRef.Get());
        // Compares the click handlers, not the hit objects, so pressing a button's label and
        // releasing on its background is still a click.
        if (e.eligibleForClick && releaseClick && releaseClick == clickTarget_.Get())
            Execute<IPointerClickHandler>(releaseClick, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        if (e.dragging)
            Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        // Reset after the handlers, which can still read the drag and press state of the gesture
        // that is ending.
        e.dragging = false;
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.pointerDrag.Reset();
        clickTarget_.Reset();
    }
}

}  // namespace engine
