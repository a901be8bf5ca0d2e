#pragma once
// The camera slides along with the runner and never turns. It keeps the offset it had
// when the run began: a corner puts the runner back onto the new run's line, and the
// camera goes back with it rather than drifting ahead a little at every corner until
// the runner leaves the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::crossy {

class GameManagercrosy;
class PlayerControllercrosy;

class CameraControllercrosy final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<GameManagercrosy> gameManager;
    engine::Ref<PlayerControllercrosy> playerController;

    void Update() override;

private:
    bool following_ = false;
    engine::Vec3 offset_{0};
};

}  // namespace games::crossy
