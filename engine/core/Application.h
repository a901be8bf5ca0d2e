#pragma once
// Application services: quit, outside links, frame rate, platform, data folder.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IPhone, WebGL, Headless };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

namespace Application {
// Asks the app to stop after this frame.
void Quit();
bool QuitRequested();
void ClearQuitRequest();
// Opens an http, https, mailto or store-page ("market:", "itms-apps:") link with the
// desktop's opener, never through a shell. Other schemes and empty links are refused
// with a logged warning. Returns whether the link was handed on.
bool OpenURL(std::string_view url);
// Replaces the opener (tests record links instead of opening them).
void SetUrlOpener(std::function<bool(const std::string&)> opener);
// The link schemes OpenURL accepts.
bool IsOpenableUrl(std::string_view url);

// Frames per second the app aims at; -1 = the display's rate. Headless frames last
// 1/TargetFrameRate seconds (1/60 when -1).
int TargetFrameRate();
void SetTargetFrameRate(int fps);

Platform platform();
void SetPlatform(Platform p);
bool isMobilePlatform();
// The app's version text.
const std::string& version();
// The folder where prefs, logs and screenshots live.
const std::string& persistentDataPath();
void SetPersistentDataPath(std::string path);
// True while running without a window.
bool isHeadless();
void SetHeadless(bool headless);
}  // namespace Application

namespace Screen {
// The screen in pixels (1080 x 1920 headless unless told).
int width();
int height();
void SetSize(int width, int height);
float dpi();
ScreenOrientation orientation();
void SetOrientation(ScreenOrientation o);
// Seconds before the screen dims; -1 = never.
void SetSleepTimeout(int seconds);
}  // namespace Screen

}  // namespace engine
