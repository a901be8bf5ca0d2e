#include "games/flappy/GameManagerfly.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/UIManagerfly.h"

namespace games::flappy {

void GameManagerfly::Start() {
    AdsController = engine::SceneObject::Find(shell::kAdsControllerObject);
    ControllerAds = shell::FindAdService();
    instance = this;
    state = GameState::Menu;
}

void GameManagerfly::Update() {
    // On the menu and the game-over panel the back key leaves the whole app; the
    // game-over panel has its own control back to the launcher.
    if (engine::Input::BackPressed() && state != GameState::Playing) engine::Application::Quit();
}

void GameManagerfly::Fail() {
    if (state != GameState::Playing) return;
    state = GameState::Fail;
    framework::standalone::ShowGameOverAd(ControllerAds);
    SoundManagerfly::PlaySfx(soundFail);
    SoundManagerfly::PlaySfx(soundFlying);
    if (UIManagerfly* ui = UIManagerfly::instance.Get()) ui->ShowGameOver();
}

void GameManagerfly::menu() { framework::standalone::BackToLauncher(); }

const engine::MethodTable* GameManagerfly::Methods() const {
    static const engine::MethodTable table{{
        {"Fail", &GameManagerfly::Fail},
        {"menu", &GameManagerfly::menu},
    }};
    return &table;
}

}  // namespace games::flappy
