// engine/services/Http.h on the browser's fetch, for the services' worker threads:
// a synchronous request, which the browser allows off the page's main thread. The
// browser follows redirects and picks the protocols itself; the timeout, the size
// limit and the stop flag are applied around the request.
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/services/Http.h"

namespace engine::http {

Result Get(const std::string& address, const Options& options, const std::atomic<bool>& stop, const Sink& sink,
           const Progress& progress) {
    Result result;
    if (!IsHttpAddress(address)) {
        result.error = "not an http or https address";
        return result;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(options.totalTimeoutSeconds * 1000);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, address.c_str());
    if (!fetch) {
        result.error = "could not start a transfer";
        return result;
    }
    result.status = fetch->status;
    size_t size = static_cast<size_t>(fetch->numBytes);
    if (stop.load()) {
        result.error = "cancelled";
    } else if (fetch->status == 0) {
        // The browser names no reason to the page (offline, refused, blocked by CORS).
        result.error = "no response";
    } else if (size > options.maxBytes) {
        result.error = "the page is larger than the limit";
    } else if (sink && size > 0 && !sink(fetch->data, size)) {
        result.error = "the page could not be stored";
    } else {
        result.completed = true;
        if (progress) progress(int64_t(size), int64_t(fetch->totalBytes));
    }
    emscripten_fetch_close(fetch);
    return result;
}

}  // namespace engine::http
