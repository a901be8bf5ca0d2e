#include "engine/app/web/BrowserLoop.h"

#include <emscripten.h>

#include <string>

#include "engine/app/App.h"
#include "engine/core/Application.h"

namespace engine {
namespace {

// A new tab, detached from the page (noopener), for each outside link the app allows.
// With noopener the browser never says whether a tab opened (a blocked popup included).
bool OpenInNewTab(const std::string& url) {
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
    return true;
}

void ReportFirstFrame() {
    MAIN_THREAD_EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

void FrameCallback(void* user) {
    static bool firstFrameDone = false;
    auto& app = *static_cast<App*>(user);
    bool goesOn = app.Frame();
    if (!firstFrameDone) {
        firstFrameDone = true;
        ReportFirstFrame();
    }
    if (goesOn) return;
    emscripten_cancel_main_loop();
    ReportExitToPage(app.Shutdown());
}

}  // namespace

int ReportExitToPage(int code) {
    MAIN_THREAD_EM_ASM(
        {
            if (Module.onAppExit) Module.onAppExit($0);
        },
        code);
    return code;
}

int RunInBrowser(App& app) {
    if (auto code = app.Init()) return ReportExitToPage(*code);
    Application::SetUrlOpener(OpenInNewTab);
    // 0 frames per second: the browser's animation frame paces the loop.
    emscripten_set_main_loop_arg(FrameCallback, &app, 0, false);
    return 0;
}

}  // namespace engine
