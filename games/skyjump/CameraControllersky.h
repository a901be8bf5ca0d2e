#pragma once
// Follows the player forward only: it lets the player get one hop ahead of the offset
// it had at set-up, then closes the rest of the gap at a rate proportional to it.
#include "engine/core/Component.h"

namespace games::skyjump {

class GameManagersky;

class CameraControllersky final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> parentPlayer;
    engine::Ref<GameManagersky> gameManagersky;
    // Copied from the game manager; camera z - player z at set-up.
    float jumpDistance = 3;
    float originalDeltaZ = 0;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace games::skyjump
