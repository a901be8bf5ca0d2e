// The file of linked GL programs: what one run stores the next finds, for the same
// driver and the same sources only, and a damaged file is never trusted.
#include "engine/render/gl/ProgramCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Stores linked program binaries through one cache object and reads them back through another on
// the same path, so that whatever is found must have come from the file. The fixture gives each
// test an empty folder and raw access to the file's bytes. The tests cover replacing and dropping
// entries, a change of driver, damaged contents and paths that cannot be written. In the last case
// programs must still be found in the object that stored them.
class ProgramCacheFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running at the same time do not share a
        // file.
        folder_ = std::filesystem::temp_directory_path() /
                  ("funfair_program_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of an interrupted run would otherwise be read as stored programs.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "gl-programs.cache").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a cache opens it.
    void WriteFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes; }

    static ProgramBinary Binary(uint32_t format, std::vector<uint8_t> bytes) { return {format, std::move(bytes)}; }

    std::filesystem::path folder_;
    std::string path_;
};

TEST_F(ProgramCacheFile, WhatOneRunStoresTheNextFindsForTheSameSourcesOnly) {
    {
        ProgramCache cache(path_, "llvmpipe (4.5 Mesa)");
        cache.Store("vertex A", "fragment A", Binary(7, {1, 2, 3}));
        cache.Store("vertex B", "fragment B", Binary(9, {}));
        cache.Store("vertex A", "fragment A", Binary(8, {4, 5}));  // replaces the first
    }
    ProgramCache next(path_, "llvmpipe (4.5 Mesa)");
    // Three stores under two keys leave two programs.
    EXPECT_EQ(next.size(), 2u);
    const ProgramBinary* a = next.Find("vertex A", "fragment A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->format, 8u);
    EXPECT_EQ(a->bytes, (std::vector<uint8_t>{4, 5}));
    ASSERT_NE(next.Find("vertex B", "fragment B"), nullptr);
    EXPECT_TRUE(next.Find("vertex B", "fragment B")->bytes.empty());
    // The key is both sources exactly, not their concatenation.
    EXPECT_EQ(next.Find("vertex A", "fragment B"), nullptr);
    // Joined, this pair gives the same text as the stored one, with only the split moved by one
    // letter.
    EXPECT_EQ(next.Find("vertex ", "Afragment A"), nullptr);
    EXPECT_EQ(next.Find("vertex A ", "fragment A"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new")) << "the temporary file is renamed over the old one";

    next.Drop("vertex A", "fragment A");
    // The cache that dropped the program is still alive, so the change must reach the file within
    // Drop and not at destruction.
    ProgramCache after(path_, "llvmpipe (4.5 Mesa)");
    EXPECT_EQ(after.Find("vertex A", "fragment A"), nullptr) << "dropped from the file too";
    EXPECT_NE(after.Find("vertex B", "fragment B"), nullptr);
}

TEST_F(ProgramCacheFile, AnotherDriversFileIsIgnoredAndReplaced) {
    ProgramCache(path_, "driver one").Store("v", "f", Binary(1, {1}));
    ProgramCache other(path_, "driver two");
    EXPECT_EQ(other.Find("v", "f"), nullptr);
    other.Store("v", "f", Binary(2, {2}));
    // Opening with the wrong driver must only ignore the file, since the next line still finds
    // driver two's program in it.
    EXPECT_EQ(ProgramCache(path_, "driver one").size(), 0u) << "the file now belongs to driver two";
    ASSERT_NE(ProgramCache(path_, "driver two").Find("v", "f"), nullptr);
    EXPECT_EQ(ProgramCache(path_, "driver two").Find("v", "f")->format, 2u);
}

TEST_F(ProgramCacheFile, ADamagedFileReadsAsEmpty) {
    {
        ProgramCache cache(path_, "gpu");
        cache.Store("vertex", "fragment", Binary(5, std::vector<uint8_t>(40, 0xab)));
        cache.Store("vertex 2", "fragment 2", Binary(6, std::vector<uint8_t>(10, 0xcd)));
    }
    const std::string good = ReadFile();
    // The undamaged file must read as two programs, or the zeros below would prove nothing about
    // the damage.
    ASSERT_EQ(ProgramCache(path_, "gpu").size(), 2u);
    std::string badCount = good;
    // The count follows directly after the three letters of the driver name, so its first byte is
    // at offset 3 from there.
    badCount[good.find("gpu") + 3] = 9;  // says nine programs, holds two
    std::string hugeLength = good;
    // The four bytes after the count, offsets 7 to 10, all become 0xff, so a reader that believed
    // them would go far past the end.
    for (size_t i = good.find("gpu") + 7; i < good.find("gpu") + 11; ++i) hugeLength[i] = '\xff';
    // Each entry harms one place. The replacement magic is as long as the 22 bytes it stands in
    // for, so the fields behind it keep their positions.
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 10)},
        {"cut in an entry's length", good.substr(0, good.find("gpu") + 9)},
        {"cut in the last binary", good.substr(0, good.size() - 1)},
        {"bytes after the last entry", good + "x"},
        {"another format's magic", "funfair gl programs 2\n" + good.substr(22)},
        {"more programs counted than held", badCount},
        {"a length past the end", hugeLength},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        // The file must be in place before the cache is constructed, since its size is checked
        // with no call in between.
        WriteFile(d.bytes);
        ProgramCache cache(path_, "gpu");
        EXPECT_EQ(cache.size(), 0u);
        // This is the first entry, which is still whole when only the last binary is cut. One bad
        // part discards the entire file.
        EXPECT_EQ(cache.Find("vertex", "fragment"), nullptr);
    }
}

TEST_F(ProgramCacheFile, NoFileOrAnUnusableOneKeepsProgramsForThisRunOnly) {
    std::filesystem::create_directories(folder_ / "a folder");
    const struct {
        const char* what;
        std::string path;
    } places[] = {
        {"no file", ""},
        {"in a folder that does not exist", (folder_ / "missing" / "gl-programs.cache").string()},
        {"a folder where the file would be", (folder_ / "a folder").string()},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        ProgramCache cache(p.path, "gpu");
        EXPECT_EQ(cache.size(), 0u);
        cache.Store("v", "f", Binary(1, {1}));
        // Found in memory although nothing could be written.
        EXPECT_NE(cache.Find("v", "f"), nullptr);
        EXPECT_FALSE(std::filesystem::exists(p.path + ".new")) << "no temporary file left";
    }
    // A store must not create the folders missing from its path.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "a folder")) << "left as it was";
    EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
