#pragma once
// The stand-in analytics service: the standard login event, appended as one JSON line
// to "analytics.jsonl" in the data folder:
//   {"event":"login","time":"2024-05-01T12:00:00Z"}
// (the time in UTC, to the second). Nothing is sent anywhere.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Analytics {
public:
    // Records the login event; a file that cannot be written is a logged warning.
    void LogLoginEvent();

    // The file the events go to.
    static std::string FilePath();
    int loginEvents() const { return loginEvents_; }
    // Replaces the clock (Unix seconds); an empty function restores the system clock.
    void SetClock(std::function<int64_t()> unixSeconds) { clock_ = std::move(unixSeconds); }

private:
    std::function<int64_t()> clock_;
    int loginEvents_ = 0;
};

}  // namespace engine
