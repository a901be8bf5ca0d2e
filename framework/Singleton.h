#pragma once
// The single-instance rule of the framework's persistent objects: the first copy of a
// class becomes Instance and its object is kept across scene loads; a later copy (the
// one a reloaded scene brings) destroys its own object. Instance is a handle, so it
// reads null once the object is destroyed (going back to the launcher), and the next
// visit's copy takes over.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace framework {

// Call from Awake. True when this copy stays; false when it destroyed its own object.
// `atOnce` false destroys it at the end of the frame instead.
template <class T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T* self, bool atOnce = true) {
    if (instance && instance.Get() != self) {
        if (atOnce)
            engine::DestroyNow(&self->sceneObject());
        else
            engine::Destroy(&self->sceneObject());
        return false;
    }
    instance = self;
    engine::KeepAcrossLoads(&self->sceneObject());
    return true;
}

}  // namespace framework
