#pragma once
// A state-machine animator: plays the clip of its current state and moves between
// states as its controller's transitions say, on triggers, bools, ints, floats and
// exit times. Events in the clips call methods by name on this object.
//
//   auto* anim = pipe->AddComponent<engine::Animator>();
//   anim->SetController(pipeController);   // shared with every clone
//   anim->SetTrigger("Shut");
//
// Disabling the animator (or its object) freezes the pose; enabling it again
// starts over from the default state with default parameters, unless
// keepStateOnDisable.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

namespace engine {

class Animator : public AnimatedComponent {
public:
    // Multiplies every state's speed; 0 freezes, negative plays backwards.
    float speed = 1;
    bool keepStateOnDisable = false;

    void SetController(ControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters (an unknown name is logged and ignored).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Jumps to a state by name, at a point 0..1 of its clip; a negative point starts
    // it from the beginning of its direction of play (the end when it runs
    // backwards). Takes effect in this frame's animation step.
    void Play(std::string_view state, float normalizedTime = -1);
    // The same, fading from the current state over seconds.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = -1);

    // The current state (the one fading in during a cross-fade).
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    bool IsInTransition() const { return previous_.state >= 0; }
    // Seconds and clip lengths played in the current state: 1 = one pass of its
    // clip; looping states go past 1.
    float normalizedTime() const;
    float stateTime() const { return float(current_.time); }
    const AnimationClip* currentClip() const;

    void Step(float seconds) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        double time = 0;
        bool entered = false;  // events at its start time have fired
    };
    int Parameter(std::string_view name, AnimatorParameterType type, const char* action) const;
    void Reset();
    void Enter(int state, float normalizedTime, float fadeSeconds);
    const AnimatorTransition* FindTransition() const;
    bool Passes(const AnimatorTransition& t) const;
    float EffectiveSpeed(int state) const;
    double Length(int state) const;
    // Advances one playing state and fires its events; false when an event
    // changed the animator (or destroyed it) and the step must stop.
    bool Advance(Playing& p, float seconds, uint64_t epoch);

    ControllerPtr controller_;
    std::vector<float> values_;
    Playing current_, previous_;
    float fade_ = 0, fadeSeconds_ = 0;
    bool wasDisabled_ = false;
    uint64_t epoch_ = 0;  // moves on whenever the state is changed from outside a step
    detail::PoseBlender pose_;
    std::vector<std::string> warned_;
};

}  // namespace engine
