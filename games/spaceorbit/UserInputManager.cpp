/*
 * Polls for the restart input and reloads the active scene by its own name, so the level is
 * rebuilt from its builder.
 */
#include "games/spaceorbit/UserInputManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/spaceorbit/PointerRay.h"
#include "games/spaceorbit/Sfx.h"

namespace games::spaceorbit {

void UserInputManager::Awake() {
    engine::Time::SetTimeScale(1);
    // 50 physics steps per second at time scale 1.
    engine::Time::SetFixedDeltaTime(0.02f);
}

void UserInputManager::Update() {
    if (!canTap) return;
    // The key needs no pointer hit; either input alone is enough.
    bool restart = engine::Input::GetKeyDown(engine::Key::R);
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::SceneObject* hit = ObjectUnderPointer();
        restart = restart || (hit && hit->name == kRestartButtonName);
    }
    if (!restart) return;
    PlayClip(sceneObject(), tapSfx);
    // Static fields, such as those of PlayerControllerOrbit, outlive this reload.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

}  // namespace games::spaceorbit
