/*
 * Resolves a handler's name to a method once, when the handler is added, and calls that method
 * later through a handle to its component. Each failed look-up logs one error and returns null.
 */
#include "engine/ui/UiEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Method.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {

const Method* FindClickMethod(std::string_view name, const Component* target) {
    if (!target) {
        LogError("button handler {}: no component to call it on", name);
        return nullptr;
    }
    const MethodTable* table = target->Methods();
    const Method* method = table ? table->Find(name) : nullptr;
    if (!method) {
        LogError("button handler {}: object {} has no method of that name", name, target->sceneObject().name);
        return nullptr;
    }
    // A click carries no value, so only a method without an argument can take it.
    if (method->kind() != ArgKind::None) {
        LogError("button handler {}: the method on object {} takes an argument; a click has none", name,
                 target->sceneObject().name);
        return nullptr;
    }
    return method;
}

// The handle is resolved at each call, so a click after the component is destroyed does nothing.
// The empty argument suits the ArgKind::None that FindClickMethod insists on.
void CallClickMethod(const Method& method, const Ref<Component>& target) {
    if (Component* c = target.Get()) method.Invoke(*c, {});
}

}  // namespace engine::detail
