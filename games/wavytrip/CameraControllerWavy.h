#pragma once
// Moves the camera right at the dart's speed while the game is on, so the dart keeps
// its place on the screen and only its height changes.
#include "engine/core/Component.h"

namespace games::wavytrip {

class GameManagerWavy;
class PlayerControllerWavy;

class CameraControllerWavy final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<PlayerControllerWavy> playerController;
    engine::Ref<GameManagerWavy> gameManager;
    engine::Ref<engine::SceneObject> player;

    void Update() override;
};

// The twin some scenes carry under its own name; it behaves the same.
using CameraControllerWa = CameraControllerWavy;

}  // namespace games::wavytrip
