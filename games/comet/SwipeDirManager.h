#pragma once
// Follows the first touch: directionVec is how far it has moved from where it went
// down, in viewport units (a full screen is 1), and direction its way (the vertical
// reading wins over the horizontal one); both clear when the touch ends. Dir() is the
// per-frame step; MoveBySwipeDirManager and RotateBySwipeDirManager read the result.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "games/comet/SwipeDirections.h"

namespace games::comet {

class SwipeDirManager final : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<SwipeDirManager> Instance;

    engine::Vec2 startPos{0};  // pixels
    engine::Vec2 directionVec{0};
    Direction direction = Direction::None;

    void Awake() override;
    void OnDestroy() override;
    void Dir();
};

}  // namespace games::comet
