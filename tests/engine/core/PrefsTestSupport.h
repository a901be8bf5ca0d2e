#pragma once
// A fresh temporary folder per test, the log kept in memory, and the preference store
// closed and emptied before and after.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/PrefsStore.h"

namespace prefs_test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (auto& e : engine::Log::Entries())
        if (e.level != engine::LogLevel::Message) lines.push_back(e.text);
    return lines;
}

class PrefsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        char pattern[] = "/tmp/funfair-prefs-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/prefs.db";
    }
    void TearDown() override {
        Reset();
        engine::PrefsTesting::SetClock({});
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(dir);
    }
    static void Reset() {
        engine::Prefs::Close();
        engine::Prefs::DeleteAll();
    }
    // Closes and opens the same file again: what is read now came from disk.
    void Reopen() {
        engine::Prefs::Close();
        engine::Prefs::DeleteAll();
        engine::Prefs::Open(path);
    }

    std::string dir;
    std::string path;
};

}  // namespace prefs_test
