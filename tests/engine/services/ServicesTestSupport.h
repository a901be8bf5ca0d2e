#pragma once
// A fresh runtime with the services installed, a temporary data folder, the log kept
// in memory, and helpers that run frames until something happens (bounded in real
// time, since workers run on real threads).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/CurlLibrary.h"
#include "engine/services/ServicesSystem.h"

namespace services_test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// While alive, requests look for a libcurl that does not exist, as on a machine
// without it.
struct WithoutHttpLibrary {
    static constexpr const char* kFile = "libfunfair-test-no-such-curl.so.4";
    WithoutHttpLibrary() { engine::http::SetCurlLibraryFile(kFile); }
    ~WithoutHttpLibrary() { engine::http::SetCurlLibraryFile(""); }
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // Requests to 127.0.0.1 must never go through a proxy of the environment.
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(v);
        char pattern[] = "/tmp/funfair-services-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        engine::Application::SetPersistentDataPath(dir);
        WriteSettingsFile();
        rt = std::make_unique<engine::Runtime>();
        services = &static_cast<engine::ServicesSystem&>(rt->AddSystem(std::make_unique<engine::ServicesSystem>()));
    }
    void TearDown() override {
        rt.reset();  // joins every worker
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(dir);
    }
    // Written before the services start; tests may override it.
    virtual void WriteSettingsFile() {}

    // Runs frames until done() holds or ten real seconds passed; true when it held.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            rt->StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::string dir;
    std::unique_ptr<engine::Runtime> rt;
    engine::ServicesSystem* services = nullptr;
};

}  // namespace services_test
