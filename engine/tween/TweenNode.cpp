/*
 * Turns a tween's playhead position into a value on its target. Seek takes a time that includes
 * the delay, runs Startup on the first pass beyond it, and hands the rest to GotoElapsed, which
 * works out the loop and calls the Apply of the concrete kind. Paths and shakes precompute tables
 * in Startup that Apply then only interpolates. A sequence's Apply seeks its children, so nested
 * tweens run through the same code. User callbacks can kill the root or destroy a target, so
 * Halted is tested after them before more state is touched.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine::detail {

bool TweenNode::Alive() const {
    // One dead owner is enough to end the tween; with no owners it counts as alive.
    for (auto& o : owners)
        if (!o) return false;
    return true;
}

float TweenNode::Fraction(double pos, int loopIndex) const {
    // A zero duration counts as finished, which also avoids dividing by zero. On odd yoyo loops
    // the result is mirrored: 0.5 s into a 2 s loop gives 0.25 going out and 0.75 coming back.
    float f = duration > 0 ? float(pos / duration) : 1.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) f = 1 - f;
    return f;
}

void TweenNode::Seek(double to) {
    if (Halted()) return;
    to = std::clamp(to, 0.0, Span());
    local = to;
    if (to < delay) {
        // Before its start (a sequence playing backwards): show the start value.
        if (started && (elapsed > 0 || loop > 0)) GotoElapsed(0);
        complete = false;
        return;
    }
    // Startup runs before onStart, so a change that callback makes to the animated value is not
    // picked up as the start value.
    if (!started) {
        started = true;
        Startup();
        if (onStart) onStart();
        if (Halted()) return;
    }
    double t = to - delay;
    GotoElapsed(t);
    if (Halted()) return;
    if (onUpdate) onUpdate();
    if (Halted()) return;
    double total = Total();
    bool atEnd = std::isfinite(total) && t >= total - kTweenEpsilon;
    // The flag makes the end callbacks fire once per arrival: seeking again at the end does
    // nothing more, while moving back clears it so they can fire again. It is set before the
    // callbacks run.
    if (atEnd && !complete) {
        complete = true;
        if (onStepComplete) onStepComplete();
        if (Halted()) return;
        if (onComplete) onComplete();
    } else if (!atEnd) {
        complete = false;
    }
}

void TweenNode::GotoElapsed(double t) {
    double total = Total();
    t = std::clamp(t, 0.0, total);
    int newLoop;
    double pos;
    // With no length the playhead goes straight to the last loop. Fraction then reports 1, or 0 if
    // that loop is the way back of a yoyo.
    if (duration <= 0) {
        newLoop = std::max(0, loops - 1);
        pos = 0;
    } else if (std::isfinite(total) && t >= total - kTweenEpsilon) {
        // The exact end belongs to the last loop, not to the start of one after it: with 3 loops
        // of 1 s, t = 3 gives loop 2 at 1 s, not loop 3 at 0 s.
        newLoop = loops - 1;
        pos = duration;
        t = total;
    } else {
        newLoop = int(std::floor(t / duration));
        pos = t - double(newLoop) * duration;
        if (loops > 0 && newLoop >= loops) {
            newLoop = loops - 1;
            pos = duration;
        }
    }
    // A frame far longer than a loop (a tiny looping tween) skips the loops in
    // between without playing each one.
    if (newLoop - loop > 64) loop = newLoop - 1;
    // Each loop passed is first shown at its end. With 1 s loops, going from 0.5 to 2.25 applies
    // the ends of loops 0 and 1, with onStepComplete after each, then 0.25 s into loop 2. The
    // final loop's onStepComplete comes from Seek.
    while (loop < newLoop) {
        Apply(duration, loop);
        if (Halted()) return;
        if (onStepComplete) onStepComplete();
        if (Halted()) return;
        ++loop;
    }
    // Going backwards jumps straight to the earlier loop, without onStepComplete for those
    // crossed.
    if (newLoop < loop) {
        loop = newLoop;
        Rewound();
    }
    Apply(pos, loop);
    elapsed = t;
}

// ---- rotation ---------------------------------------------------------------

void RotationTween::Startup() {
    start = get();
    // Multiplying on the right makes a relative turn act about the start rotation's own axes.
    end = relative ? start * Euler(endEuler) : Euler(endEuler);
    // The shortest arc: both on the same side of the quaternion sphere.
    if (glm::dot(start, end) < 0) end = -end;
}

void RotationTween::Apply(double pos, int loopIndex) {
    if (!Alive()) return;
    float e = Evaluate(ease, Fraction(pos, loopIndex));
    Quat q = e == 1.0f ? end : e == 0.0f ? start : glm::slerp(start, end, e);
    if (loopType == LoopType::Incremental && loopIndex > 0) {
        // The turn from start to end is repeated once per finished loop. For 0 to 90 degrees,
        // halfway through loop 2 gives 180 + 45 = 225 degrees. A near-zero turn is skipped because
        // it has no usable axis.
        Quat delta = end * glm::inverse(start);
        float angle = glm::angle(delta);
        if (angle > 1e-6f) q = glm::angleAxis(angle * float(loopIndex), glm::axis(delta)) * q;
    }
    set(glm::normalize(q));
}

// ---- path -------------------------------------------------------------------

void PathTween::Startup() {
    Vec3 from = localSpace ? transform->localPosition() : transform->position();
    points_.assign(1, from);
    // Relative waypoints are all offsets from the start position, not from the waypoint before.
    for (Vec3 w : waypoints) points_.push_back(relative ? from + w : w);
    // A table of (parameter, distance along the path) so the path is run at an
    // even speed; curves are measured with 16 chords per segment.
    int segments = int(points_.size()) - 1;
    int steps = type == PathType::Linear ? 1 : 16;
    sampleU_.assign(1, 0.0f);
    sampleLength_.assign(1, 0.0f);
    Vec3 prev = points_[0];
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= steps; ++k) {
            float u = float(s) + float(k) / float(steps);
            Vec3 p = Point(u);
            sampleU_.push_back(u);
            sampleLength_.push_back(sampleLength_.back() + glm::length(p - prev));
            prev = p;
        }
    // No waypoint has been reported yet, so the first Apply reports index 0.
    lastWaypoint_ = -1;
}

Vec3 PathTween::Point(float u) const {
    int last = int(points_.size()) - 1;
    if (last <= 0) return points_[0];
    // Capping at the last segment lets u equal to the last index give that segment's end, with f =
    // 1, and keeps i + 1 in range.
    int i = std::clamp(int(std::floor(u)), 0, last - 1);
    float f = std::clamp(u - float(i), 0.0f, 1.0f);
    const Vec3& p1 = points_[i];
    const Vec3& p2 = points_[i + 1];
    if (type == PathType::Linear) return p1 + (p2 - p1) * f;
    // Uniform Catmull-Rom; the ends repeat their point.
    const Vec3& p0 = points_[std::max(0, i - 1)];
    const Vec3& p3 = points_[std::min(last, i + 2)];
    float f2 = f * f, f3 = f2 * f;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
}

void PathTween::Apply(double pos, int loopIndex) {
    if (!Alive() || points_.empty()) return;
    // Eases that overshoot are held to the path's ends, as there is no path beyond them.
    float e = std::clamp(Evaluate(ease, Fraction(pos, loopIndex)), 0.0f, 1.0f);
    int last = int(points_.size()) - 1;
    float u;
    Vec3 p;
    if (e >= 1.0f) {
        u = float(last);
        p = points_.back();
    } else {
        // Looks up the distance and converts it back to a parameter. With distances 0, 1, 4 and e
        // = 0.5, want is 2, which lies a third of the way from 1 to 4, so u is 1.33 on a linear
        // path.
        float want = e * sampleLength_.back();
        auto it = std::lower_bound(sampleLength_.begin(), sampleLength_.end(), want);
        size_t k = std::clamp<size_t>(size_t(it - sampleLength_.begin()), 1, sampleLength_.size() - 1);
        // Repeated waypoints give equal distances, hence the guard against dividing by zero.
        float l0 = sampleLength_[k - 1], l1 = sampleLength_[k];
        float f = l1 > l0 ? (want - l0) / (l1 - l0) : 0.0f;
        u = sampleU_[k - 1] + (sampleU_[k] - sampleU_[k - 1]) * f;
        p = e <= 0.0f ? points_[0] : Point(u);
    }
    if (localSpace) transform->SetLocalPosition(p);
    else transform->SetPosition(p);
    // The small slack counts a waypoint as reached when rounding leaves u just under a whole
    // number.
    int reached = std::clamp(int(std::floor(u + 1e-5f)), 0, last);
    if (reached != lastWaypoint_) {
        int from = lastWaypoint_;
        lastWaypoint_ = reached;
        if (onWaypoint) {
            // Forwards, every waypoint passed in this step is reported: from 1 to 3 calls 2, then
            // 3. Backwards, only the one arrived at is.
            if (reached > from)
                for (int w = from + 1; w <= reached && !Halted(); ++w) onWaypoint(w);
            else
                onWaypoint(reached);
        }
    }
}

// ---- shake ------------------------------------------------------------------

Vec3 ShakeTween::Read() const {
    switch (kind) {
        case Kind::Position: return transform->localPosition();
        case Kind::Rotation: return transform->localEulerAngles();
        case Kind::Scale: return transform->localScale();
    }
    return Vec3(0);
}

void ShakeTween::Write(Vec3 v) const {
    switch (kind) {
        case Kind::Position: transform->SetLocalPosition(v); break;
        case Kind::Rotation: transform->SetLocalEulerAngles(v); break;
        case Kind::Scale: transform->SetLocalScale(v); break;
    }
}

void ShakeTween::Startup() {
    base_ = Read();
    // At least two swings, so that one non-zero key lies between the two zero ends. A vibrato of
    // 10 over 0.5 s gives 5 swings: keys 0 to 5, with 1 to 4 random.
    int swings = std::max(2, int(std::lround(float(vibrato) * duration)));
    // Swings on one axis (rotation about the view axis) or in the XY plane are
    // made in a plane; any other strength gets swings in all three dimensions.
    bool zOnly = strength.x == 0 && strength.y == 0;
    bool planar = zOnly || strength.z == 0;
    float spread = std::clamp(randomness, 0.0f, 180.0f);
    offsets_.assign(size_t(swings) + 1, Vec3(0));
    Vec3 dir(0);
    float angle = 0;
    for (int k = 1; k < swings; ++k) {
        // Each swing heads roughly back the way the last one came, turned by up to
        // `randomness` degrees.
        if (planar) {
            angle = k == 1 ? Random::Range(0.0f, 360.0f) : angle + 180.0f + Random::Range(-spread, spread);
            float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
            dir = zOnly ? Vec3(0, 0, c) : Vec3(c, s, 0);
        } else if (k == 1) {
            dir = Random::OnUnitSphere();
        } else {
            // The axis is perpendicular to dir, so the reversed direction turns by the full random
            // angle. A random vector parallel to dir gives no axis, which the fallbacks cover.
            Vec3 axis = Normalized(glm::cross(dir, Random::OnUnitSphere()));
            if (axis == Vec3(0)) axis = Normalized(glm::cross(dir, Vec3(0, 0, 1)));
            if (axis == Vec3(0)) axis = Vec3(1, 0, 0);
            dir = AngleAxis(Random::Range(-spread, spread), axis) * -dir;
        }
        // With 5 swings the factor falls from 1 at key 1 to 0.4 at key 4; key 5 stays zero.
        float fade = fadeOut ? float(swings - k + 1) / float(swings) : 1.0f;
        offsets_[size_t(k)] = dir * strength * fade;
    }
}

void ShakeTween::Apply(double pos, int loopIndex) {
    if (!Alive() || offsets_.empty()) return;
    float e = std::clamp(Evaluate(ease, Fraction(pos, loopIndex)), 0.0f, 1.0f);
    int swings = int(offsets_.size()) - 1;
    if (e >= 1.0f) {
        Write(base_);
        return;
    }
    // Interpolates between neighbouring keys: e = 0.5 with 5 swings gives u = 2.5, midway between
    // keys 2 and 3.
    float u = e * float(swings);
    int i = std::min(int(u), swings - 1);
    float f = u - float(i);
    Write(base_ + offsets_[size_t(i)] + (offsets_[size_t(i) + 1] - offsets_[size_t(i)]) * f);
}

// ---- sequence ---------------------------------------------------------------

void SequenceNode::Add(double at, std::unique_ptr<TweenNode> child) {
    // The parent link makes the child's Halted test the whole sequence's root.
    child->parent = this;
    lastAddedAt = at;
    // The span includes the child's delay: placed at 1 s with 0.2 s delay and 0.5 s length, it
    // needs 1.7 s.
    duration = std::max(duration, float(at + child->Span()));
    children.push_back({at, std::move(child)});
}

void SequenceNode::AddCallback(double at, std::function<void()> fn) {
    lastAddedAt = at;
    duration = std::max(duration, float(at));
    callbacks.push_back({at, std::move(fn)});
}

void SequenceNode::ShiftAll(double seconds) {
    for (auto& c : children) c.start += seconds;
    for (auto& c : callbacks) c.time += seconds;
    duration += float(seconds);
}

bool SequenceNode::Alive() const {
    if (!TweenNode::Alive()) return false;
    // A single dead child ends the whole sequence.
    for (auto& c : children)
        if (!c.node->Alive()) return false;
    return true;
}

bool SequenceNode::Animates(const void* key) const {
    if (target == key) return true;
    for (auto& c : children)
        if (c.node->Animates(key)) return true;
    return false;
}

void SequenceNode::Apply(double pos, int loopIndex) {
    // Odd yoyo loops run the timeline backwards: 1 s into a 3 s loop is time 2. The sequence's own
    // ease is not used here; children apply theirs.
    double time = (loopType == LoopType::Yoyo && (loopIndex & 1)) ? duration - pos : pos;
    if (loopIndex != lastLoop_) {
        // Other loop types replay from the beginning, so children must go back first. A yoyo
        // simply continues from the end it reached.
        if (loopType != LoopType::Yoyo) RewindChildren();
        lastLoop_ = loopIndex;
    }
    Move(lastTime_, time);
    if (!Halted()) lastTime_ = time;
}

void SequenceNode::Rewound() {
    RewindChildren();
    lastLoop_ = loop;
}

void SequenceNode::RewindChildren() {
    // Latest first, so the earliest child's start value is the one left showing.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TweenNode& n = *it->node;
        if (!n.started) continue;
        // Cleared first so that GotoElapsed sees no jump to an earlier loop and does not call
        // Rewound. The child stays started, so it keeps its first start value and onStart is not
        // repeated.
        n.loop = 0;
        n.GotoElapsed(0);
        n.local = 0;
        n.complete = false;
        if (Halted()) return;
    }
    // Below zero, so that a callback at time 0 counts as crossed again.
    lastTime_ = -1;
}

void SequenceNode::Move(double from, double to) {
    bool forward = to >= from;
    auto step = [&](Child& c) {
        TweenNode& n = *c.node;
        if (to < c.start && !n.started) return true;
        double t = std::clamp(to - c.start, 0.0, n.Span());
        // A child already at this position is left alone, so a finished one does not keep
        // overwriting a later child that animates the same value.
        if (n.started && t == n.local) return true;
        n.Seek(t);
        return !Halted();
    };
    // Children run in the order they were added, whatever their start times, and in reverse when
    // going backwards.
    if (forward) {
        for (size_t i = 0; i < children.size(); ++i)
            if (!step(children[i])) return;
    } else {
        for (size_t i = children.size(); i-- > 0;)
            if (!step(children[i])) return;
    }
    for (size_t i = 0; i < callbacks.size(); ++i) {
        double at = callbacks[i].time;
        // The time already reached is excluded and the new one included, so a callback at 1 s
        // fires in the step that ends on 1 and not in the next. A yoyo turning at the end does not
        // repeat one placed there.
        bool crossed = forward ? (from < at && at <= to) : (to <= at && at < from);
        if (crossed && callbacks[i].fn) {
            auto fn = callbacks[i].fn;  // the callback may add to or kill this sequence
            fn();
            if (Halted()) return;
        }
    }
}

}  // namespace engine::detail
