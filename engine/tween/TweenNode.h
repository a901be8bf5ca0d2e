#pragma once
// The tweens behind the Tween handles (internal to the tween module).
//
// Every tween has a local playhead in seconds, 0..Span(): first its delay, then
// its loops. Seek moves the playhead and runs the callbacks it passes; a
// sequence's playhead moves its children's. After each callback the root is
// checked: a callback may kill it or destroy what it animates.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

// Frame times are sums of float seconds; a playhead this close to the end is there.
inline constexpr double kTweenEpsilon = 1e-5;

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings.
    uint32_t id = 0;
    TweenNode* parent = nullptr;  // the sequence playing it
    float delay = 0;
    float duration = 0;           // one loop, seconds
    int loops = 1;                // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    const void* target = nullptr;
    std::vector<Ref<Object>> owners;  // the tween dies when any of them is gone
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypoint;

    // State.
    bool playing = true;
    bool started = false;   // start values read, OnStart called
    bool complete = false;  // the playhead is at the end
    bool killed = false;
    double local = 0;       // playhead, delay included
    double elapsed = 0;     // playhead after the delay
    int loop = 0;           // the loop the playhead is in

    double Total() const { return loops < 0 ? INFINITY : double(duration) * loops; }
    double Span() const { return delay + Total(); }
    TweenNode& Root() {
        TweenNode* n = this;
        while (n->parent) n = n->parent;
        return *n;
    }
    // True when the root was killed or lost a target: stop at once.
    bool Halted() { return Root().killed || !Root().Alive(); }

    // Every owner (and, for a sequence, every child's) is still alive.
    virtual bool Alive() const;
    // True when this tween (or a child) animates the target with this key.
    virtual bool Animates(const void* key) const { return target == key; }
    // Reads the start value; called once, when the delay is over.
    virtual void Startup() {}
    // Sets the value for pos seconds into loop number loopIndex.
    virtual void Apply(double pos, int loopIndex) = 0;
    // Swaps start and end for From(); false when this kind cannot.
    virtual bool MakeFrom() { return false; }
    // The playhead jumped back to an earlier loop.
    virtual void Rewound() {}

    // Moves the playhead to `to` local seconds and runs callbacks.
    void Seek(double to);
    // Moves the playhead (after the delay) without OnStart, OnUpdate or OnComplete.
    void GotoElapsed(double t);
    // Progress 0..1 within a loop, backwards on the way back of a yoyo.
    float Fraction(double pos, int loopIndex) const;
};

// A value read and written through a getter and a setter.
template <class V>
class ValueTween final : public TweenNode {
public:
    std::function<V()> get;
    std::function<void(V)> set;
    V start{}, end{}, change{};
    bool fromSet = false;

    void Startup() override {
        if (fromSet) return;
        start = get();
        if (relative) end = start + end;
        change = end - start;
    }
    bool MakeFrom() override {
        if (started || fromSet) return false;
        V current = get();
        start = relative ? current + end : end;
        end = current;
        change = end - start;
        fromSet = true;
        set(start);
        return true;
    }
    void Apply(double pos, int loopIndex) override {
        if (!Alive()) return;
        float e = Evaluate(ease, Fraction(pos, loopIndex));
        // The ends are set exactly, not through start + change.
        V v = e == 1.0f ? end : e == 0.0f ? start : start + change * e;
        if (loopType == LoopType::Incremental && loopIndex > 0) v = v + change * float(loopIndex);
        set(v);
    }
};

// A rotation along the shortest arc (quaternions).
class RotationTween final : public TweenNode {
public:
    std::function<Quat()> get;
    std::function<void(Quat)> set;
    Vec3 endEuler{0};
    Quat start{1, 0, 0, 0}, end{1, 0, 0, 0};

    void Startup() override;
    void Apply(double pos, int loopIndex) override;
};

class PathTween final : public TweenNode {
public:
    Transform* transform = nullptr;  // alive while owners are
    bool localSpace = false;
    PathType type = PathType::Linear;
    std::vector<Vec3> waypoints;

    void Startup() override;
    void Apply(double pos, int loopIndex) override;
    void Rewound() override { lastWaypoint_ = 0; }

private:
    Vec3 Point(float u) const;  // u = segment index + fraction
    std::vector<Vec3> points_;
    std::vector<float> sampleU_, sampleLength_;
    int lastWaypoint_ = -1;
};

class ShakeTween final : public TweenNode {
public:
    enum class Kind { Position, Rotation, Scale };
    Transform* transform = nullptr;
    Kind kind = Kind::Position;
    Vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

    void Startup() override;
    void Apply(double pos, int loopIndex) override;

private:
    Vec3 Read() const;
    void Write(Vec3 v) const;
    Vec3 base_{0};
    std::vector<Vec3> offsets_;  // key offsets from base_, first and last zero
};

class SequenceNode final : public TweenNode {
public:
    struct Child {
        double start = 0;
        std::unique_ptr<TweenNode> node;
    };
    struct Callback {
        double time = 0;
        std::function<void()> fn;
    };

    // Places a child at `at` seconds; the sequence grows to hold it.
    void Add(double at, std::unique_ptr<TweenNode> child);
    void AddCallback(double at, std::function<void()> fn);
    // Moves everything later by seconds (for Prepend).
    void ShiftAll(double seconds);
    double lastAddedAt = 0;
    std::vector<Child> children;
    std::vector<Callback> callbacks;

    bool Alive() const override;
    bool Animates(const void* key) const override;
    void Apply(double pos, int loopIndex) override;
    void Rewound() override;

private:
    void RewindChildren();
    void Move(double from, double to);
    double lastTime_ = -1;  // timeline seconds last applied; -1 before the first
    int lastLoop_ = 0;
};

}  // namespace engine::detail
