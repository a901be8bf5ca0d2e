/*
 * Writes login events to a local file, opening, appending and flushing it within each call on the
 * calling thread.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

std::string Analytics::FilePath() { return Application::persistentDataPath() + "/analytics.jsonl"; }

void Analytics::LogLoginEvent() {
    Log::Message("Analytics.LogEvent login");
    // Counts attempts: an event whose line could not be written is included.
    ++loginEvents_;
    int64_t seconds = clock_ ? clock_()
                             : std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    std::time_t t = std::time_t(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    const std::string line = std::string(R"({"event":"login","time":")") + stamp + "\"}\n";

    std::error_code ec;
    // The error code is not checked here, because a missing folder makes the open below fail and
    // ends in the same warning.
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    // One write per line, so a line is never interleaved with another.
    if (out) out.write(line.data(), std::streamsize(line.size()));
    // Flushing now brings out errors that buffering would otherwise hide until the stream closes.
    if (!out || !out.flush()) LogWarning("Analytics: could not append to {}", FilePath());
}

}  // namespace engine
