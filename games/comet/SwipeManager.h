#pragma once
// Names the stroke of the primary pointer: once it is at least minSwipeLength pixels
// from where it went down, one of eight sectors (logged as it is read), else None.
// SwipeDetection() is the per-frame step; the owner of a scene calls it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "games/comet/SwipeDirections.h"

namespace games::comet {

class SwipeManager final : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<SwipeManager> Instance;

    float minSwipeLength = 200;  // pixels
    engine::Vec2 currentSwipe{0};
    Swipes direction = Swipes::None;
    engine::Vec2 fingerStart{0}, fingerEnd{0};

    void Awake() override;
    void OnDestroy() override;
    void SwipeDetection();
};

}  // namespace games::comet
