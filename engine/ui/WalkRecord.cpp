/*
 * Takes a snapshot of what a UI walk read and later tests whether it still stands. Begin, a Visit
 * for each object reached and End run in that order; the record is invalid until End completes, so
 * a walk broken off halfway is not reused. StillHolds compares live values through the same Read
 * functions that filled the snapshot.
 */
#include "engine/ui/WalkRecord.h"

#include "engine/core/StructureVersion.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNodes.h"

namespace engine {

// A further field the walk comes to depend on must be added here and to the struct, or changes to
// it go unseen.
WalkRecord::RectFields WalkRecord::Read(const RectTransform& r) {
    return {r.anchorMin, r.anchorMax, r.pivot, r.sizeDelta};
}

WalkRecord::CanvasFields WalkRecord::Read(const Canvas& c) {
    return {c.renderMode, c.sortingOrder, c.overrideSorting, c.receivesPointer};
}

WalkRecord::GroupFields WalkRecord::Read(const CanvasGroup& g) {
    return {g.alpha(), g.interactable, g.blocksRaycasts, g.ignoreParentGroups};
}

void WalkRecord::Begin(const std::vector<RootWalk>& roots) {
    valid_ = false;
    roots_ = roots;
    nodes_.clear();
}

void WalkRecord::Visit(Transform& transform, const UiNode& node) {
    // Only pointers are taken here: Walk calls this before laying the object out, so the values
    // wait for End.
    nodes_.push_back({&transform, node.rect, node.canvas, node.group});
}

void WalkRecord::End() {
    // World-space canvases reach the screen through the camera, which moves without
    // telling the UI: their walks are never reused.
    for (const RootWalk& root : roots_)
        if (root.state.world) return;
    for (Node& n : nodes_) {
        n.position = n.transform->localPosition();
        n.rotation = n.transform->localRotation();
        n.scale = n.transform->localScale();
        n.rectFields = Read(*n.rect);
        if (n.canvas) n.canvasFields = Read(*n.canvas);
        if (n.group) n.groupFields = Read(*n.group);
    }
    // Read last: the walk itself may add rect transforms.
    structureVersion_ = StructureVersion();
    valid_ = true;
}

void WalkRecord::Clear() {
    valid_ = false;
    roots_.clear();
    nodes_.clear();
}

// The first difference ends the check. A null canvas or group needs no test, as adding the
// component changes the structure version.
bool WalkRecord::StillHolds(const std::vector<RootWalk>& roots) const {
    // The structure first: while it holds, every recorded pointer is still alive.
    if (!valid_ || structureVersion_ != StructureVersion() || roots != roots_) return false;
    for (const Node& n : nodes_) {
        const Transform& t = *n.transform;
        if (t.localPosition() != n.position || t.localRotation() != n.rotation || t.localScale() != n.scale) return false;
        if (!(Read(*n.rect) == n.rectFields)) return false;
        if (n.canvas && !(Read(*n.canvas) == n.canvasFields)) return false;
        if (n.group && !(Read(*n.group) == n.groupFields)) return false;
    }
    return true;
}

}  // namespace engine
