#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

extern char** environ;

namespace engine {
namespace {
struct AppState {
    bool quit = false;
    int targetFrameRate = -1;
    Platform platform = Platform::Headless;
    std::string version = "1.0.0";
    std::string dataPath = ".";
    bool headless = true;
    std::function<bool(const std::string&)> opener;
    int width = 1080, height = 1920;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
AppState& app() {
    static AppState s;
    return s;
}

}  // namespace

namespace Application {
void Quit() { app().quit = true; }
bool QuitRequested() { return app().quit; }
void ClearQuitRequest() { app().quit = false; }

bool IsOpenableUrl(std::string_view url) {
    static const std::string_view schemes[] = {"http://", "https://", "mailto:", "market:", "itms-apps:"};
    // No control characters: the opener gets the text as one argument, never a shell line.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) return false;
    return std::any_of(std::begin(schemes), std::end(schemes), [&](auto s) { return StartsWithNoCase(url, s); });
}

bool OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogWarning("OpenURL: refused \"{}\" (only http, https, mailto and store links open)", url);
        return false;
    }
    std::string link(url);
    if (app().opener) return app().opener(link);
    LogMessage("OpenURL: {}", link);
    return true;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { app().opener = std::move(opener); }

int TargetFrameRate() { return app().targetFrameRate; }
void SetTargetFrameRate(int fps) { app().targetFrameRate = fps; }
Platform platform() { return app().platform; }
void SetPlatform(Platform p) { app().platform = p; }
bool isMobilePlatform() { return app().platform == Platform::Android || app().platform == Platform::IPhone; }
const std::string& version() { return app().version; }
const std::string& persistentDataPath() { return app().dataPath; }
void SetPersistentDataPath(std::string path) { app().dataPath = std::move(path); }
bool isHeadless() { return app().headless; }
void SetHeadless(bool headless) { app().headless = headless; }
}  // namespace Application

namespace Screen {
int width() { return app().width; }
int height() { return app().height; }
void SetSize(int w, int h) {
    app().width = std::max(1, w);
    app().height = std::max(1, h);
}
float dpi() { return 160; }
ScreenOrientation orientation() { return app().orientation; }
void SetOrientation(ScreenOrientation o) { app().orientation = o; }
void SetSleepTimeout(int) {}
}  // namespace Screen

namespace detail {
// Restores the defaults of a fresh app (a new Runtime calls this).
void ResetApplication() {
    AppState& s = app();
    s.quit = false;
    s.targetFrameRate = -1;
    s.width = 1080;
    s.height = 1920;
    s.orientation = ScreenOrientation::Portrait;
}

#ifndef __EMSCRIPTEN__  // a browser page opens links in a new tab (engine/app/web)
// Hands a link to the desktop's opener as one argument; no shell is involved.
bool OpenWithDesktop(const std::string& url) {
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        LogWarning("OpenURL: could not start xdg-open for {}", url);
        return false;
    }
    // Reap it without blocking the frame: the opener returns at once on its own.
    int status;
    waitpid(pid, &status, WNOHANG);
    return true;
}
#endif
}  // namespace detail

}  // namespace engine
