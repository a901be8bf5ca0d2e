#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and "=" padding, as stored in the
// preference store by the array store.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell::Base64 {

// The padded text of these bytes; 4 characters per started group of 3 bytes.
std::string Encode(std::span<const uint8_t> bytes);

// The bytes of a padded Base64 text, or nothing when the text is not one: a length
// that is not a multiple of 4, a character outside the alphabet (whitespace included),
// "=" anywhere but in the last two places, or padding bits that are not zero.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace shell::Base64
