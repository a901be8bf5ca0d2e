/*
 * Components enter a list of references when they are enabled and leave it when disabled, and each
 * frame walks a copy of that list. Registering creates the system if the Runtime lacks it.
 * Unregistering only looks it up, so disabling a component never brings the system back.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatedComponent::OnEnable() { AnimSystem::Get().Register(*this); }

void AnimatedComponent::OnDisable() {
    if (AnimSystem* s = AnimSystem::Find()) s->Unregister(*this);
}

AnimSystem* AnimSystem::Find() {
    if (!Runtime::Exists()) return nullptr;
    return Runtime::Current().GetSystem<AnimSystem>();
}

AnimSystem& AnimSystem::Get() {
    if (AnimSystem* s = Find()) return *s;
    return static_cast<AnimSystem&>(Runtime::Current().AddSystem(std::make_unique<AnimSystem>()));
}

void AnimSystem::Register(AnimatedComponent& c) {
    for (auto& r : animated_)
        if (r.Get() == &c) return;
    animated_.emplace_back(&c);
}

void AnimSystem::Unregister(AnimatedComponent& c) {
    std::erase_if(animated_, [&](const Ref<AnimatedComponent>& r) { return !r || r.Get() == &c; });
}

void AnimSystem::Animate() {
    // A snapshot: events may enable, disable or destroy animated objects.
    stepping_ = animated_;
    float dt = Time::DeltaTime(), realDt = Time::UnscaledDeltaTime();
    for (auto& r : stepping_) {
        AnimatedComponent* c = r.Get();
        // Checked again because an earlier component's event may have disabled or destroyed this
        // one since the snapshot.
        if (!c || !c->isActiveAndEnabled()) continue;
        c->Step(c->updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
    }
    // An inactive component that was skipped keeps its place.
    std::erase_if(animated_, [](const Ref<AnimatedComponent>& r) { return !r; });
}

}  // namespace engine
