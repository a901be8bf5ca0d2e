// A font file's bytes, mapped or read: the same bytes as on disk, and an empty or
// missing file told apart (the font logs a different line for each).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/font/FontFile.h"

using namespace engine;

// Writes files of several sizes to a temporary folder, opens each through FontFile and compares
// its flag, size and bytes with what was written. An empty and a missing file both have size 0, so
// only opened() tells them apart.
TEST(FontFile, HoldsTheFileBytesAndTellsEmptyFromMissing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "funfair-font-file-test";
    std::filesystem::create_directories(folder);
    std::vector<unsigned char> bytes(70001);
    // i * 7 alone repeats every 256 bytes; adding i / 256 shifts each block, so byte 0 is 0 but
    // byte 256 is 1, and a block read from the wrong place shows.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = (unsigned char)(i * 7 + i / 256);
    auto write = [&](const char* name, size_t size) {
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(size));
        return (folder / name).string();
    };
    struct Case {
        const char* what;
        std::string path;
        bool opened;
        size_t size;
    } cases[] = {
        {"a file over several pages", write("many.ttf", bytes.size()), true, bytes.size()},
        {"a one-byte file", write("one.ttf", 1), true, 1},
        {"an empty file", write("empty.ttf", 0), true, 0},
        {"no file", (folder / "missing.ttf").string(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontFile file(c.path);
        EXPECT_EQ(file.opened(), c.opened);
        // Stops here on a wrong size, since the next check reads size() bytes.
        ASSERT_EQ(file.size(), c.size);
        EXPECT_EQ(std::vector<unsigned char>(file.data(), file.data() + file.size()),
                  std::vector<unsigned char>(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.size)));
    }
    std::filesystem::remove_all(folder);
}
