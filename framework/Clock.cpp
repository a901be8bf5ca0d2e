/*
 * Keeps instants in the preferences as signed decimal text and reads them back, with a replaceable
 * source for the current time. StoreTime encodes through ToBinary; GetTime parses the text,
 * decodes it through FromBinary and returns the caller's default if either step fails.
 */
#include "framework/Clock.h"

#include <charconv>

#include "engine/core/Prefs.h"

namespace framework::Clock {

namespace {
// Built on first call, so it is usable even during another file's static initialisation.
std::function<TimePoint()>& TestClock() {
    static std::function<TimePoint()> clock;
    return clock;
}
// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr uint64_t kLocalMark = 1ULL << 63;
constexpr uint64_t kUtcMark = 1ULL << 62;
constexpr uint64_t kTicksMask = (1ULL << 62) - 1;
}  // namespace

TimePoint Now() {
    if (auto& clock = TestClock()) return clock();
    return std::chrono::system_clock::now();
}

void SetNowForTesting(std::function<TimePoint()> now) { TestClock() = std::move(now); }

int64_t ToBinary(TimePoint t) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
    // Masking frees the top two bits for the mark: 1970-01-01 00:00 UTC becomes
    // -8602016068854775808.
    return int64_t((uint64_t(ticks) & kTicksMask) | kLocalMark);
}

std::optional<TimePoint> FromBinary(int64_t code) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    uint64_t bits = uint64_t(code);
    // A plain number such as 12345 parses but carries no mark, so it ends here.
    if (!(bits & (kLocalMark | kUtcMark))) return std::nullopt;
    int64_t ticks = int64_t(bits & kTicksMask) - kUnixEpochTicks;
    return TimePoint(std::chrono::duration_cast<Span>(Ticks(ticks)));
}

void StoreTime(std::string_view key, TimePoint t) {
    engine::Prefs::SetString(key, std::to_string(ToBinary(t)));
    engine::Prefs::Save();
}

TimePoint GetTime(std::string_view key, TimePoint defaultValue) {
    std::string_view text = engine::Prefs::GetStringView(key);
    if (text.empty()) return defaultValue;
    int64_t code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // from_chars stops quietly at the first non-digit, so only the end check rejects "12x";
    // overflow sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return FromBinary(code).value_or(defaultValue);
}

}  // namespace framework::Clock
