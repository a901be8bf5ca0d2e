#include "engine/ui/UiSystem.h"

#include "engine/core/StableSort.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/font/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

// Intersection of two clip rectangles (x, y, w, h; w < 0 = none).
Vec4 Intersect(Vec4 a, Vec4 b) {
    if (a.z < 0) return b;
    if (b.z < 0) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool InsideClip(Vec4 clip, Vec2 p) {
    return clip.z < 0 || (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
}

template <class T>
T* EnabledComponent(const SceneObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

UiSystem::UiSystem() : events_(*this) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Install() {
    Runtime& rt = Runtime::Current();
    if (auto* ui = rt.GetSystem<UiSystem>()) return *ui;
    return static_cast<UiSystem&>(rt.AddSystem(std::make_unique<UiSystem>()));
}

UiSystem* UiSystem::Get() { return Runtime::Exists() ? Runtime::Current().GetSystem<UiSystem>() : nullptr; }

EventSystem* EventSystem::current() {
    UiSystem* ui = UiSystem::Get();
    return ui ? &ui->events() : nullptr;
}

void UiSystem::Register(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

const std::vector<UiSystem::Item>& UiSystem::Collect() {
    items_.clear();
    roots_.clear();
    for (auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas() || c->overrideSorting) roots_.push_back(c);
    }
    StableSortInPlace(roots_.begin(), roots_.end(), [](Canvas* a, Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence() < b->sequence();
    });
    for (Canvas* root : roots_) {
        root->FitToScreen();
        WalkState state;
        state.canvasPointer = state.raycast = root->receivesPointer;
        // A nested canvas drawn on its own still fades and gates with the groups above.
        if (!root->isRootCanvas()) {
            GroupState g = GroupStateOf(root->sceneObject());
            state.alpha = g.alpha;
            state.interactable = g.interactable;
            state.raycast = g.blocksRaycasts && root->receivesPointer;
        }
        Walk(root->sceneObject(), *root, state);
    }
    return items_;
}

void UiSystem::Walk(SceneObject& object, const Canvas& root, WalkState state) {
    if (!object.activeInHierarchy()) return;
    RectTransform& rt = EnsureRectTransform(object);
    rt.ApplyLayout();
    if (Canvas* c = EnabledComponent<Canvas>(object)) {
        if (c != &root && c->overrideSorting) return;  // drawn as a root of its own
        state.canvasPointer = c->receivesPointer;
        state.raycast = state.raycast && c->receivesPointer;
    }
    if (CanvasGroup* g = EnabledComponent<CanvasGroup>(object)) {
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha();
            state.interactable = g->interactable;
            state.raycast = g->blocksRaycasts && state.canvasPointer;
        } else {
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable;
            state.raycast = state.raycast && g->blocksRaycasts;
        }
    }
    bool world = root.rootCanvas()->renderMode == RenderMode::WorldSpace;
    for (auto& comp : object.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->enabled()) continue;
        items_.push_back({g, UiSpace{object.transform().localToWorldMatrix(), world}, state.alpha, state.clip,
                          state.interactable, state.raycast});
    }
    if (EnabledComponent<RectMask>(object)) state.clip = Intersect(state.clip, rt.ScreenRect());
    for (Transform* child : object.transform().children()) Walk(child->sceneObject(), root, state);
}

const std::vector<ScreenQuad>& UiSystem::BuildQuads() {
    Collect();
    TextureAtlas& atlas = SharedAtlas();
    GraphicContext context;
    quads_.clear();
    for (const Item& item : items_) {
        context.space = item.space;
        context.alpha = item.alpha;
        context.clip = item.clip;
        // Read per item: a text may add glyphs (and grow the atlas) as it lays out.
        context.atlas = atlas.texture();
        context.whiteUv = atlas.WhiteUv();
        context.atlasInvSize = atlas.InverseSize();
        item.graphic->Populate(context, quads_);
    }
    atlas.Flush();
    drawCalls_ = CountDrawCalls(quads_);
    return quads_;
}

int UiSystem::CountDrawCalls(const std::vector<ScreenQuad>& quads) {
    int calls = 0;
    for (size_t i = 0; i < quads.size(); ++i)
        if (i == 0 || quads[i].texture != quads[i - 1].texture || quads[i].clip != quads[i - 1].clip) ++calls;
    return calls;
}

void UiSystem::Animate() {
    if (!events_.readInput) return;
    Vec3 p = Input::mousePosition();
    events_.ProcessPointer({p.x, p.y}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0));
    if (Input::GetButtonDown("Submit")) events_.Submit();
}

void UiSystem::Render() {
    BuildQuads();
    if (!quads_.empty()) SubmitScreenQuads(quads_);
}

void UiSystem::SceneUnloading() { events_.Reset(); }

// ---- event routing ---------------------------------------------------------------

namespace {

// Calls f on every enabled component of object implementing I. The components are
// listed first: a handler may add, remove or destroy components meanwhile.
template <class I, class F>
void Execute(SceneObject* object, F&& f) {
    if (!object) return;
    Ref<Component> list[8];
    int n = 0;
    for (auto& c : object->components())
        if (n < 8 && c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) list[n++] = Ref<Component>(c.get());
    for (int i = 0; i < n; ++i)
        if (Component* c = list[i].Get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<I*>(c));
}

}  // namespace

SceneObject* EventSystem::Raycast(Vec2 screen) const {
    const auto& items = ui_.Collect();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycast || !it->graphic->raycastTarget) continue;
        if (!InsideClip(it->clip, screen)) continue;
        if (it->graphic->Raycast(screen, it->space)) return &it->graphic->sceneObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    Vec2 p = pointer_.position;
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
    selected_ = Ref<SceneObject>(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected_.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Submit() {
    Execute<ISubmitHandler>(selected_.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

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
    hit = hitRef.Get();

    if (down && !pressing_) {
        pressing_ = true;
        e.pressPosition = position;
        e.delta = {0, 0};
        e.dragging = false;
        e.eligibleForClick = true;
        SceneObject* pressTarget = FindEventHandler<IPointerDownHandler>(hit);
        clickTarget_ = Ref<SceneObject>(FindEventHandler<IPointerClickHandler>(hit));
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
        if (!e.dragging && Distance(position, e.pressPosition) > dragThreshold) {
            e.dragging = true;
            e.eligibleForClick = false;
            Execute<IBeginDragHandler>(e.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // The press moves to the dragged widget: the pressed button lets go.
            if (e.pointerPress.Get() != e.pointerDrag.Get()) {
                Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                e.pointerPress.Reset();
            }
        }
        if (e.dragging && e.delta != Vec2(0))
            Execute<IDragHandler>(e.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }

    if (pressing_ && (up || !held)) {
        pressing_ = false;
        Execute<IPointerUpHandler>(e.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* releaseClick = FindEventHandler<IPointerClickHandler>(hitRef.Get());
        if (e.eligibleForClick && releaseClick && releaseClick == clickTarget_.Get())
            Execute<IPointerClickHandler>(releaseClick, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        if (e.dragging)
            Execute<IEndDragHandler>(e.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.pointerDrag.Reset();
        clickTarget_.Reset();
    }
}

}  // namespace engine
