#pragma once
// A thing the player can touch: an obstacle, a coin, a car, the death line. When a
// collider with `touchTargetTag` enters its trigger it sends each of its touch
// functions, with its number, to the object carrying the function's tag, and may
// wear out after a number of touches.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::lanedash {

class LDGBlock final : public engine::Component {
public:
    struct TouchFunction {
        std::string functionName = "CancelMove";
        std::string targetTag = "Player";
        float functionParameter = 0;
    };

    // Set in the scene.
    std::string touchTargetTag = "Player";
    std::vector<TouchFunction> touchFunctions;
    // Removed after this many touches; 0 keeps it for ever.
    int removeAfterTouches = 0;
    // Played on the block at each touch (a tree shakes); may be unset.
    engine::ClipPtr hitAnimation;
    engine::AudioClipPtr soundHit;
    std::string soundSourceTag = "GameController";
    // Left where it was when it wears out (unset: nothing).
    engine::Prefab deathEffect;

    bool isRemovable = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace games::lanedash
