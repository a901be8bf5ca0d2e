/*
 * Polls the back key every frame and, on a press, restores normal time, asks for the menu scene,
 * ends the game through its controller and removes this object along with the persistent ones.
 */
#include "games/pixelbounce/SceneTwoControlpixel.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/pixelbounce/PB_GameController.h"

namespace games::pixelbounce {

void SceneTwoControlpixel::Update() {
    if (engine::Input::BackPressed()) salir();
}

void SceneTwoControlpixel::salir() {
    // The time scale is global, so a slowed or stopped game would otherwise carry it into the
    // menu.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene("Menu");
    if (PB_GameController* game = PB_GameController::instance.Get()) game->DelayedEndGame();
    engine::Destroy(&sceneObject());
    DestroyPersistentObjects();
}

const engine::MethodTable* SceneTwoControlpixel::Methods() const {
    static const engine::MethodTable table{{{"salir", &SceneTwoControlpixel::salir}}};
    return &table;
}

}  // namespace games::pixelbounce
