/*
 * Turns one HTTP GET into an online or offline verdict without blocking the caller. Check starts a
 * worker job, the job judges the response, and the verdict is posted to the main-thread queue,
 * where the callback runs.
 */
#include "engine/services/Connectivity.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/Http.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Settings.h"
#include "engine/services/Workers.h"

namespace engine {

const char* ToString(ConnectivityResult result) { return result == ConnectivityResult::Online ? "Online" : "NoInternet"; }

Connectivity::Connectivity(MainThreadQueue& mainThread, Workers& workers, const Settings& settings)
    : mainThread_(mainThread), workers_(workers), settings_(settings) {}

void Connectivity::Check(Object* owner, std::function<void(ConnectivityResult)> onResult) {
    Check(settings_.connectivityProbeAddress, settings_.probeTimeoutSeconds, owner, std::move(onResult));
}

void Connectivity::Check(const std::string& address, double timeoutSeconds, Object* owner,
                         std::function<void(ConnectivityResult)> onResult) {
    Log::Message("Connectivity.Check");
    ++checks_;
    // The callback stays with the main thread: the worker only hands back the result,
    // and the callback is released where it runs.
    struct Pending {
        Ref<Object> owner;
        // An empty owner reference alone could mean either no owner or a destroyed one; this flag
        // tells them apart.
        bool owned = false;
        std::function<void(ConnectivityResult)> onResult;
    };
    auto pending = std::make_shared<Pending>(Pending{Ref<Object>(owner), owner != nullptr, std::move(onResult)});
    auto deliver = [this, pending](ConnectivityResult r) {
        mainThread_.Post([pending, r] {
            Log::Message(std::string("Connectivity: ") + ToString(r));
            // Moving the callback out destroys it at the end of this task, on the main thread,
            // even if the worker still holds the shared record.
            auto callback = std::move(pending->onResult);
            pending->onResult = nullptr;
            if (pending->owned && !pending->owner) return;
            if (callback) callback(r);
        });
    };
    http::Options options;
    // The lower bound also keeps 0 from reaching libcurl, where a zero total timeout means no
    // limit.
    options.totalTimeoutSeconds = std::clamp(timeoutSeconds, 0.1, 60.0);
    options.connectTimeoutSeconds = options.totalTimeoutSeconds;
    options.maxRedirects = 3;
    workers_.Start([address, options, deliver](const std::atomic<bool>& stop) {
        // Only the answer matters: the body is read up to a small limit and dropped.
        size_t kept = 0;
        bool enough = false;
        auto sink = [&](const char*, size_t n) {
            kept += n;
            enough = kept > 64 * 1024;
            return !enough;
        };
        http::Result r = http::Get(address, options, stop, sink);
        // Refusing the body past 64 KiB makes Get report an incomplete request, so enough still
        // counts as an answer. A 204 is online, a 404 is not, and neither is a 200 that times out
        // within a short body.
        bool answered = (r.completed || enough) && r.status > 0 && r.status < 400;
        // Once stop is set nothing is posted, so the callback never runs.
        if (!stop.load()) deliver(answered ? ConnectivityResult::Online : ConnectivityResult::NoInternet);
    });
}

}  // namespace engine
