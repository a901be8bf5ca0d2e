#pragma once
// Flies its object forward at the craft's speed and pushes it along the drag that
// SwipeDirManager reads: sideways for Left/Right, up or down for Up/Down.
#include "engine/core/Component.h"
#include "games/comet/SwipeDirections.h"

namespace games::comet {

class MoveBySwipeDirManager final : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<MoveBySwipeDirManager> Instance;

    // The drag direction of the last move.
    Direction direction = Direction::None;

    void Awake() override;
    void OnDestroy() override;
    // Every frame at PlayerControllerShip's speed, while there is a craft.
    void Update() override;
    void Move(float speed);
};

}  // namespace games::comet
