#pragma once
// What every fuzz target shares: the input size bound, a quiet log, and one temporary
// folder per process for targets that must go through a file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// Larger inputs only slow the search down: every reader here is line- or field-based.
constexpr size_t kMaxInputBytes = 64 * 1024;

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Called at the start of each input: no echo to standard error, and the in-memory log
// emptied so a long run does not grow it without bound.
inline void QuietLog() {
    static const bool once = (engine::Log::SetEcho(false), true);
    (void)once;
    engine::Log::Clear();
}

// A folder made once per process and removed at its exit: in memory (/dev/shm) when the
// system has one, since the preference store syncs every write and a disk makes that slow.
inline const std::string& TempDir() {
    struct Folder {
        std::string path;
        Folder() {
            std::error_code ec;
            std::string pattern = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
            pattern += "/funfair-fuzz-XXXXXX";
            if (!::mkdtemp(pattern.data())) ::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
