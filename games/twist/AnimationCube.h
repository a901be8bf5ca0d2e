#pragma once
// A platform's fly-in: its visible cube starts far out from the tube's axis (50 times
// its resting offset) and slides to its resting place.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::twist {

class AnimationCube final : public engine::Component {
public:
    // Set in the scene: the visible child and how long the fly-in takes, seconds.
    engine::Ref<engine::SceneObject> cube;
    float animTime = 2;
    // The cube's resting local position, taken when it wakes.
    engine::Vec3 position{0};

    // Starts the fly-in (a running one starts over).
    void DoAnimIn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CRAnimIn();
    void HideCube();
};

}  // namespace games::twist
