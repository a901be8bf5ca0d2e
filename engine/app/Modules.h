#pragma once
// The engine modules of one run, and the platform around them: the window and its
// events, the renderer and audio backends (real in a window, null headless), and the
// hooks the app needs from them (clicks by name, screenshots).
#include <memory>
#include <string>

#include "engine/app/Options.h"

namespace engine {

class Runtime;

class Modules {
public:
    virtual ~Modules() = default;
    // Handles the window's pending events; false once the window was closed.
    virtual bool PumpEvents() { return true; }
    // After each frame: presents and paces in a window.
    virtual void AfterFrame() {}
    // Clicks an active button by object name, else by handler name.
    virtual bool Click(const std::string& name);
    // Saves a PNG of the frame at the end of the current or next frame.
    virtual bool Screenshot(const std::string& file);
    // The process is about to end: the window may be left for the exit to free.
    virtual void BeforeProcessExit() {}
};

// Adds every module's system to the runtime for these options; null and an error
// message when the run cannot go on (no display for a window run).
std::unique_ptr<Modules> InstallModules(Runtime& runtime, const AppOptions& options, std::string& error);

}  // namespace engine
