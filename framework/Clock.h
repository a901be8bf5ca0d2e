#pragma once
// Wall-clock time for the daily reward, and its stored text form: the signed decimal
// text of a 64-bit date-time code whose bit 63 marks a local time and whose bits 0..61
// hold the instant in UTC as 100-ns ticks since 0001-01-01 00:00 (so the text of a
// local time begins with "-"). Bit 62 instead of 63 marks a UTC time; both read back.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace framework::Clock {

using TimePoint = std::chrono::system_clock::time_point;
using Span = std::chrono::system_clock::duration;

// Now, or the test's clock when one is set.
TimePoint Now();
// Replaces the clock (tests); an empty function restores the real one.
void SetNowForTesting(std::function<TimePoint()> now);

// The date-time code of an instant, marked local.
int64_t ToBinary(TimePoint t);
// The instant of a code; empty for a code without a local or UTC mark.
std::optional<TimePoint> FromBinary(int64_t code);

// Stores an instant under a key as the code's text; reads it back, or the default
// when the key is missing, empty or does not parse (a damaged store).
void StoreTime(std::string_view key, TimePoint t);
TimePoint GetTime(std::string_view key, TimePoint defaultValue);

}  // namespace framework::Clock
