#pragma once
// Easing curves: how a tween's progress (0..1 of its duration) maps to progress of
// its value. Every curve gives exactly 0 at 0 and exactly 1 at 1; Back and Elastic
// overshoot in between.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased progress for t in 0..1 (clamped).
float Evaluate(Ease ease, float t);
// "OutBack" and so on, for logs and test messages.
std::string_view EaseName(Ease ease);

}  // namespace engine
