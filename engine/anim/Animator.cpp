/*
 * Plays a controller's states on one object, one Step per frame. A Step picks at most one
 * transition, moves the playback times, blends the current clip (and the outgoing one during a
 * fade) into a pose, and then fires the animation events. The setters just write values_, a float
 * array parallel to the controller's parameters, which the next Step reads when it tests
 * conditions. Enter and Reset bump epoch_, and a running Step compares it with its own copy, so an
 * event handler that calls Play or SetController ends that Step at once.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "?";
}
}  // namespace

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    Reset();
}

// Leaves no current state (-1), so the next Step enters the default one. Names already in warned_
// stay there and are not logged again.
void Animator::Reset() {
    ++epoch_;
    values_.clear();
    if (controller_)
        for (auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    current_ = {};
    previous_ = {};
    fade_ = fadeSeconds_ = 0;
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    // wasDisabled_ is set only by OnDisable, so parameters set before the first enable survive it.
    if (wasDisabled_ && !keepStateOnDisable) Reset();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    wasDisabled_ = true;
}

// Turns a name into an index valid for values_, or -1 when the name is unknown or has another
// type. The size test covers a parameter added to the shared controller since the last Reset,
// which has no slot yet. A name is logged once, whichever setter or getter asks first.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* action) const {
    int i = controller_ ? controller_->ParameterIndex(name) : -1;
    if (i >= 0 && size_t(i) < values_.size() && controller_->parameters()[size_t(i)].type == type) return i;
    // The const getters come through here too, so remembering a reported name needs the cast.
    auto& warned = const_cast<std::vector<std::string>&>(warned_);
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        if (i < 0) LogWarning("animator on {}: {} {}: no such parameter", this->name(), action, name);
        else LogWarning("animator on {}: {} {}: it is a {}", this->name(), action, name,
                        TypeName(controller_->parameters()[size_t(i)].type));
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[size_t(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[size_t(i)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Ints share the float array, so large ones lose precision: 16777217 reads back as 16777216.
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[size_t(i)] = float(value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? int(values_[size_t(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[size_t(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[size_t(i)] : 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }

// An unknown name leaves playback as it was. Unlike a transition, this may interrupt a running
// fade: the current state becomes the outgoing one and the older outgoing state drops out at once.
// Before the first Step there is no state to fade from, so it acts like Play.
void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    int s = controller_ ? controller_->StateIndex(state) : -1;
    if (s < 0) {
        LogWarning("animator on {}: Play {}: no such state", name(), state);
        return;
    }
    Enter(s, normalizedTime, seconds);
}

std::string_view Animator::currentStateName() const {
    if (!controller_) return {};
    // Until the first Step nothing has been entered, so the default state, which Step would enter,
    // is reported.
    int s = current_.state >= 0 ? current_.state : controller_->defaultState();
    return s >= 0 ? std::string_view(controller_->states()[size_t(s)].name) : std::string_view();
}

const AnimationClip* Animator::currentClip() const {
    if (!controller_) return nullptr;
    int s = current_.state >= 0 ? current_.state : controller_->defaultState();
    return s >= 0 ? controller_->states()[size_t(s)].clip.get() : nullptr;
}

double Animator::Length(int state) const {
    const auto& clip = controller_->states()[size_t(state)].clip;
    return clip ? clip->length() : 0.0;
}

// Two negative speeds cancel out: -1 times -1 plays forwards.
float Animator::EffectiveSpeed(int state) const { return controller_->states()[size_t(state)].speed * speed; }

float Animator::normalizedTime() const {
    if (!controller_ || current_.state < 0) return 0;
    double len = Length(current_.state);
    // A state without length counts as finished, so playing forwards it meets an exit time of 1
    // straight away. Three seconds into a looping 2 second clip gives 1.5.
    return len > 0 ? float(current_.time / len) : 1.0f;
}

void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
    ++epoch_;
    // The outgoing state keeps its time and plays on during the fade. Without a fade, clearing
    // previous_ also ends one in progress.
    if (fadeSeconds > 0 && current_.state >= 0) {
        previous_ = current_;
        fade_ = 0;
        fadeSeconds_ = fadeSeconds;
    } else {
        previous_ = {};
    }
    double len = Length(state);
    current_.state = state;
    // A point of 0.25 in a 2 second clip starts at 0.5 s; a negative point starts at 0 s, or at 2
    // s when the state runs backwards.
    current_.time = normalizedTime >= 0 ? normalizedTime * len : (EffectiveSpeed(state) < 0 ? len : 0.0);
    // Lets the next Advance fire events lying exactly on the start time, which the crossing test
    // excludes.
    current_.entered = false;
}

// The exit time and the conditions must all hold; a transition with neither passes at once. Needs
// a current state.
bool Animator::Passes(const AnimatorTransition& t) const {
    if (t.to < 0) return false;
    if (t.hasExitTime) {
        float n = normalizedTime();
        // Backwards play runs from 1 down to 0, so 0.25 means three quarters are done. The small
        // tolerance below absorbs rounding in the division.
        float progress = EffectiveSpeed(current_.state) < 0 ? 1 - n : n;
        if (progress < t.exitTime - 1e-5f) return false;
    }
    for (const auto& c : t.conditions) {
        float v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // The threshold is rounded, so 2.9999 matches an int value of 3.
            case ConditionMode::Equals: ok = int(v) == int(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: ok = int(v) != int(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

// The first match wins: transitions from any state come before the current state's own, both in
// the order they were added.
const AnimatorTransition* Animator::FindTransition() const {
    for (int i : controller_->anyStateTransitions()) {
        const auto& t = controller_->transition(i);
        // Without this, a bool that stays true would restart its target state again and again.
        if (!t.canTransitionToSelf && t.to == current_.state) continue;
        if (Passes(t)) return &t;
    }
    for (int i : controller_->states()[size_t(current_.state)].transitions)
        if (Passes(controller_->transition(i))) return &controller_->transition(i);
    return nullptr;
}

// Step hands in p wound back to its time before the frame, and this repeats the move to get the
// interval whose events are due. The time is stored before any handler runs, so handlers read the
// time reached.
bool Animator::Advance(Playing& p, float seconds, uint64_t epoch) {
    const auto& clip = controller_->states()[size_t(p.state)].clip;
    double from = p.time;
    double to = from + double(seconds) * EffectiveSpeed(p.state);
    if (!clip || !clip->loop()) to = std::clamp(to, 0.0, Length(p.state));
    p.time = to;
    bool includeStart = !p.entered;
    p.entered = true;
    if (!clip) return true;
    Ref<Animator> self(this);
    SceneObject& object = sceneObject();
    return detail::FireEvents(*clip, from, to, includeStart, [&](const AnimationEvent& e) {
        bool answered = false;
        // This loop just looks for a receiver; the call itself comes after it, so no handler runs
        // while the components are being walked.
        for (auto& c : object.components())
            if (c->IsAlive() && c->Methods() && c->Methods()->Find(e.method)) answered = true;
        if (!answered) {
            if (std::find(warned_.begin(), warned_.end(), e.method) == warned_.end()) {
                warned_.push_back(e.method);
                LogWarning("animation event {} in clip {} on {}: no component has that method", e.method,
                           clip->name(), object.name);
            }
        } else {
            object.SendMessage(e.method, e.arg);
        }
        // Tests self first, since a handler may have destroyed the animator and the members must
        // not be read then. Stopping drops the events still due in this step.
        return self && epoch_ == epoch && isActiveAndEnabled();
    });
}

void Animator::Step(float seconds) {
    if (!controller_ || controller_->states().empty() || controller_->defaultState() < 0) return;
    // The controller is shared and may have gained parameters; starting over gives them slots, at
    // the price of the current state and values.
    if (values_.size() != controller_->parameters().size()) Reset();
    if (current_.state < 0) Enter(controller_->defaultState(), -1, 0);
    // No transition is looked for during a fade, so a trigger set meanwhile waits until it ends.
    if (!IsInTransition())
        if (const AnimatorTransition* t = FindTransition()) {
            // Uses up the triggers of the chosen transition alone; others stay set for later
            // steps.
            for (const auto& c : t->conditions)
                if (controller_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
                    values_[size_t(c.parameter)] = 0;
            // An offset of 0 becomes -1, so that a backwards state starts at its end.
            Enter(t->to, t->offset > 0 ? t->offset : -1, t->duration);
        }
    // Copied after the Enter calls above, which bump epoch_ themselves; copied earlier, every
    // transition would look like an outside change.
    uint64_t epoch = epoch_;

    // Times first, then the pose, then the events (which may change anything).
    Playing before = current_, beforePrevious = previous_;
    auto advanceTime = [&](Playing& p) {
        const auto& clip = controller_->states()[size_t(p.state)].clip;
        double to = p.time + double(seconds) * EffectiveSpeed(p.state);
        if (!clip || !clip->loop()) to = std::clamp(to, 0.0, Length(p.state));
        p.time = to;
    };
    advanceTime(current_);
    if (previous_.state >= 0) {
        advanceTime(previous_);
        fade_ += seconds;
    }
    // With 0.1 s of a 0.4 s fade gone, the current clip gets 0.25 and the outgoing one 0.75.
    float w = previous_.state >= 0 && fadeSeconds_ > 0 ? std::clamp(fade_ / fadeSeconds_, 0.0f, 1.0f) : 1.0f;
    pose_.Begin(sceneObject());
    if (const auto& clip = controller_->states()[size_t(current_.state)].clip)
        pose_.Add(*clip, clip->SampleTime(current_.time), w);
    if (previous_.state >= 0)
        if (const auto& clip = controller_->states()[size_t(previous_.state)].clip)
            pose_.Add(*clip, clip->SampleTime(previous_.time), 1 - w);
    pose_.Apply();

    Ref<Animator> self(this);
    // Apply can deactivate objects, this one included, so the state is checked before events fire.
    if (!self || epoch_ != epoch || !isActiveAndEnabled()) return;
    // The outgoing state's events come before the current one's.
    if (beforePrevious.state >= 0) {
        double reached = previous_.time;
        previous_ = beforePrevious;
        if (!Advance(previous_, seconds, epoch)) return;
        previous_.time = reached;
    }
    double reached = current_.time;
    current_ = before;
    if (!Advance(current_, seconds, epoch)) return;
    // A handler of the outgoing state may have changed speed, and Advance would then compute
    // another end time. Restoring it keeps the time the pose was sampled at.
    current_.time = reached;
    // Dropped after its last events; the next Step may look for transitions again.
    if (previous_.state >= 0 && fade_ >= fadeSeconds_) previous_ = {};
}

}  // namespace engine
