#pragma once
// The state machine an Animator runs, built in code and shared by every animator
// (and clone) that uses it:
//
//   auto pipe = std::make_shared<engine::AnimatorController>();
//   pipe->AddState("Idle", idleClip).AddState("Shut", shutClip);
//   pipe->AddTransition("Idle", "Shut").When("Shut");         // on the trigger "Shut"
//   pipe->AddTransition("Shut", "Idle").AfterExitTime(1.0f);  // when the clip is done
//
// Parameters: triggers (set, then used up by the transition they fire), bools,
// ints and floats. Declare bools, ints and floats before the transitions that test
// them; a name tested with When() that is not declared is taken as a trigger.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

enum class ConditionMode {
    If,        // trigger set, or bool true
    IfNot,     // bool false
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

class AnimatorController;

class AnimatorTransition {
public:
    // Fires when the trigger is set (or the bool is true).
    AnimatorTransition& When(std::string_view parameter);
    // Fires while the bool is false.
    AnimatorTransition& WhenNot(std::string_view parameter);
    AnimatorTransition& When(std::string_view parameter, ConditionMode mode, float threshold);
    // Fires only once the state has played this much of its clip (1 = its end);
    // with no other condition it fires then by itself.
    AnimatorTransition& AfterExitTime(float normalizedTime = 1);
    // Seconds over which the next state fades in (0: at once).
    AnimatorTransition& Duration(float seconds);
    // Where in its clip the next state starts, 0..1.
    AnimatorTransition& Offset(float normalizedTime);
    // For transitions from any state: may restart the state it leads to.
    AnimatorTransition& CanTransitionToSelf(bool can);

    int from = -1;  // state index; -1 = from any state
    int to = -1;    // -1: a transition that could not be made (never fires)
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = true;

private:
    friend class AnimatorController;
    AnimatorController* owner_ = nullptr;
};

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        float defaultValue = 0;  // bools and triggers: 0 or 1
    };
    struct State {
        std::string name;
        ClipPtr clip;     // may be null: an empty state of length 0
        float speed = 1;  // negative plays the clip backwards from its end
        std::vector<int> transitions;  // indices, in the order added
    };

    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    // The first state added is the default one.
    AnimatorController& AddState(std::string name, ClipPtr clip, float speed = 1);
    AnimatorController& SetDefaultState(std::string_view name);
    // Unknown state names are logged; the transition returned then never fires.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const AnimatorTransition& transition(int index) const { return transitions_[size_t(index)]; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }

private:
    friend class AnimatorTransition;
    int Declare(std::string name, AnimatorParameterType type, float value);
    AnimatorTransition& NewTransition(int from, int to);

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::deque<AnimatorTransition> transitions_;  // a deque: references stay valid
    std::vector<int> anyState_;
    int defaultState_ = -1;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
