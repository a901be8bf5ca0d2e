#pragma once
// Sets its object's looping animation off at its own pace: a random speed in
// [0.5, 1) and, unless told not to, a random point of the clip to start from, so
// copies side by side never move in step.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace games::endlessleap {

class ELPRandomizeAnimation final : public engine::Component {
public:
    // The animation varied; its object's own when unset.
    engine::Ref<engine::Animation> animation;
    bool randomStartTime = true;

    void Start() override;
};

}  // namespace games::endlessleap
