// Writes to a preference store until it is killed, for the kill test.
// Usage: test_engine_prefs_writer STORE PREFIX
// Sets "<PREFIX><i>" = i and "<PREFIX>last" = "<i>" for i = 0, 1, ..., and writes the
// line "<i>" to standard output once both writes have returned. Exits 3 if a write fails.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORE PREFIX\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[2];
    engine::Prefs::Open(argv[1]);
    if (engine::Prefs::FilePath().empty()) return 3;
    for (int i = 0; i < 10'000'000; ++i) {
        if (!engine::Prefs::SetInt(prefix + std::to_string(i), i)) return 3;
        if (!engine::Prefs::SetString(prefix + "last", std::to_string(i))) return 3;
        // Unbuffered, so the parent sees each line as soon as the writes are done.
        std::string line = std::to_string(i) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
    }
    return 0;
}
