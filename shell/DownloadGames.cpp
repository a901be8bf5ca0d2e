/*
 * Loads a game page in the component's own web view and reports its progress. Start creates the
 * view; the two public methods each pick an address, a text and a ready object and hand them to
 * Load. Its handler writes each progress value to the text and the log, and hides both objects
 * when the value is exactly 1.
 */
#include "shell/DownloadGames.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/WebView.h"
#include "engine/ui/Text.h"

namespace shell {

void DownloadGames::Start() {
    webView = engine::CreateObject("DownloadGamesWebView")->AddComponent<engine::WebView>();
}

void DownloadGames::Load(const std::string& address, engine::Ref<engine::Text> progressText,
                         engine::Ref<engine::SceneObject> ready) {
    if (!webView) return;
    // Subscribed before LoadUrl so that a report sent early in the load is not missed.
    webView->OnProgress.Add(this, [progressText, ready](float p) {
        std::string shown = fmt::format("{}", p);
        if (progressText) progressText->SetText(shown);
        engine::Log::Message("Progress: " + shown);
        // Only a finished page counts: 0.999 leaves the ready objects up.
        if (p == 1) {
            if (ready) ready->SetActive(false);
            if (progressText) progressText->sceneObject().SetActive(false);
        }
    });
    webView->LoadUrl(address);
}

void DownloadGames::LoadGameOnline1() { Load(engine::Services().settings().onlineGame2Address, text, Ready); }
void DownloadGames::LoadGameOnline() { Load(engine::Services().settings().onlineGame1Address, text1, Ready1); }

const engine::MethodTable* DownloadGames::Methods() const {
    static const engine::MethodTable table{{
        {"LoadGameOnline1", &DownloadGames::LoadGameOnline1},
        {"LoadGameOnline", &DownloadGames::LoadGameOnline},
    }};
    return &table;
}

}  // namespace shell
