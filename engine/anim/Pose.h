#pragma once
// Blending sampled clips onto a hierarchy (internal to the animation module).
//
// Clips are added in priority order with a weight each; per property the weights
// are used up from the top: a clip at weight 1 overrides everything added after
// it, two at 0.5 share. What weight is left keeps the property's current value.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::detail {

class PoseBlender {
public:
    void Begin(SceneObject& root);
    void Add(const AnimationClip& clip, float time, float weight);
    // Writes the blended values to the objects.
    void Apply();

private:
    struct Target {
        Ref<SceneObject> object;
        float sum[kAnimPropertyCount] = {};
        float left[kAnimPropertyCount] = {};
        bool used[kAnimPropertyCount] = {};
    };
    struct Binding {
        std::string path;
        Ref<SceneObject> object;
        bool warned = false;
    };
    SceneObject* Resolve(const std::string& path);
    Target& TargetFor(SceneObject& o);

    Ref<SceneObject> root_;
    std::vector<Binding> bindings_;  // kept between frames
    std::vector<Target> targets_;    // this frame's
    size_t targetCount_ = 0;
};

// Calls every event of clip on the way from `from` to `to` (unwrapped playhead
// seconds: a looping clip's second pass runs from length to twice the length),
// the start excluded, the end included; backwards when to < from. With
// includeStart, events exactly at `from` fire too (a state just entered).
// Returns false when fire asked to stop (it returns false).
bool FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                FunctionRef<bool(const AnimationEvent&)> fire);

}  // namespace engine::detail
