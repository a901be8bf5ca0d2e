#pragma once
// The camera slides along with the runner, on its run's axis at its speed; it never
// turns.
#include "engine/core/Component.h"

namespace games::crossy {

class GameManagercrosy;
class PlayerControllercrosy;

class CameraControllercrosy final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<GameManagercrosy> gameManager;
    engine::Ref<PlayerControllercrosy> playerController;

    void Update() override;
};

}  // namespace games::crossy
