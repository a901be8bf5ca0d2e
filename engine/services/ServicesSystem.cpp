/*
 * Builds the services, steps them at each frame start and installs them in the current runtime on
 * first use.
 */
#include "engine/services/ServicesSystem.h"

#include "engine/core/Runtime.h"

namespace engine {

ServicesSystem::ServicesSystem() : ServicesSystem(Settings::LoadFromDataFolder()) {}

ServicesSystem::ServicesSystem(Settings settings)
    : settings_(std::move(settings)),
      ads_(std::make_shared<AdNetwork>(mainThread_, settings_)),
      push_(mainThread_),
      connectivity_(mainThread_, workers_, settings_) {}

ServicesSystem::~ServicesSystem() { workers_.StopAll(); }

void ServicesSystem::BeginFrame() {
    const double now = Runtime::Current().clock.unscaledTime;
    ads_->Tick(now);
    push_.Poll(now);
    mainThread_.Drain();
    // Last, because Start() only lists a job: one asked for by a task drained above can still
    // reach the pool in this same frame start.
    workers_.BeginFrame();
}

ServicesSystem& Services() {
    Runtime& rt = Runtime::Current();
    if (auto* s = rt.GetSystem<ServicesSystem>()) return *s;
    return static_cast<ServicesSystem&>(rt.AddSystem(std::make_unique<ServicesSystem>()));
}

}  // namespace engine
