#pragma once
// A hidden web view: LoadUrl fetches the page on a worker thread into the "webcache"
// folder of the data folder (one file per address, named from a hash of it) and
// reports progress from 0 to 1 on the main thread at frame starts. Progress reaches 1
// only once the whole page has been stored; a failed load raises OnFailed and never
// reports 1. It is never drawn. A new LoadUrl replaces (and cancels) the one before;
// destroying the component cancels its load. Only http and https addresses are
// fetched, redirects are limited, and the address is never logged.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/Workers.h"

namespace engine {

class WebView final : public Component {
public:
    enum class State { Idle, Loading, Loaded, Failed };

    // Set in the scene: seconds to reach the server, and for the whole page.
    float connectTimeoutSeconds = 10;
    float timeoutSeconds = 60;

    // Load progress 0..1, rising; 1 means the page is stored.
    Event<float> OnProgress;
    // The page at this address is stored (right after progress 1).
    Event<const std::string&> OnLoaded;
    // The load of this address failed, for this reason (no address in it).
    Event<const std::string&, const std::string&> OnFailed;

    void LoadUrl(std::string_view address);

    State state() const { return state_; }
    float progress() const { return progress_; }
    // The address of the current or last load.
    const std::string& url() const { return url_; }
    const std::string& error() const { return error_; }
    // Where the page of the last successful load is stored; empty before one.
    const std::string& cachedFile() const { return cachedFile_; }

    static std::string CacheFolder();
    // The cache file name for an address: 32 hex digits + ".html".
    static std::string CacheFileName(std::string_view address);

    void OnDestroy() override;

private:
    struct Transfer;
    void Cancel();
    void ReportProgress(uint64_t generation, float value);
    void Finish(uint64_t generation, bool ok, const std::string& file, const std::string& error);

    State state_ = State::Idle;
    float progress_ = 0;
    std::string url_, error_, cachedFile_;
    uint64_t generation_ = 0;
    Workers::StopFlag stop_;
};

}  // namespace engine
