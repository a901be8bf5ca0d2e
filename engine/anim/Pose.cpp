/*
 * Blends weighted clip samples into one pose and finds the events a playback step passes. A frame
 * calls Begin, then Add for each clip, then Apply; Add only gathers sums per object and property,
 * and the objects are written in Apply. Path lookups are kept between frames, and target slots are
 * reused through targetCount_. FireEvents is separate and keeps no state.
 */
#include "engine/anim/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Colorable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {

void PoseBlender::Begin(SceneObject& root) {
    // Paths are relative to the root, so another root makes the cached objects wrong.
    if (root_.Get() != &root) bindings_.clear();
    root_ = Ref<SceneObject>(&root);
    targetCount_ = 0;
}

SceneObject* PoseBlender::Resolve(const std::string& path) {
    SceneObject* root = root_.Get();
    if (!root) return nullptr;
    if (path.empty()) return root;
    for (auto& b : bindings_)
        if (b.path == path) {
            // True for a child not found yet as well as for one since destroyed, so the search is
            // repeated on each call and a child added later is picked up. The warning comes once
            // per path.
            if (!b.object) {
                Transform* t = root->transform().Find(path);
                b.object = Ref<SceneObject>(t ? &t->sceneObject() : nullptr);
                if (!t && !b.warned) {
                    b.warned = true;
                    LogWarning("animation on {}: no child at path {}; its tracks are skipped", root->name, path);
                }
            }
            return b.object.Get();
        }
    bindings_.push_back({path, {}, false});
    // The entry just added is found on this second call, so the recursion goes one level deep.
    return Resolve(path);
}

PoseBlender::Target& PoseBlender::TargetFor(SceneObject& o) {
    for (size_t i = 0; i < targetCount_; ++i)
        if (targets_[i].object.Get() == &o) return targets_[i];
    // Slots past targetCount_ hold data from earlier frames, hence the refill below: nothing
    // summed, and the whole weight of 1 still left.
    if (targetCount_ == targets_.size()) targets_.emplace_back();
    Target& t = targets_[targetCount_++];
    t.object = Ref<SceneObject>(&o);
    std::fill(std::begin(t.sum), std::end(t.sum), 0.0f);
    std::fill(std::begin(t.left), std::end(t.left), 1.0f);
    std::fill(std::begin(t.used), std::end(t.used), false);
    return t;
}

void PoseBlender::Add(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    for (const AnimationTrack& track : clip.tracks()) {
        SceneObject* o = Resolve(track.path);
        if (!o) continue;
        Target& t = TargetFor(*o);
        int p = int(track.property);
        // A property hands out a total weight of 1, first come first served: after 0.7, a clip
        // asking for 0.6 gets 0.3.
        float take = std::min(weight, t.left[p]);
        if (take <= 0) continue;
        t.sum[p] += take * track.Evaluate(time);
        t.left[p] -= take;
        t.used[p] = true;
    }
}

