#pragma once
// The services' frame hook and owner: the ad network, analytics, push messages, the
// connectivity probe, the settings, the worker threads and the main-thread queue.
// Each frame start it finishes due ad loads, looks at the push inbox (at most once a
// second), runs the tasks workers handed back, and joins finished workers. Destroying
// it stops and joins every worker.
//
//   auto& services = engine::Services();     // installs the system on first use
//   services.ads().Initialize({});
//   services.connectivity().Check(this, [](engine::ConnectivityResult r) { ... });
#include <memory>
#include <string_view>

#include "engine/core/System.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Connectivity.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/Settings.h"
#include "engine/services/Workers.h"

namespace engine {

class ServicesSystem final : public System {
public:
    // Reads "funfair.ini" from the data folder (set the data folder first).
    ServicesSystem();
    explicit ServicesSystem(Settings settings);
    ~ServicesSystem() override;

    std::string_view Name() const override { return "services"; }
    // After input is sampled, so callbacks see this frame's input.
    int Order() const override { return 100; }
    void BeginFrame() override;

    // The configuration; tests may change it (later calls read the new values).
    Settings& settings() { return settings_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Workers& workers() { return workers_; }
    AdNetwork& ads() { return *ads_; }
    Analytics& analytics() { return analytics_; }
    PushMessaging& push() { return push_; }
    Connectivity& connectivity() { return connectivity_; }

private:
    // Declared first, destroyed last: workers post into the queue until joined.
    MainThreadQueue mainThread_;
    Settings settings_;
    std::shared_ptr<AdNetwork> ads_;
    Analytics analytics_;
    PushMessaging push_;
    Connectivity connectivity_;
    Workers workers_;
};

// The current runtime's services. Installs them when missing; call it from components
// (Awake, Start, handlers), not from inside another system's frame hook.
ServicesSystem& Services();

}  // namespace engine
