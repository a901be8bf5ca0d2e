#pragma once
// The engine log: plain text lines, written to standard error as they are logged
// (warnings prefixed "warning: ", errors "error: "), kept for tests to read, and
// optionally copied to a file. Safe to call from any thread.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Message;
    std::string text;  // without the level prefix
};

namespace Log {
// Logs one line (a message: no prefix).
void Message(std::string_view text);
// Logs one line prefixed "warning: " on standard error.
void Warning(std::string_view text);
// Logs one line prefixed "error: " on standard error.
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Writing to standard error can be switched off (tests keep the lines in memory).
void SetEcho(bool toStandardError);
// Copies every later line to this file (truncated first); empty path stops copying.
void SetFile(const std::string& path);

// The lines logged since the last Clear(), oldest first.
std::vector<LogEntry> Entries();
// True when a line with exactly this text (any level) was logged since the last Clear().
bool Contains(std::string_view text);
// How many lines with exactly this text were logged since the last Clear().
int Count(std::string_view text);
void Clear();
}  // namespace Log

// Formatting shorthands: engine::LogMessage("score {}", n).
template <class... A>
void LogMessage(fmt::format_string<A...> f, A&&... a) { Log::Message(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) { Log::Warning(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) { Log::Error(fmt::format(f, std::forward<A>(a)...)); }

}  // namespace engine
