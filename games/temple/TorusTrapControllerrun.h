#pragma once
// A torus trap beyond a corner: once placed, watches the line of the leg it stands in
// and shoots one bullet back along it as soon as the runner comes onto that line.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::temple {

class GameManagerrun;
class PlayerControllerrun;

class TorusTrapControllerrun final : public engine::Component {
public:
    engine::Ref<GameManagerrun> gameManager;
    engine::Ref<PlayerControllerrun> playerControl;
    // Its render bounds size.
    engine::Vec3 size{0};
    // Watching the runner's x (a torus behind a forward leg), else its z.
    bool checkXPos = false;
    float checkPos = 0;

    void Awake() override;
    void OnEnable() override;
    void Fire();

private:
    engine::Routine WaitUntilPlaced();
    engine::Routine Aim();
};

}  // namespace games::temple
