#pragma once
// The connectivity probe: one HTTP request, on a worker thread, with a short timeout.
// A response with a status below 400 means "Online"; no response, a timeout or an
// error status means "NoInternet". The result reaches the main thread at a frame start.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class MainThreadQueue;
class Workers;
struct Settings;

enum class ConnectivityResult { Online, NoInternet };
// "Online" or "NoInternet".
const char* ToString(ConnectivityResult result);

class Connectivity {
public:
    Connectivity(MainThreadQueue& mainThread, Workers& workers, const Settings& settings);

    // Probes the settings' probe address within the settings' timeout. onResult runs on
    // the main thread; with an owner it is skipped once the owner is destroyed.
    void Check(Object* owner, std::function<void(ConnectivityResult)> onResult);
    // The same with an explicit address and timeout (seconds).
    void Check(const std::string& address, double timeoutSeconds, Object* owner,
               std::function<void(ConnectivityResult)> onResult);

    int checks() const { return checks_; }

private:
    MainThreadQueue& mainThread_;
    Workers& workers_;
    const Settings& settings_;
    int checks_ = 0;
};

}  // namespace engine
