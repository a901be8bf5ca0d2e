/*
 * Small components that tie engine events to logging and scene changes. The push logger keeps the
 * token of each listener from its start so that its destruction can remove both. The scene
 * components either wait out a timer or poll the back key on every update, then ask the scene
 * manager for another scene or quit the app.
 */
#include "shell/SmallControls.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/WebView.h"

namespace shell {

void Fcm::Start() {
    auto& push = engine::Services().push();
    tokenListener_ = push.AddTokenListener(this, [](const std::string&) { engine::Log::Message("Token Received"); });
    messageListener_ = push.AddMessageListener(this, [](const engine::PushMessage& m) {
        engine::Log::Message("notification received" + m.ToString());
    });
}

void Fcm::OnDestroy() {
    // Never started, or the services are gone already: nothing to undo (and nothing
    // to install on the way out).
    if (!engine::Runtime::Exists()) return;
    // Looks the services up instead of calling engine::Services() as Start does, because during
    // shutdown the runtime can exist without them. Exists() has to pass before Current() is used.
    auto* services = engine::Runtime::Current().GetSystem<engine::ServicesSystem>();
    if (!services) return;
    services->push().RemoveTokenListener(tokenListener_);
    services->push().RemoveMessageListener(messageListener_);
}

void video1::Start() { StartRoutine(CROpenLauncher()); }

// Runs as a routine, so the wait suspends only this function and not the frame. With the default
// of 6 the launcher is requested six seconds after Start.
engine::Routine video1::CROpenLauncher() {
    co_await engine::WaitForSeconds(introSeconds);
    engine::SceneManager::LoadScene("Menu");
}

void SceneOneControl::Start() { sceneIndex = engine::SceneManager::ActiveSceneIndex(); }
void SceneOneControl::Update() {
    if (engine::Input::BackPressed()) engine::Application::Quit();
}
// Counts from the index stored by Start: in scene 1 it requests scene 2.
void SceneOneControl::LoadNextLevel() { engine::SceneManager::LoadScene(sceneIndex + 1); }
const engine::MethodTable* SceneOneControl::Methods() const {
    static const engine::MethodTable table{{{"LoadNextLevel", &SceneOneControl::LoadNextLevel}}};
    return &table;
}

void SceneTwoControl::Update() {
    if (engine::Input::BackPressed()) engine::SceneManager::LoadScene("Menu");
}

void DownloadGames1::Start() {
    webView = engine::CreateObject("DownloadGamesWebView")->AddComponent<engine::WebView>();
    auto& settings = engine::Services().settings();
    for (const std::string* page : {&settings.onlineGame1Address, &settings.onlineGame2Address}) {
        webView->OnProgress.Add(this, [](float p) { engine::Log::Message(fmt::format("Progress: {}", p)); });
        webView->LoadUrl(*page);
    }
}

}  // namespace shell
