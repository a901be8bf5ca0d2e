/*
 * Each state holds a playhead, a weight and a fade. Step moves them all, applies one blended pose,
 * fires the events passed, stops finished clips and then starts queued ones. Play, CrossFade and
 * Stop only change states; the pose follows at the next Step or Sample. Event handlers may call
 * back into the player, so these calls and RemoveClip raise epoch_ when they take effect, and Step
 * drops the rest of its work once it sees the counter has moved.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableSort.h"

namespace engine {

// ---- state ------------------------------------------------------------------

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    entered_ = true;  // a jump fires nothing
}

// A clip of no length counts as complete, which also avoids a division by zero.
float AnimationState::normalizedTime() const { return length() > 0 ? float(time_ / length()) : 1.0f; }
void AnimationState::SetNormalizedTime(float t) { SetTime(t * length()); }

WrapMode AnimationState::Wrap() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip_->loop() ? WrapMode::Loop : WrapMode::Once;
}

float AnimationState::SampleTime() const {
    float len = length();
    if (len <= 0) return 0;
    switch (Wrap()) {
        case WrapMode::Loop: {
            double w = time_ - std::floor(time_ / len) * len;
            // With length 2, time 4 wraps to 0 but samples 2, the last frame of the pass just
            // ended; time 0 itself gives the first frame.
            return (w == 0 && time_ > 0) ? len : float(w);
        }
        case WrapMode::PingPong: return Mathf::PingPong(float(time_), len);
        default: return float(std::clamp(time_, 0.0, double(len)));
    }
}

// ---- player -----------------------------------------------------------------

AnimationState& Animation::AddClip(ClipPtr c, std::string name) {
    if (name.empty()) name = c ? c->name() : std::string();
    for (auto& existing : states_)
        if (existing->name_ == name) {
            // A name already in use gets the new clip but keeps its state, so speed, weight and
            // playhead carry over and pointers to the state stay valid.
            if (c) existing->clip_ = std::move(c);
            return *existing;
        }
    auto s = std::make_unique<AnimationState>();
    s->name_ = std::move(name);
    // A null clip becomes an empty one of length 0, because clip() and length() dereference clip_
    // without a check.
    s->clip_ = c ? std::move(c) : AnimationClip::Create(s->name_, 0);
    states_.push_back(std::move(s));
    return *states_.back();
}

void Animation::RemoveClip(std::string_view name) {
    // Step holds raw state pointers while events run; the raised counter makes it return before it
    // uses one freed here.
    ++epoch_;
    std::erase_if(states_, [&](auto& s) { return s->name_ == name; });
}

// clip is a public field that can be set without any call, so lookups by name add it on demand
// when no state holds it yet.
void Animation::EnsureDefaultClip() {
    if (!clip) return;
    for (auto& s : states_)
        if (s->clip_ == clip) return;
    AddClip(clip);
}

AnimationState* Animation::State(std::string_view name) {
    EnsureDefaultClip();
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

// A stopped clip starts at 0, or at its length when speed is negative, while a playing one keeps
// its playhead. Either way a fade under way is dropped, so a clip that was fading out is no longer
// stopped at the end of it.
void Animation::Begin(AnimationState& s) {
    if (!s.enabled) {
        s.time_ = s.speed < 0 ? s.length() : 0;
        s.entered_ = false;
    }
    s.enabled = true;
    s.fadeTo_ = -1;
    s.stopWhenFaded_ = false;
}

bool Animation::Play(PlayMode mode) {
    EnsureDefaultClip();
    if (!clip) return false;
    return Play(clip->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = State(name);
    if (!s) {
        // Logged once per name and player, so a call repeated every frame does not flood the log.
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            LogWarning("animation on {}: no clip named {}", this->name(), name);
        }
        return false;
    }
    ++epoch_;
    for (auto& o : states_)
        if (o.get() != s && o->enabled && (mode == PlayMode::StopAll || o->layer == s->layer)) {
            o->enabled = false;
            o->time_ = 0;
        }
    Begin(*s);
    // A weight set on the state stays; one faded out to nothing comes back whole.
    if (s->weight <= 0) s->weight = 1;
    return true;
}

void Animation::CrossFade(std::string_view name, float seconds, PlayMode mode) {
    AnimationState* s = State(name);
    if (!s) {
        Play(name, mode);  // logs the unknown name
        return;
    }
    if (seconds <= 0) {
        Play(name, mode);
        return;
    }
    ++epoch_;
    bool wasPlaying = s->enabled;
    Begin(*s);
    // A clip already playing fades on from its present weight without a jump; a fresh one rises
    // from 0.
    if (!wasPlaying) s->weight = 0;
    s->fadeTo_ = 1;
    // Weight per second: a fade over 0.5 s has rate 2, and a clip already at weight 0.5 arrives
    // after 0.25 s.
    s->fadeRate_ = 1 / seconds;
    for (auto& o : states_)
        if (o.get() != s && o->enabled && (mode == PlayMode::StopAll || o->layer == s->layer)) {
            o->fadeTo_ = 0;
            o->fadeRate_ = 1 / seconds;
            o->stopWhenFaded_ = true;
        }
}

void Animation::PlayQueued(std::string_view name, QueueMode queue) {
    AnimationState* s = State(name);
    if (!s) {
        Play(name);  // logs the unknown name
        return;
    }
    // A queued name waits for a Step that finds the layer free. A looping clip never finishes by
    // itself, so it holds the queue back until something stops it.
    if (queue == QueueMode::PlayNow || !LayerBusy(s->layer)) Play(name);
    else queue_.emplace_back(name);
}

bool Animation::LayerBusy(int layer) const {
    for (auto& s : states_)
        if (s->enabled && s->layer == layer) return true;
    return false;
}

void Animation::Stop() {
    ++epoch_;
    // Without this, the next Step would find the layers free and start the queued clips.
    queue_.clear();
    for (auto& s : states_) {
        s->enabled = false;
        s->time_ = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = State(name)) {
        ++epoch_;
        s->enabled = false;
        s->time_ = 0;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->time_ = s->speed < 0 ? s->length() : 0;
        s->entered_ = false;
    }
}

bool Animation::IsPlaying() const {
    for (auto& s : states_)
        if (s->enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s->name_ == name) return s->enabled;
    return false;
}

void Animation::SamplePose() {
    // Highest layer first; on one layer, weights adding up past 1 are scaled down.
    order_.clear();
    for (auto& s : states_)
        if (s->enabled && s->weight > 0) order_.push_back(s.get());
    // With nothing to sample the object keeps the pose last applied, which is how a finished Once
    // clip stays on its last frame.
    if (order_.empty()) return;
    StableSortInPlace(order_.begin(), order_.end(), [](auto* a, auto* b) { return a->layer > b->layer; });
    pose_.Begin(sceneObject());
    for (size_t i = 0; i < order_.size();) {
        size_t j = i;
        float total = 0;
        while (j < order_.size() && order_[j]->layer == order_[i]->layer) total += order_[j++]->weight;
        // Weights 1 and 1 total 2, so each counts 0.5; 0.3 and 0.4 stay as they are.
        float scale = total > 1 ? 1 / total : 1;
        for (size_t k = i; k < j; ++k) pose_.Add(order_[k]->clip(), order_[k]->SampleTime(), order_[k]->weight * scale);
        i = j;
    }
    pose_.Apply();
}

void Animation::Sample() { SamplePose(); }

void Animation::Step(float seconds) {
    // Advance every playing clip; note where each one went for its events.
    std::vector<Moved> moved;
    moved.swap(moved_);  // reused; an event may step this player again
    moved.clear();
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        double from = s.time_;
        double to = from + double(seconds) * s.speed;
        double len = s.length();
        bool finished = false;
        WrapMode wrap = s.Wrap();
        if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) {
            to = std::clamp(to, 0.0, len);
            // Only Once finishes: at len going forwards, at 0 going backwards, and on the first
            // Step if the length is 0. Loop and PingPong keep an unwrapped time that SampleTime
            // folds back into the clip.
            finished = wrap == WrapMode::Once && (s.speed >= 0 ? to >= len : to <= 0);
        }
        s.time_ = to;
        // True on the first Step after a fresh start or a Rewind, for events lying exactly at the
        // starting time; SetTime turns it off.
        bool includeStart = !s.entered_;
        s.entered_ = true;
        if (s.fadeTo_ >= 0) {
            // Fades run on the clock's seconds, not scaled by speed, so a slowed clip fades no
            // slower.
            s.weight = Mathf::MoveTowards(s.weight, s.fadeTo_, s.fadeRate_ * seconds);
            if (s.weight == s.fadeTo_) {
                s.fadeTo_ = -1;
                if (s.stopWhenFaded_ && s.weight <= 0) {
                    // The clip drops out of this step's pose but is still recorded in moved, so
                    // the events it passed are still fired.
                    s.enabled = false;
                    s.time_ = 0;
                    s.stopWhenFaded_ = false;
                }
            }
        }
        moved.push_back({&s, from, to, includeStart, finished});
    }
    if (moved.empty() && queue_.empty()) {
        moved_.swap(moved);
        return;
    }
    // The pose comes before the events, so handlers find the object as it is at the new time.
    SamplePose();

    Ref<Animation> self(this);
    uint64_t epoch = epoch_;
    SceneObject& object = sceneObject();
    for (auto& m : moved) {
        const AnimationClip& c = m.state->clip();
        // PingPong runs its events on the clip's own time, each half a pass.
        bool ok = detail::FireEvents(c, m.from, m.to, m.includeStart, [&](const AnimationEvent& e) {
            object.SendMessage(e.method, e.arg);
            // self must be tested first: if the handler destroyed this player, reading epoch_
            // would touch freed memory.
            return self && epoch_ == epoch && isActiveAndEnabled();
        });
        if (!ok) return;
    }
    // Clips that played once to their end stop (their last frame stays).
    for (auto& m : moved)
        if (m.finished) {
            // Stopped only after the events, so a handler called on the last frame still finds the
            // clip playing.
            m.state->enabled = false;
            m.state->time_ = 0;
        }
    // Queued clips start once their layer is free.
    for (size_t i = 0; i < queue_.size();) {
        AnimationState* s = State(queue_[i]);
        if (!s) {
            // RemoveClip leaves the queue alone, so a queued name may have lost its clip; it is
            // dropped.
            queue_.erase(queue_.begin() + long(i));
        } else if (!LayerBusy(s->layer)) {
            // Copied because the erase destroys the string that Play is to read. Play makes the
            // layer busy again, so a second name queued for that layer waits its turn.
            std::string name = queue_[i];
            queue_.erase(queue_.begin() + long(i));
            Play(name);
        } else {
            ++i;
        }
    }
    moved_.swap(moved);
}

}  // namespace engine
