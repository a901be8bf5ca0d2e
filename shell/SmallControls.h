#pragma once
// Small app-wide components around the launcher: push-message logging, the intro
// scene's timer, and the back-key behaviours of plain scenes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class WebView;
}

namespace shell {

// Logs push tokens (never their value) and messages.
class Fcm final : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken tokenListener_ = 0, messageListener_ = 0;
};

// The intro scene: opens the launcher "Menu" after introSeconds.
class video1 final : public engine::Component {
public:
    float introSeconds = 6;
    void Start() override;

private:
    engine::Routine CROpenLauncher();
};

// Back key quits the app; LoadNextLevel opens the next scene by build index.
class SceneOneControl final : public engine::Component {
public:
    int sceneIndex = 0;
    void Start() override;
    void Update() override;
    void LoadNextLevel();
    const engine::MethodTable* Methods() const override;
};

// Back key returns to the launcher.
class SceneTwoControl final : public engine::Component {
public:
    void Update() override;
};

// Loads the first two online pages at start, logging their progress.
class DownloadGames1 final : public engine::Component {
public:
    engine::Ref<engine::WebView> webView;
    void Start() override;
};

}  // namespace shell
