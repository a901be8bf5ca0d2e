#pragma once
// Activation through handles, for the many fields a scene fills and a game may
// leave empty: a null (or destroyed) handle is simply skipped.
//
//   SetActive(gameOverPanel, true);      // Ref<SceneObject>
//   SetActive(scoreText, false);         // Ref<Text>: acts on the text's object
//   if (IsActive(pausePanel)) ...
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Sets the object's own active flag; nothing for a null handle. Setting the flag it
// already has runs no OnEnable or OnDisable.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}
// Whether the object is active in the hierarchy (its flag and every ancestor's);
// false for a null handle.
inline bool IsActive(const Ref<SceneObject>& object) {
    SceneObject* o = object.Get();
    return o && o->activeInHierarchy();
}

// The same for a component's object.
template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->sceneObject().SetActive(active);
}
template <std::derived_from<Component> T>
bool IsActive(const Ref<T>& component) {
    T* c = component.Get();
    return c && c->sceneObject().activeInHierarchy();
}

}  // namespace engine