void PoseBlender::Apply() {
    for (size_t i = 0; i < targetCount_; ++i) {
        Target& t = targets_[i];
        SceneObject* o = t.object.Get();
        if (!o) continue;
        auto blend = [&](AnimProperty prop, float& value) {
            int p = int(prop);
            // Unclaimed weight goes to the object's present value: a sum of 3 with 0.25 left and a
            // present value of 8 gives 5. That is how a property animated by one clip alone fades
            // in or out.
            if (t.used[p]) value = t.sum[p] + t.left[p] * value;
        };
        // Relies on the properties of a group having consecutive enum values.
        auto any = [&](AnimProperty first, int count) {
            for (int k = 0; k < count; ++k)
                if (t.used[int(first) + k]) return true;
            return false;
        };
        Transform& tr = o->transform();
        if (any(AnimProperty::PositionX, 3)) {
            Vec3 v = tr.localPosition();
            blend(AnimProperty::PositionX, v.x);
            blend(AnimProperty::PositionY, v.y);
            blend(AnimProperty::PositionZ, v.z);
            tr.SetLocalPosition(v);
        }
        if (any(AnimProperty::EulerX, 3)) {
            Vec3 v = tr.localEulerAngles();
            // Blend with the current angle the short way, so 350 and 10 meet at 0.
            for (int k = 0; k < 3; ++k) {
                int p = int(AnimProperty::EulerX) + k;
                if (!t.used[p]) continue;
                // Dividing by the claimed weight recovers the animated angle: a sum of 2.5 with
                // 0.75 left is 10. Against a present 350 the short difference is -20, of which
                // 0.75 is applied, giving -5, the same as 355.
                float animated = t.left[p] < 1 ? t.sum[p] / (1 - t.left[p]) : v[k];
                v[k] = t.left[p] > 0 ? animated + Mathf::DeltaAngle(animated, v[k]) * t.left[p] : animated;
            }
            tr.SetLocalEulerAngles(v);
        }
        if (any(AnimProperty::ScaleX, 3)) {
            Vec3 v = tr.localScale();
            blend(AnimProperty::ScaleX, v.x);
            blend(AnimProperty::ScaleY, v.y);
            blend(AnimProperty::ScaleZ, v.z);
            tr.SetLocalScale(v);
        }
        if (any(AnimProperty::ColorR, 4)) {
            // Colour tracks on an object without a Colorable have no effect.
            if (auto* c = o->GetComponent<Colorable>()) {
                Color v = c->GetColor();
                blend(AnimProperty::ColorR, v.r);
                blend(AnimProperty::ColorG, v.g);
                blend(AnimProperty::ColorB, v.b);
                blend(AnimProperty::ColorA, v.a);
                c->SetColor(v);
            }
        }
        if (t.used[int(AnimProperty::Active)]) {
            int p = int(AnimProperty::Active);
            // Judged by the animated share alone, so a clip that is a quarter faded in and says 1
            // already activates the object. SetActive is called just on a change.
            float animated = t.left[p] < 1 ? t.sum[p] / (1 - t.left[p]) : 0;
            bool active = animated >= 0.5f;
            if (o->activeSelf() != active) o->SetActive(active);
        }
    }
}

// Returns false as soon as fire does, leaving out the remaining events.
bool FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                FunctionRef<bool(const AnimationEvent&)> fire) {
    const auto& events = clip.events();
    if (events.empty()) return true;
    double length = clip.length();
    if (includeStart) {
        // Entering a looping clip forwards at its end counts as time 0 of the next pass. The
        // crossing test excludes that same moment, so the event there does not fire twice.
        double at = clip.loop() ? clip.SampleTime(from) : std::clamp(from, 0.0, length);
        // Entered at the very end going backwards (or the start going forwards):
        // the events there belong to this pass.
        if (clip.loop() && from > 0 && at == length && to >= from) at = 0;
        for (const auto& e : events)
            if (e.time == at && !fire(e)) return false;
    }
    if (from == to) return true;
    bool forward = to > from;
    // The start is left out and the end included, so an event at 0.5 fires in the step from 0 to
    // 0.5 and not again in the one from 0.5 to 1.
    auto crossed = [&](double t) { return forward ? (from < t && t <= to) : (to <= t && t < from); };
    if (!clip.loop() || length <= 0) {
        if (forward) {
            for (const auto& e : events)
                if (crossed(e.time) && !fire(e)) return false;
        } else {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (crossed(it->time) && !fire(*it)) return false;
        }
        return true;
    }
    // Each pass k holds the events at time + k * length. A frame longer than many
    // passes plays the last few only.
    double lo = std::min(from, to), hi = std::max(from, to);
    // The extra pass on either side catches events on a boundary: with length 2, going back from
    // 4.5 to 4, an event at time 2 is crossed at 4 as part of pass 1, although 4 / 2 is 2.
    long first = long(std::floor(lo / length)) - 1, last = long(std::floor(hi / length)) + 1;
    // The passes kept are those nearest to the end of the step, which lies at the low side when
    // going backwards.
    if (forward) first = std::max(first, last - 64);
    else last = std::min(last, first + 64);
    if (forward) {
        for (long k = first; k <= last; ++k)
            for (const auto& e : events)
                if (crossed(e.time + double(k) * length) && !fire(e)) return false;
    } else {
        // Passes and events are both walked in reverse, so handlers run in the order playback
        // meets them.
        for (long k = last; k >= first; --k)
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (crossed(it->time + double(k) * length) && !fire(*it)) return false;
    }
    return true;
}

}  // namespace engine::detail
