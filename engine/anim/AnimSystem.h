#pragma once
// Advances every enabled Animator and Animation once per frame, in the Animate
// step (before tweens). Animators add the system to the current Runtime when it
// is missing; the app adds it at start-up so that it is never added mid-frame.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

// Which clock drives an animator or clip player.
enum class AnimatorUpdateMode {
    Normal,        // game time: stops at time scale 0
    UnscaledTime,  // real time: plays on at time scale 0 (pause and game-over screens)
};

// The common base of Animator and Animation: something the AnimSystem steps.
class AnimatedComponent : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Advances by seconds of its clock now, sampling and firing events.
    virtual void Step(float seconds) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class AnimSystem final : public System {
public:
    std::string_view Name() const override { return "anim"; }
    int Order() const override { return 100; }
    void Animate() override;

    // The current Runtime's animation system, added if missing.
    static AnimSystem& Get();
    static AnimSystem* Find();

    void Register(AnimatedComponent& c);
    void Unregister(AnimatedComponent& c);
    int Count() const { return int(animated_.size()); }

private:
    std::vector<Ref<AnimatedComponent>> animated_;
    std::vector<Ref<AnimatedComponent>> stepping_;  // this frame's snapshot, reused
};

}  // namespace engine
