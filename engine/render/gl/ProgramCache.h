#pragma once
// Linked GL programs kept in a file between runs, so that a start loads what the driver
// built last time instead of compiling every shader again (on Mesa the first compile of
// a process alone costs several milliseconds). Entries are keyed by the whole source text
// of both shaders, and the file by the driver: a file written by another driver, or one
// that is damaged, is ignored, and the next stored program replaces it. No GL here: the
// backend asks the driver for binaries and hands them over.
//
//   ProgramCache cache(dataDir + "/gl-programs.cache", window.rendererName());
//   if (const ProgramBinary* b = cache.Find(vertex, fragment)) glProgramBinary(p, b->format, ...);
//   else { compile and link; cache.Store(vertex, fragment, {format, bytes}); }
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A linked program as the driver returns it: its own format tag and bytes.
struct ProgramBinary {
    uint32_t format = 0;
    std::vector<uint8_t> bytes;
};

class ProgramCache {
public:
    // Reads the file at path when it was written for this driver; an empty path keeps
    // nothing on disk.
    ProgramCache(std::string path, std::string driver);

    // The stored program built from exactly these sources, or null.
    const ProgramBinary* Find(std::string_view vertex, std::string_view fragment) const;
    // Keeps the program and rewrites the file (whole, through a temporary file, so a
    // run that stops midway leaves the old file or the new one, never a torn one).
    void Store(std::string_view vertex, std::string_view fragment, ProgramBinary binary);
    // Forgets a program the driver would not load (its binary is stale).
    void Drop(std::string_view vertex, std::string_view fragment);

    size_t size() const { return programs_.size(); }

private:
    static std::string Key(std::string_view vertex, std::string_view fragment);
    void Read();
    void Write() const;

    std::string path_, driver_;
    std::unordered_map<std::string, ProgramBinary> programs_;
};

}  // namespace engine
