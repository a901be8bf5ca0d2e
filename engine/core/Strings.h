#pragma once
// Small text helpers shared across the engine.
#include <cctype>
#include <string_view>

namespace engine {

// Whether s begins with prefix, ignoring ASCII case ("HTTPS://x" starts with "https://").
inline bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace engine
