/*
 * Turns the active canvases into one sorted list of screen quads and feeds pointer and submit
 * input to the event system. FindRoots orders the canvases, Walk lays out their objects and fills
 * items_, and BuildQuads populates, remaps and sorts quads_ for Render. Two caches sit on that
 * path: walked_ lets Collect return items_ as it stands, and builtAtWalk_ with sources_ lets
 * BuildQuads keep quads_. A new walk raises walkCount_, which also ends the reuse of the quads.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/StableSort.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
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
    // Clamped so that disjoint rectangles give an empty clip; a negative width would read as no
    // clip. {0, 0, 100, 100} and {60, 20, 100, 50} give {60, 20, 40, 50}.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

uint32_t VersionOf(TextureId id) {
    const detail::TextureData* t = detail::FindTexture(id);
    return t ? t->version : 0;
}

}  // namespace

UiSystem::UiSystem() : events_(*this) { quads_.reserve(kTypicalScreenQuads); }
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Install() {
    Runtime& rt = Runtime::Current();
    if (auto* ui = rt.GetSystem<UiSystem>()) return *ui;
    return static_cast<UiSystem&>(rt.AddSystem(std::make_unique<UiSystem>()));
}

UiSystem* UiSystem::Get() { return Runtime::Exists() ? Runtime::Current().GetSystem<UiSystem>() : nullptr; }

void UiSystem::Register(Canvas* canvas) {
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

void UiSystem::FindRoots() {
    roots_.clear();
    for (auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas() || c->overrideSorting) roots_.push_back({c});
    }
    // Equal sorting orders fall back to sequence(): orders 0, 5, 0 with sequences 1, 2, 3 draw as
    // 1, 3, 2.
    StableSortInPlace(roots_.begin(), roots_.end(), [](const RootWalk& ra, const RootWalk& rb) {
        const Canvas *a = ra.canvas, *b = rb.canvas;
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence() < b->sequence();
    });
    for (RootWalk& walk : roots_) {
        Canvas* root = walk.canvas;
        root->FitToScreen();
        WalkState& state = walk.state;
        state.canvasPointer = state.raycast = root->receivesPointer;
        // A nested canvas drawn on its own still fades and gates with the groups above.
        if (!root->isRootCanvas()) {
            GroupState g = GroupStateOf(root->sceneObject());
            state.alpha = g.alpha;
            state.interactable = g.interactable;
            state.raycast = g.blocksRaycasts && root->receivesPointer;
        }
        state.world = root->rootCanvas()->renderMode == RenderMode::WorldSpace;
        // Walk does not use these two. They are kept so that WalkRecord, which compares whole
        // RootWalks, notices when the object above a root moves or resizes, as no walk may have
        // visited that object.
        if (Transform* parent = root->transform().parent()) {
            walk.parentMatrix = parent->localToWorldMatrix();
            if (auto* parentRect = parent->sceneObject().GetComponent<RectTransform>()) walk.parentRect = parentRect->rect();
        }
    }
}

const std::vector<UiSystem::Item>& UiSystem::Collect() {
    FindRoots();
    if (walked_.StillHolds(roots_)) return items_;
    items_.clear();
    ++walkCount_;
    walked_.Begin(roots_);
    for (const RootWalk& walk : roots_) Walk(walk.canvas->sceneObject(), *walk.canvas, walk.state, nullptr);
    walked_.End();
    return items_;
}

// Depth first, parent before children. The state is passed by value, so what a canvas, group or
// mask changes reaches the descendants but not the siblings.
void UiSystem::Walk(SceneObject& object, const Canvas& root, WalkState state, const Vec4* parentRect) {
    if (!object.activeInHierarchy()) return;
    // Copied out: looking up the children's nodes may move the cache's entries.
    const UiNode& node = nodes_.Of(object);
    RectTransform& rt = *node.rect;
    walked_.Visit(object.transform(), node);
    Canvas* canvas = node.canvas && node.canvas->enabled() ? node.canvas : nullptr;
    CanvasGroup* g = node.group && node.group->enabled() ? node.group : nullptr;
    bool masks = node.mask && node.mask->enabled();
    Vec4 rect;
    // Layout comes first because the rect, the matrix in each item and the mask's screen rectangle
    // are all read after it.
    if (parentRect) {
        rt.ApplyLayoutIn(*parentRect);
        rect = rt.RectIn({parentRect->z, parentRect->w});
    } else {
        rt.ApplyLayout();
        rect = rt.rect();
    }
    if (canvas) {
        if (canvas != &root && canvas->overrideSorting) return;  // drawn as a root of its own
        // canvasPointer is replaced by the nearest canvas while raycast can only narrow; a group
        // that ignores its parents starts again from canvasPointer.
        state.canvasPointer = canvas->receivesPointer;
        state.raycast = state.raycast && canvas->receivesPointer;
    }
    if (g) {
        if (g->ignoreParentGroups) {
            // Under a group of alpha 0.5, a group of alpha 0.8 gives 0.4, or 0.8 when it ignores
            // its parents.
            state.alpha = g->alpha();
            state.interactable = g->interactable;
            state.raycast = g->blocksRaycasts && state.canvasPointer;
        } else {
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable;
            state.raycast = state.raycast && g->blocksRaycasts;
        }
    }
    for (Graphic* graphic : node.graphics) {
        if (!graphic->IsAlive() || !graphic->enabled()) continue;
        items_.push_back({graphic, UiSpace{object.transform().localToWorldMatrix(), state.world}, rect, state.alpha,
                          state.clip, state.interactable, state.raycast});
    }
    // Narrowed after the object's own graphics are listed, so a mask clips its descendants and not
    // itself.
    if (masks) state.clip = Intersect(state.clip, rt.ScreenRect());
    for (Transform* child : object.transform().children()) Walk(child->sceneObject(), root, state, &rect);
}

void UiSystem::PopulateQuads(TextureAtlas& atlas) {
    GraphicContext context;
    quads_.clear();
    for (const Item& item : items_) {
        context.space = item.space;
        context.rect = item.rect;
        context.alpha = item.alpha;
        context.clip = item.clip;
        // Read per item: a text may add glyphs (and grow the atlas) as it lays out.
        context.atlas = atlas.texture();
        context.whiteUv = atlas.WhiteUv();
        context.atlasInvSize = atlas.InverseSize();
        item.graphic->Populate(context, quads_);
    }
}

void UiSystem::NoteSources() {
    sources_.clear();
    TextureId last = 0;
    for (const ScreenQuad& q : quads_) {
        // Runs of one texture skip the search. The empty check matters because last starts at 0,
        // an id the first quad may also carry.
        if (q.texture == last && !sources_.empty()) continue;
        last = q.texture;
        bool known = false;
        for (const Source& s : sources_) known = known || s.texture == q.texture;
        if (!known) sources_.push_back({q.texture, 0});
    }
}

// Meant to follow Collect, which settles whether walkCount_ moves. An unchanged walk is not
// enough, since a graphic can change its content without touching anything the walk read.
bool UiSystem::LastBuildHolds() const {
    // No walk since: the same graphics, each in the same place, alpha and clip.
    if (builtAtWalk_ == 0 || builtAtWalk_ != walkCount_) return false;
    for (const Item& item : items_)
        if (!item.graphic->DrawsAsLastPopulated()) return false;
    // A texture changed in place (or grown, as the atlas does) maps its quads anew.
    for (const Source& s : sources_)
        if (VersionOf(s.texture) != s.version) return false;
    return true;
}

const std::vector<ScreenQuad>& UiSystem::BuildQuads() {
    Collect();
    TextureAtlas& atlas = SharedAtlas();
    if (LastBuildHolds()) {
        atlas.Flush();  // glyphs others added meanwhile still go up
        return quads_;
    }
    PopulateQuads(atlas);
    // Has to precede the remaps, which can point quads at other textures: a change in the texture
    // a graphic drew from is what makes the copy stale.
    NoteSources();
    glm::ivec2 atlasSize = atlas.size();
    masks_.Remap(quads_, atlas);
    if (atlas.size() != atlasSize) {
        // The new masks grew the atlas: every atlas coordinate of this frame moved.
        PopulateQuads(atlas);
        masks_.Remap(quads_, atlas);
    }
    atlas.Flush();
    page_.Remap(quads_);
    batches_.Sort(quads_);
    drawCalls_ = CountDrawCalls(quads_);
    // Read after the remaps and the flush, so a version raised by this build is not taken for a
    // later change.
    for (Source& s : sources_) s.version = VersionOf(s.texture);
    builtAtWalk_ = walkCount_;
    return quads_;
}

// Compares neighbours only: under one clip, textures A, A, B, A need 3 calls, and an empty list
// needs 0.
int UiSystem::CountDrawCalls(const std::vector<ScreenQuad>& quads) {
    int calls = 0;
    for (size_t i = 0; i < quads.size(); ++i)
        if (i == 0 || quads[i].texture != quads[i - 1].texture || quads[i].clip != quads[i - 1].clip) ++calls;
    return calls;
}

void UiSystem::RouteUiEvents() {
    if (!events_.readInput) return;
    Vec3 p = Input::mousePosition();
    events_.ProcessPointer({p.x, p.y}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0));
    if (Input::GetButtonDown("Submit")) events_.Submit();
}

void UiSystem::Render() {
    BuildQuads();
    if (!quads_.empty()) SubmitScreenQuads(quads_);
}

// Drops what refers to the old scene. items_ stays filled, but with walked_ cleared the next
// Collect refills it before returning it.
void UiSystem::SceneUnloading() {
    events_.Reset();
    nodes_.Clear();
    walked_.Clear();
    builtAtWalk_ = 0;
    page_.Reset();
}

}  // namespace engine
