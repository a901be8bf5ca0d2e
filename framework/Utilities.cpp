/*
 * Completes the app's store and social links once at start and opens them for the UI's buttons.
 * The functions that open links reach the one AppInfo through Info and do nothing without it. They
 * read the links as they stand, so a store page or social page opened before AppInfo::Start has
 * run would lack its id.
 */
#include "framework/Utilities.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace framework {

void AppInfo::Start() {
    // The links are extended in place, so a second pass would append the ids twice. A duplicate
    // instance stops here too and leaves the frame rate alone.
    if (Instance.Get() != this || completed_) return;
    completed_ = true;
    APPSTORE_LINK += APPSTORE_ID;
    PLAYSTORE_LINK += BUNDLE_ID;
    APPSTORE_SHARE_LINK += APPSTORE_ID;
    PLAYSTORE_SHARE_LINK += BUNDLE_ID;
    FACEBOOK_LINK += FACEBOOK_ID;
    TWITTER_LINK += TWITTER_NAME;
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

namespace utilities {

std::string EscapeURL(std::string_view url) {
    std::string out;
    // Unsigned, because a plain char can be negative for UTF-8 bytes: "é" is C3 A9 and becomes
    // "%C3%A9".
    for (unsigned char c : url) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::vector<int> GenerateShuffleIndices(int length) {
    std::vector<int> indices;
    for (int i = 0; i < length; ++i) indices.push_back(i);
    // Position i is final after its swap: with length 4, step 1 leaves position 0 alone. A length
    // of 0 or less gives an empty list.
    for (int i = 0; i < length; ++i) std::swap(indices[size_t(i)], indices[size_t(engine::Random::Range(i, length))]);
    return indices;
}

namespace {
AppInfo* Info() { return AppInfo::Instance.Get(); }
}  // namespace

void RateApp() {
    AppInfo* info = Info();
    if (!info) return;
    switch (engine::Application::platform()) {
        case engine::Platform::Android: engine::Application::OpenURL(info->PLAYSTORE_LINK); break;
        case engine::Platform::IPhone: engine::Application::OpenURL(info->APPSTORE_LINK); break;
        default: break;
    }
}

void OpenFacebookPage() {
    if (AppInfo* info = Info()) engine::Application::OpenURL(info->FACEBOOK_LINK);
}

void OpenTwitterPage() {
    if (AppInfo* info = Info()) engine::Application::OpenURL(info->TWITTER_LINK);
}

void ShowMoreGames() {
    AppInfo* info = Info();
    if (!info) return;
    if (engine::Application::platform() == engine::Platform::Android)
        engine::Application::OpenURL(info->PLAYSTORE_HOMEPAGE);
    else if (engine::Application::platform() == engine::Platform::IPhone)
        engine::Application::OpenURL(info->APPSTORE_HOMEPAGE);
}

void ContactUs() {
    AppInfo* info = Info();
    if (!info) return;
    // Escaped because a space or "&" in the name would break the query; " [" becomes "%20%5B".
    std::string subject = EscapeURL(info->APP_NAME + " [" + engine::Application::version() + "] Support");
    engine::Application::OpenURL("mailto:" + info->SUPPORT_EMAIL + "?subject=" + subject + "&body=" + EscapeURL(""));
}

void GoToScene(std::string_view sceneName) { engine::SceneManager::LoadScene(sceneName); }

engine::Routine CRWaitForRealSeconds(float seconds) { co_await engine::WaitForSecondsRealtime(seconds); }

}  // namespace utilities
}  // namespace framework
