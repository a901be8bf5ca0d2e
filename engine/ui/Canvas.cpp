/*
 * Sizes canvases to the screen and works out what a widget inherits from its ancestors. A canvas
 * draws its sequence number in Awake and is registered with the UI while enabled. FitToScreen
 * combines scaleFactor and rootCanvas, while GroupStateOf walks the same parent chain for canvas
 * groups.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
uint64_t nextSequence = 1;

// The object's first live canvas group. Every selectable asks for its groups every
// frame, up through all its ancestors: CanvasGroup is final, so comparing each
// component's dynamic type finds it without a dynamic_cast per component.
static_assert(std::is_final_v<CanvasGroup>);
const CanvasGroup* GroupOn(const SceneObject& object) {
    for (const auto& c : object.components())
        if (typeid(*c) == typeid(CanvasGroup) && c->IsAlive()) return static_cast<const CanvasGroup*>(c.get());
    return nullptr;
}
}  // namespace

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    float w = float(Screen::width()), h = float(Screen::height());
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    // Blending logarithms treats doubling and halving alike. A 2160 x 1920 screen against 1080 x
    // 1920 gives logs 1 and 0; at match 0.5 the scale is 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas found, so the topmost enabled one wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->sceneObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

void Canvas::Awake() {
    EnsureRectTransform(sceneObject());
    sequence_ = nextSequence++;
}

void Canvas::OnEnable() { UiSystem::Install().Register(this); }

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
}

void Canvas::FitToScreen() {
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    float s = scaleFactor();
    Vec2 screen{float(Screen::width()), float(Screen::height())};
    Transform& t = transform();
    Vec3 position{screen * 0.5f, 0};
    Vec3 scale{s, s, 1};
    if (t.localPosition() != position) t.SetLocalPosition(position);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    if (t.localRotation() != IdentityRotation) t.SetLocalRotation(IdentityRotation);
    RectTransform& rt = EnsureRectTransform(sceneObject());
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    // Dividing by the scale makes the scaled rectangle cover the screen exactly: at 540 x 960 the
    // scale is 0.5 and the size 1080 x 1920 units.
    rt.sizeDelta = screen / s;
}

GroupState GroupStateOf(const SceneObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* g = GroupOn(t->sceneObject());
        // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
        // either.
        if (!g || !g->enabled()) continue;
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        // Tested after the group's own values are applied, so just the groups above it are left
        // out.
        if (g->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace engine
