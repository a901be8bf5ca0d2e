/*
 * Fetches a page into a file on a worker and turns the outcome into events on the main thread.
 * LoadUrl() cancels the load before it, takes a new generation number and starts a job that talks
 * back only through tasks in the main-thread queue. Each task carries its generation, and
 * ReportProgress() and Finish() ignore one that is no longer current, so a replaced load can still
 * run to its end without disturbing the new one.
 */
#include "engine/services/WebView.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Http.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/ServicesSystem.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
uint64_t Fnv1a(std::string_view s, uint64_t basis) {
    uint64_t h = basis;
    // Unsigned, because a signed char would sign-extend bytes above 0x7f and change the file name.
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}
}  // namespace

// Shared by the worker and the main thread: the latest progress, and whether a task
// to report it is already waiting (so a fast transfer posts one task per frame, not
// one per packet).
struct WebView::Transfer {
    std::atomic<float> latest{0};
    std::atomic<bool> reportPending{false};
};

std::string WebView::CacheFolder() { return Application::persistentDataPath() + "/webcache"; }

std::string WebView::CacheFileName(std::string_view address) {
    // Two 64-bit FNV-1a hashes with different bases: 128 bits of name, only hex digits.
    char name[40];
    // Needs 38 bytes: 32 digits, ".html" and the closing zero.
    std::snprintf(name, sizeof name, "%016llx%016llx.html", (unsigned long long)Fnv1a(address, 0xcbf29ce484222325ULL),
                  (unsigned long long)Fnv1a(address, 0x84222325cbf29ce4ULL));
    return name;
}

void WebView::LoadUrl(std::string_view address) {
    Cancel();
    const uint64_t generation = ++generation_;
    url_ = std::string(address);
    error_.clear();
    progress_ = 0;
    state_ = State::Loading;
    const std::string fileName = CacheFileName(address);
    Log::Message("WebView.LoadUrl " + fileName);

    ServicesSystem& services = Services();
    Ref<WebView> self(this);
    MainThreadQueue& queue = services.mainThread();
    if (!http::IsHttpAddress(address)) {
        // Posted instead of raised here, so listeners do not run inside LoadUrl().
        queue.Post([self, generation] {
            if (self) self->Finish(generation, false, "", "not an http or https address");
        });
        return;
    }
    queue.Post([self, generation] {
        if (self) self->ReportProgress(generation, 0);
    });

    http::Options options;
    options.connectTimeoutSeconds = connectTimeoutSeconds;
    options.totalTimeoutSeconds = timeoutSeconds;
    auto transfer = std::make_shared<Transfer>();
    const std::string folder = CacheFolder();
    // The job holds copies, since address may be gone by the time it runs. It only passes self
    // along; the tasks test and use it on the main thread. The queue is held by reference and must
    // outlive the job.
    stop_ = services.workers().Start([self, generation, url = url_, folder, fileName, options, transfer, &queue](
                                         const std::atomic<bool>& stop) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // A private part file: a failed load never replaces a page stored before.
        const std::string finalPath = folder + "/" + fileName;
        // The generation keeps this load's file apart from that of a cancelled load of the same
        // page by this view, which may still be writing.
        const std::string partPath = finalPath + "." + std::to_string(generation) + ".part";
        std::FILE* out = std::fopen(partPath.c_str(), "wb");
        if (!out) {
            queue.Post([self, generation] {
                if (self) self->Finish(generation, false, "", "the page cache cannot be written");
            });
            return;
        }
        auto sink = [out](const char* data, size_t n) { return std::fwrite(data, 1, n, out) == n; };
        auto progress = [&queue, self, generation, transfer](int64_t received, int64_t total) {
            if (total <= 0) return;
            // Just short of 1 until the page is stored.
            float p = std::min(0.99f, float(double(received) / double(total)));
            if (p <= transfer->latest.load()) return;
            transfer->latest.store(p);
            // The value is stored before this test, so a report already waiting will pick it up.
            if (transfer->reportPending.exchange(true)) return;
            queue.Post([self, generation, transfer] {
                // Cleared before latest is read: a value stored after the read then posts its own
                // report instead of being lost.
                transfer->reportPending.store(false);
                if (self) self->ReportProgress(generation, transfer->latest.load());
            });
        };
        http::Result result = http::Get(url, options, stop, sink, progress);
        // Closing flushes buffered bytes, so a full disk may show up only here. It also has to
        // come before the rename.
        bool closed = std::fclose(out) == 0;
        bool ok = result.Ok() && closed;
        std::string error = !result.completed ? result.error
                            : !result.Ok()   ? "HTTP status " + std::to_string(result.status)
                            : !closed        ? "the page could not be stored"
                                             : "";
        if (ok) {
            // Replaces an older copy of the page in one step.
            fs::rename(partPath, finalPath, ec);
            if (ec) ok = false, error = "the page could not be stored";
        }
        if (!ok) fs::remove(partPath, ec);
        queue.Post([self, generation, ok, finalPath, error] {
            if (self) self->Finish(generation, ok, finalPath, error);
        });
    });
}

void WebView::ReportProgress(uint64_t generation, float value) {
    if (generation != generation_ || state_ != State::Loading) return;
    // Drops values that do not rise: 0.4 after 0.5 is ignored. A repeated 0 passes, so the report
    // posted at the start of a load reaches listeners.
    if (value < progress_ || (value == progress_ && value != 0)) return;
    progress_ = value;
    OnProgress.Raise(value);
}

void WebView::Finish(uint64_t generation, bool ok, const std::string& file, const std::string& error) {
    if (generation != generation_ || state_ != State::Loading) return;
    stop_.reset();
    if (ok) {
        // The fields are set before the events are raised, so a listener that reads them sees the
        // finished load.
        state_ = State::Loaded;
        cachedFile_ = file;
        progress_ = 1;
        Log::Message("WebView: loaded " + fs::path(file).filename().string());
        OnProgress.Raise(1.0f);
        OnLoaded.Raise(url_);
    } else {
        state_ = State::Failed;
        // cachedFile_ is left alone and still names the last page that was stored.
        error_ = error;
        Log::Message("WebView: load failed (" + error + ")");
        OnFailed.Raise(url_, error);
    }
}

void WebView::Cancel() {
    // Only raises the flag and does not wait for the worker; state_ and the generation stay
    // unchanged. Without a load running, stop_ is empty and nothing happens.
    if (stop_) stop_->store(true);
    stop_.reset();
}

void WebView::OnDestroy() { Cancel(); }

}  // namespace engine
