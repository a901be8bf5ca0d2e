// The web view's page addresses (from funfair.ini or a game): any address names its
// cache file with 32 hex digits + ".html", so no address can reach outside the cache
// folder, and only http and https addresses without spaces or control characters load.
#include <cstdlib>

#include "engine/services/Http.h"
#include "engine/services/WebView.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return -1;  // an address is short
    const std::string_view address = fuzz::AsText(data, size);
    const std::string name = engine::WebView::CacheFileName(address);
    if (name.size() != 37 || !name.ends_with(".html") ||
        name.find_first_not_of("0123456789abcdef") != 32)
        std::abort();
    if (engine::http::IsHttpAddress(address)) {
        for (char c : address)
            if (static_cast<unsigned char>(c) <= 0x20) std::abort();
        const std::string_view scheme = address.substr(0, address.find(':'));
        if (scheme.size() != 4 && scheme.size() != 5) std::abort();
    }
    return 0;
}
