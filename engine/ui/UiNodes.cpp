#include "engine/ui/UiNodes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The first live component of type T, as SceneObject::GetComponent finds it.
template <class T>
T* FirstLive(T* current, Component* c) {
    if (current && current->IsAlive()) return current;
    auto* t = dynamic_cast<T*>(c);
    return t && t->IsAlive() ? t : current;
}
}  // namespace

bool UiNodes::Matches(const Entry& entry, const SceneObject& object) {
    if (entry.generation != object.HandleGeneration()) return false;
    const auto& components = object.components();
    if (components.size() != entry.components.size()) return false;
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& c = *components[i];
        // A component that began its destruction stays listed until the frame ends
        // but no longer counts, as GetComponent skips it.
        if (!c.IsAlive() || !(entry.components[i] == ComponentId{c.HandleSlot(), c.HandleGeneration()})) return false;
    }
    return true;
}

void UiNodes::Fill(Entry& entry, const SceneObject& object) {
    entry.generation = object.HandleGeneration();
    entry.components.clear();
    // Field by field: the lists hold a usual object in place, so a slot filled for the
    // first time allocates nothing.
    entry.node.rect = nullptr;
    entry.node.canvas = nullptr;
    entry.node.group = nullptr;
    entry.node.mask = nullptr;
    entry.node.graphics.clear();
    for (auto& owned : object.components()) {
        Component* c = owned.get();
        entry.components.push_back({c->HandleSlot(), c->HandleGeneration()});
        if (!c->IsAlive()) continue;
        entry.node.rect = FirstLive(entry.node.rect, c);
        entry.node.canvas = FirstLive(entry.node.canvas, c);
        entry.node.group = FirstLive(entry.node.group, c);
        entry.node.mask = FirstLive(entry.node.mask, c);
        if (auto* g = dynamic_cast<Graphic*>(c)) entry.node.graphics.push_back(g);
    }
}

const UiNode& UiNodes::Of(SceneObject& object) {
    uint32_t slot = object.HandleSlot();
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    if (!Matches(entry, object)) {
        Fill(entry, object);
        if (!entry.node.rect) {
            EnsureRectTransform(object);
            Fill(entry, object);
        }
    }
    return entry.node;
}

}  // namespace engine
