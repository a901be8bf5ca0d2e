/*
 * Passes a button's call, found by name in the method table, on to the game manager's PlayButton;
 * without that object or component it does nothing.
 */
#include "games/line/RestartLevel.h"

#include "engine/core/SceneObject.h"
#include "games/line/GameManager.h"

namespace games::line {

void RestartLevel::Restart() {
    engine::SceneObject* object = engine::SceneObject::Find("GameManager");
    if (GameManager* manager = object ? object->GetComponent<GameManager>() : nullptr) manager->PlayButton();
}

const engine::MethodTable* RestartLevel::Methods() const {
    static const engine::MethodTable table{{{"Restart", &RestartLevel::Restart}}};
    return &table;
}

}  // namespace games::line
