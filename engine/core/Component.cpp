/*
 * Links a component to its scene object and to the current Runtime. Name, tag and transform are
 * read through object_ without a check, so they need a component that is already attached.
 * Routines and delayed calls are handed to the Runtime with the component as their owner;
 * SetEnabled alone changes state here.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/StructureVersion.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name; }
const std::string& Component::tag() const { return object_->tag; }
bool Component::CompareTag(std::string_view t) const { return object_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    detail::StructureChanged();
    if (Runtime::Exists()) Runtime::Current().Refresh(*this);
    // A component that has not awoken, is being destroyed or sits on an inactive object only has
    // its flag changed; no callback runs from here.
    if (!IsAlive() || destroying_ || !awoken_ || !object_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable from the nested call.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) { return Runtime::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Runtime::Current().StopRoutine(*this, id); }
void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(*this); }

void Component::Invoke(std::string_view method, float delay) { Runtime::Current().Invoke(*this, method, delay, -1); }
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    Runtime::Current().Invoke(*this, method, delay, repeatRate);
}
bool Component::IsInvoking(std::string_view method) const { return Runtime::Current().IsInvoking(*this, method); }
bool Component::IsInvoking() const { return Runtime::Current().IsInvoking(*this, ""); }
void Component::CancelInvoke(std::string_view method) { Runtime::Current().CancelInvoke(*this, method); }
void Component::CancelInvoke() { Runtime::Current().CancelInvoke(*this, ""); }

}  // namespace engine
