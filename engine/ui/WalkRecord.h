#pragma once
// What one walk of the UI tree read, so that the next walk can be skipped while none
// of it has changed: the scene's structure version (objects, activation, children,
// components, enabled flags), and for every object the walk reached, its transform's
// local position, rotation and scale and the fields of its rect transform, canvas and
// canvas group that the walk reads. Values are compared, not change counts, so a
// change made by plain assignment anywhere in the frame is seen by the next check,
// and an animation writing the same scale every frame costs no walk.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

class CanvasGroup;
class RectTransform;
class Transform;
struct UiNode;

// The state a walk carries from a canvas down to its descendants.
struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool raycast = true;
    bool canvasPointer = true;  // the nearest canvas takes the pointer
    Vec4 clip{0, 0, -1, -1};
    bool world = false;  // the root canvas is drawn in the world
    bool operator==(const WalkState&) const = default;
};

// Where one canvas's walk starts: the canvas, the state it starts with, and the
// object above it (if any): its rect (w < 0: none), which places the canvas, and its
// matrix, which moves it.
struct RootWalk {
    Canvas* canvas = nullptr;
    WalkState state;
    Vec4 parentRect{0, 0, -1, -1};
    Mat4 parentMatrix{1};
    bool operator==(const RootWalk&) const = default;
};

class WalkRecord {
public:
    // Room for a busy screen's walk, so a panel first shown in play does not grow it.
    WalkRecord() { nodes_.reserve(256); }
    // Starts recording a walk from these roots (forgets the last one).
    void Begin(const std::vector<RootWalk>& roots);
    // The walk reached this object (in any order).
    void Visit(Transform& transform, const UiNode& node);
    // The walk is done: reads what the check compares.
    void End();
    // Forgets the walk; the next check fails.
    void Clear();
    // Would a walk from these roots find what the recorded one found?
    bool StillHolds(const std::vector<RootWalk>& roots) const;

private:
    struct RectFields {
        Vec2 anchorMin{0}, anchorMax{0}, pivot{0}, sizeDelta{0};
        bool operator==(const RectFields&) const = default;
    };
    struct CanvasFields {
        RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
        int sortingOrder = 0;
        bool overrideSorting = false;
        bool receivesPointer = true;
        bool operator==(const CanvasFields&) const = default;
    };
    struct GroupFields {
        float alpha = 1;
        bool interactable = true, blocksRaycasts = true, ignoreParentGroups = false;
        bool operator==(const GroupFields&) const = default;
    };
    struct Node {
        Transform* transform;
        RectTransform* rect;
        Canvas* canvas;
        CanvasGroup* group;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        RectFields rectFields;
        CanvasFields canvasFields;
        GroupFields groupFields;
    };
    static RectFields Read(const RectTransform& rect);
    static CanvasFields Read(const Canvas& canvas);
    static GroupFields Read(const CanvasGroup& group);

    bool valid_ = false;
    uint64_t structureVersion_ = 0;
    std::vector<RootWalk> roots_;
    std::vector<Node> nodes_;
};

}  // namespace engine
