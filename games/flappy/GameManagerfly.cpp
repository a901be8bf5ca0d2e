#include "games/flappy/GameManagerfly.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/UIManagerfly.h"

namespace games::flappy {

GameManagerfly::GameState GameManagerfly::CurrentState() {
    GameManagerfly* self = instance.Get();
    return self ? self->state : GameState::Menu;
}

void GameManagerfly::SetCurrentState(GameState s) {
    if (GameManagerfly* self = instance.Get()) self->state = s;
}

int GameManagerfly::Score() {
    GameManagerfly* self = instance.Get();
    return self ? self->score : 0;
}

void GameManagerfly::SetScore(int value) {
    if (GameManagerfly* self = instance.Get()) self->score = value;
}

int GameManagerfly::Best() { return engine::Prefs::GetInt(kBestKey, 0); }

void GameManagerfly::SetBest(int value) { engine::Prefs::SetInt(kBestKey, value); }

void GameManagerfly::Start() {
    AdsController = engine::SceneObject::Find("AdsController");
    ControllerAds = AdsController ? AdsController->GetComponent<shell::AdsController>() : nullptr;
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
    if (ControllerAds) ControllerAds->ShowBanner();
    SoundManagerfly::PlaySfx(soundFail);
    SoundManagerfly::PlaySfx(soundFlying);
    if (UIManagerfly* ui = UIManagerfly::instance.Get()) ui->ShowGameOver();
}

void GameManagerfly::menu() {
    // A game left from the pause panel must not leave the app frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene("menu");
}

}  // namespace games::flappy
