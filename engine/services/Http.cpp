#include "engine/services/Http.h"

#include "engine/services/CurlLibrary.h"

namespace engine::http {
namespace {
struct Transfer {
    const std::atomic<bool>* stop;
    const Sink* sink;
    const Progress* progress;
    size_t maxBytes;
    size_t received = 0;
    bool tooLarge = false;
    bool sinkRefused = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t.received + n > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // fails the transfer with CURLE_WRITE_ERROR
    }
    t.received += n;
    if (*t.sink && !(*t.sink)(data, n)) {
        t.sinkRefused = true;
        return 0;
    }
    return n;
}

// libcurl calls this often while the transfer runs, connecting included.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.stop->load()) return 1;  // aborts with CURLE_ABORTED_BY_CALLBACK
    if (*t.progress) (*t.progress)(int64_t(now), int64_t(total));
    return 0;
}

}  // namespace

Result Get(const std::string& address, const Options& options, const std::atomic<bool>& stop, const Sink& sink,
           const Progress& progress) {
    Result result;
    if (!IsHttpAddress(address)) {
        result.error = "not an http or https address";
        return result;
    }
    // Only a request that may go out opens the library, on the worker that makes it.
    const CurlLibrary* lib = LoadCurl();
    if (!lib) {
        result.error = "the HTTP library is not available";
        return result;
    }
    CURL* curl = lib->easyInit();
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    Transfer t{&stop, &sink, &progress, options.maxBytes};
    lib->easySetopt(curl, CURLOPT_URL, address.c_str());
    // Both the first request and every redirect stay on http and https.
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutSeconds * 1000));
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutSeconds * 1000));
    // Signals cannot be used for timeouts on worker threads.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_USERAGENT, "Funfair/1.0");
    lib->easySetopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &t);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &t);
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode code = lib->easyPerform(curl);
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    lib->easyCleanup(curl);

    if (code == CURLE_OK) {
        result.completed = true;
    } else if (t.tooLarge) {
        result.error = "the page is larger than the limit";
    } else if (t.sinkRefused) {
        result.error = "the page could not be stored";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else {
        // curl's own description names no host or address, unlike its error buffer.
        result.error = lib->easyStrerror(code);
    }
    return result;
}

}  // namespace engine::http
