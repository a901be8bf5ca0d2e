// The address check every HTTP client of the engine shares (libcurl's on the desktop,
// the browser's fetch in the browser build).
#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/services/Http.h"

namespace engine::http {

bool IsHttpAddress(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
        return false;
    size_t scheme = StartsWithNoCase(address, "http://") ? 7 : StartsWithNoCase(address, "https://") ? 8 : 0;
    return scheme && address.size() > scheme;
}

}  // namespace engine::http
