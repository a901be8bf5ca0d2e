/*
 * Keeps log lines in one shared, mutex-guarded state and copies them to standard error and an
 * optional file. The level shorthands all end in Write, which stores, echoes and flushes under a
 * single lock, so lines from several threads keep the same order everywhere.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {
// On reaching 20000 lines, Write drops the oldest 10000 and then adds the new one, leaving 10001;
// Entries and Count no longer see the dropped ones.
constexpr size_t kMaxKept = 20000;
struct State {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    bool echo = true;
    std::FILE* file = nullptr;
};
State& state() {
    static State s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Keep the newest lines only, so a long run's memory stays flat.
    if (s.entries.size() >= kMaxKept) s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxKept / 2);
    s.entries.push_back({level, std::string(text)});
    // A string_view need not end in a null, so the length is passed explicitly.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        std::fflush(s.file);
    }
}
void Message(std::string_view text) { Write(LogLevel::Message, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetEcho(bool toStandardError) {
    std::lock_guard lock(state().mutex);
    state().echo = toStandardError;
}

void SetFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // If the file can't be opened, the pointer is null and Write simply skips the copy.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
}

std::vector<LogEntry> Entries() {
    std::lock_guard lock(state().mutex);
    return state().entries;
}

// Takes no lock itself: Count locks the same mutex, which is not recursive.
bool Contains(std::string_view text) { return Count(text) > 0; }

int Count(std::string_view text) {
    std::lock_guard lock(state().mutex);
    int n = 0;
    for (auto& e : state().entries) n += e.text == text;
    return n;
}

void Clear() {
    std::lock_guard lock(state().mutex);
    state().entries.clear();
}
}  // namespace engine::Log
