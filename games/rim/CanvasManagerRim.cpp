/*
 * Runs the Rim game's screens from menu to play to game over. Start sets off the camera zoom and
 * the fades side by side, and the game itself begins from the zoom's completion. Game over fades
 * the menu back in and then restarts the scene, which also resets the started flag.
 */
#include "games/rim/CanvasManagerRim.h"

#include <string>

#include "engine/core/Method.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "framework/standalone/GameFlow.h"
#include "games/rim/CameraManager.h"
#include "games/rim/GameManagerRim.h"
#include "games/rim/PlayerRim.h"
#include "games/rim/Scene.h"
#include "games/rim/UtiRim.h"

namespace games::rim {

using engine::Ref;
using engine::Tween;

void CanvasManagerRim::Awake() { RefreshScores(); }

void CanvasManagerRim::RefreshScores() {
    if (bestScoreText) bestScoreText->SetText("BEST " + std::to_string(UtiRim::GetBestScore()));
    if (lastScoreText) lastScoreText->SetText("LAST " + std::to_string(UtiRim::GetLastScore()));
}

void CanvasManagerRim::Start() {
    if (canvasGroupInGame) canvasGroupInGame->SetAlpha(0);
    if (canvasGroupStart) canvasGroupStart->SetAlpha(kStartAlpha);
}

void CanvasManagerRim::Update() {
    if (engine::Input::BackPressed()) menu1();
    else if (!started_ && engine::Input::GetButtonDown("Submit")) OnClickedStart();
}

void CanvasManagerRim::OnClickedStart() {
    // Both the button and the Submit key lead here. The flag stays set after a game over, so a
    // press during the closing fade does nothing.
    if (started_) return;
    started_ = true;
    auto* game = engine::FindObjectOfType<GameManagerRim>();
    if (auto* camera = engine::FindObjectOfType<CameraManager>()) {
        Ref<GameManagerRim> manager(game);
        // Play begins 0.7 seconds of zoom plus 0.2 of delay after the click, about 0.9 in all. The
        // Ref is tested at the end because the scene may have gone by then.
        camera->DOZoom([manager] {
            Tween::DelayedCall(0.2f, [manager] {
                if (manager) manager->DOStart();
            }, true);
        });
    }
    RefreshScores();
    if (canvasGroupInGame) Tween::Fade(*canvasGroupInGame, 0, 0.01f).SetEase(engine::Ease::Linear);
    if (canvasGroupStart) {
        Ref<CanvasManagerRim> self(this);
        Tween::Fade(*canvasGroupStart, 0, 0.5f).SetDelay(0.2f).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (!self) return;
            if (self->canvasGroupStart) {
                self->canvasGroupStart->SetAlpha(0);
                // An invisible group could still take clicks, so it is switched off. ShowGameOver
                // has to switch it on again before fading it in.
                self->canvasGroupStart->sceneObject().SetActive(false);
            }
            if (self->canvasGroupInGame)
                Tween::Fade(*self->canvasGroupInGame, kInGameAlpha, 1).SetEase(engine::Ease::Linear);
        });
    }
    if (game && game->player) game->player->ActivateTouchControl();
}

void CanvasManagerRim::menu1() { framework::standalone::BackToLauncher(); }

void CanvasManagerRim::ShowGameOver() {
    // Comes before the fade, so the menu appears with the new scores already in place.
    RefreshScores();
    if (canvasGroupStart) canvasGroupStart->sceneObject().SetActive(true);
    if (canvasGroupInGame) Tween::Fade(*canvasGroupInGame, 0, 0.2f).SetEase(engine::Ease::Linear);
    // Without a menu there is no fade whose completion could restart the scene, so it restarts at
    // once.
    if (!canvasGroupStart) {
        framework::standalone::RestartScene(kBuildIndex);
        return;
    }
    Ref<CanvasManagerRim> self(this);
    Tween::Fade(*canvasGroupStart, kStartAlpha, 1).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self && self->canvasGroupStart) self->canvasGroupStart->SetAlpha(1);
        // Stops the remaining tweens before the restart, so none goes on working on objects of the
        // old scene.
        Tween::KillAll();
        framework::standalone::RestartScene(kBuildIndex);
    });
}

const engine::MethodTable* CanvasManagerRim::Methods() const {
    static const engine::MethodTable table{{
        {"OnClickedStart", &CanvasManagerRim::OnClickedStart},
        {"menu1", &CanvasManagerRim::menu1},
    }};
    return &table;
}

}  // namespace games::rim
