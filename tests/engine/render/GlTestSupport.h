#pragma once
// The fixture of tests that draw on the GL backend in SDL's offscreen window (EGL, Mesa).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/Window.h"

namespace rendertest {

// Each test gets a fresh runtime whose render system draws in one offscreen window. The
// window stays open until the process ends: closing it unloads the GL driver, whose own
// small leaks could then not be told apart from ours.
class OnOffscreenGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (window_) return;
        std::string error;
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        window_ = engine::Window::Create(options, &error).release();
        if (!window_) windowError_ = error;
    }
    void SetUp() override {
        ASSERT_NE(window_, nullptr) << windowError_;
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        rt_ = std::make_unique<engine::Runtime>();
        render_ = static_cast<engine::RenderSystem*>(
            &rt_->AddSystem(std::make_unique<engine::RenderSystem>(engine::MakeGlBackend(*window_))));
        window_->ReportScreenSize();
    }
    void TearDown() override {
        rt_.reset();
        engine::Screen::SetSize(1080, 1920);  // the headless size other tests expect
    }

    static inline engine::Window* window_ = nullptr;
    static inline std::string windowError_;
    std::unique_ptr<engine::Runtime> rt_;
    engine::RenderSystem* render_ = nullptr;
};

}  // namespace rendertest
