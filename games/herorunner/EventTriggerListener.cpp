/*
 * Reuses an object's listener where there is one, so callbacks set through separate Get calls
 * collect on the same component.
 */
#include "games/herorunner/EventTriggerListener.h"

#include "engine/core/SceneObject.h"

namespace games::herorunner {

EventTriggerListener* EventTriggerListener::Get(engine::SceneObject& object) {
    if (auto* listener = object.GetComponent<EventTriggerListener>()) return listener;
    return object.AddComponent<EventTriggerListener>();
}

}  // namespace games::herorunner
