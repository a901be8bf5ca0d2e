#pragma once
// The UI components of each scene object, found once and kept while the object's
// component list stays the same, so a walk of the UI tree asks no dynamic_cast per
// node. Entries are indexed by the object's handle slot and checked against its
// generation and its components' handles, so a reused slot or a changed component
// list is found again on the next look-up.
#include <cstdint>
#include <vector>

#include "engine/ui/InlineList.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class Graphic;
class RectMask;
class RectTransform;
class SceneObject;

// One object's UI components, in component order. Pointers are valid within the
// call that got them; each may have begun its destruction (check IsAlive).
struct UiNode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    InlineList<Graphic*, 2> graphics;
};

class UiNodes {
public:
    // The UI components of the object, with a rect transform added when missing.
    const UiNode& Of(SceneObject& object);
    void Clear() { entries_.clear(); }

private:
    struct ComponentId {
        uint32_t slot, generation;
        bool operator==(const ComponentId&) const = default;
    };
    struct Entry {
        uint32_t generation = 0;  // the object's; 0 = empty
        InlineList<ComponentId, 8> components;  // a usual UI object has fewer
        UiNode node;
    };
    static bool Matches(const Entry& entry, const SceneObject& object);
    static void Fill(Entry& entry, const SceneObject& object);

    std::vector<Entry> entries_;
};

}  // namespace engine
