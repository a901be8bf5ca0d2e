#pragma once
// One HTTP(S) GET with libcurl, for the services' worker threads: its own handle per
// request, only http and https (redirects included), bounded redirects, timeouts, a
// size limit, and a stop flag polled while it runs. The first request opens libcurl
// (CurlLibrary.h); without it every request fails. Never call it on the main thread.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::http {

struct Options {
    double connectTimeoutSeconds = 10;  // reaching the server
    double totalTimeoutSeconds = 60;    // the whole transfer
    long maxRedirects = 5;
    size_t maxBytes = size_t(32) << 20;  // a longer body fails the request
};

struct Result {
    bool completed = false;  // a full response arrived (any status)
    long status = 0;         // the final HTTP status, 0 without a response
    std::string error;       // why it failed; never contains the address
    bool Ok() const { return completed && status >= 200 && status < 300; }
};

// Body bytes as they arrive; return false to fail the request.
using Sink = std::function<bool(const char* data, size_t size)>;
// Bytes received so far and the expected total (0 when unknown).
using Progress = std::function<void(int64_t received, int64_t total)>;

// True for "http://..." and "https://..." (any case) without control characters or spaces.
bool IsHttpAddress(std::string_view address);

Result Get(const std::string& address, const Options& options, const std::atomic<bool>& stop, const Sink& sink,
           const Progress& progress = {});

}  // namespace engine::http
