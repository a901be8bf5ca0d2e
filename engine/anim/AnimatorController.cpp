/*
 * Builds the state graph by turning names into indices. Parameters, states and transitions are
 * appended and not removed, so the indices kept in conditions and transition lists stay valid.
 * States must be added before the transitions that name them, while a condition declares a missing
 * parameter itself. The Add calls for states and parameters return the controller for chaining;
 * those for transitions return the stored transition, whose own methods then fill it in.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// Declaring a name again keeps its index, so conditions already made still point at it, but
// replaces type and default. After When("Open") has made a trigger, AddBool("Open") turns that
// same entry into a bool.
int AnimatorController::Declare(std::string name, AnimatorParameterType type, float value) {
    if (int i = ParameterIndex(name); i >= 0) {
        parameters_[size_t(i)].type = type;
        parameters_[size_t(i)].defaultValue = value;
        return i;
    }
    parameters_.push_back({std::move(name), type, value});
    return int(parameters_.size()) - 1;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    Declare(std::move(name), AnimatorParameterType::Trigger, 0);
    return *this;
}
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    Declare(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
    return *this;
}
AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    Declare(std::move(name), AnimatorParameterType::Int, float(defaultValue));
    return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    Declare(std::move(name), AnimatorParameterType::Float, defaultValue);
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, ClipPtr clip, float speed) {
    // The first state keeps its clip and speed. Unique names let StateIndex stop at the first
    // match.
    if (StateIndex(name) >= 0) {
        LogWarning("animator controller: a second state named {} is ignored", name);
        return *this;
    }
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

// An unknown name leaves the default unchanged. Animators already in a state are not moved; they
// read the default when they next start over.
AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    if (int i = StateIndex(name); i >= 0) defaultState_ = i;
    else LogWarning("animator controller: no state named {} to be the default", name);
    return *this;
}

// A transition with no target is stored as well, so that chained calls have something to write to,
// but its index enters no list and FindTransition does not meet it. The order within a list is the
// order of priority.
AnimatorTransition& AnimatorController::NewTransition(int from, int to) {
    transitions_.emplace_back();
    AnimatorTransition& t = transitions_.back();
    t.owner_ = this;
    t.from = from;
    t.to = to;
    if (to < 0) return t;
    int index = int(transitions_.size()) - 1;
    if (from < 0) anyState_.push_back(index);
    else states_[size_t(from)].transitions.push_back(index);
    return t;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int a = StateIndex(from), b = StateIndex(to);
    if (a < 0 || b < 0) {
        LogError("animator controller: no state named {}; the transition {} -> {} is dropped", a < 0 ? from : to,
                 from, to);
        // Both ends are passed as -1 on purpose: an unknown source with a valid target would
        // otherwise become a transition from any state.
        return NewTransition(-1, -1);
    }
    return NewTransition(a, b);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    int b = StateIndex(to);
    if (b < 0) LogError("animator controller: no state named {}; the transition is dropped", to);
    return NewTransition(-1, b);
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

AnimatorTransition& AnimatorTransition::When(std::string_view parameter) {
    return When(parameter, ConditionMode::If, 0);
}
AnimatorTransition& AnimatorTransition::WhenNot(std::string_view parameter) {
    return When(parameter, ConditionMode::IfNot, 0);
}
// Repeated calls add conditions that must all hold. A declared parameter keeps its type whatever
// the mode.
AnimatorTransition& AnimatorTransition::When(std::string_view parameter, ConditionMode mode, float threshold) {
    int p = owner_->ParameterIndex(parameter);
    if (p < 0) {
        // The guessed type decides which setter works later: If gives a trigger, IfNot a bool,
        // Greater and Less a float, Equals and NotEqual an int. An int tested with Greater must
        // therefore be declared first, or SetInteger will be refused.
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        if (mode == ConditionMode::IfNot) type = AnimatorParameterType::Bool;
        else if (mode == ConditionMode::Greater || mode == ConditionMode::Less) type = AnimatorParameterType::Float;
        else if (mode != ConditionMode::If) type = AnimatorParameterType::Int;
        p = owner_->Declare(std::string(parameter), type, 0);
    }
    conditions.push_back({p, mode, threshold});
    return *this;
}
// Measured along the direction of play. On a looping state 1.5 means halfway through the second
// pass; other clips stop at their end, so larger values than 1 suit looping states.
AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    // Negative values and NaN become 0, which makes Enter switch without a fade.
    duration = seconds > 0 ? seconds : 0;
    return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
    canTransitionToSelf = can;
    return *this;
}

}  // namespace engine
