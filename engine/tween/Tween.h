#pragma once
// Tweens: a value moved from where it is to an end value over a duration, along an
// ease, by the TweenSystem in step 6 of the frame (after animators).
//
//   engine::Tween::Move(transform(), {0, 2, 0}, 0.5f)
//       .SetEase(engine::Ease::OutBack).SetDelay(0.2f)
//       .SetLoops(2, engine::LoopType::Yoyo)
//       .OnComplete([self = engine::Ref<Door>(this)] { if (self) self->Opened(); });
//
// The start value is read when the tween starts (after its delay). A tween dies
// silently with its target: once the object it animates (or the owner given to a
// getter/setter tween, or a SetLink object) is destroyed, it stops without calling
// anything. A Tween is a weak handle: using one whose tween has finished or was
// killed does nothing. Callbacks capture Refs, never raw pointers.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenNode;
}

// What happens at the end of each loop.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards: there and back is two loops
    Incremental,  // carry on from the end: each loop adds the change again
};

// How a rotation tween turns.
enum class RotateMode {
    Fast,           // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // the Euler angles run from start to end as numbers: 0 to 720 turns twice
};

enum class PathType {
    Linear,      // straight lines between waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

// The key a target is known by for IsTweening and KillTweensOf: its own address
// (a component's or colorable's whole object, however it was reached).
template <class T>
const void* TweenTargetKey(const T* target) {
    if constexpr (std::is_polymorphic_v<T>) return target ? dynamic_cast<const void*>(target) : nullptr;
    else return target;
}

class Tween {
public:
    // An empty handle: every call on it does nothing.
    Tween() = default;

    // ---- making tweens (all start playing at once) ----------------------------
    // World position, whole or one axis.
    static Tween Move(Transform& t, Vec3 end, float seconds);
    static Tween MoveX(Transform& t, float end, float seconds);
    static Tween MoveY(Transform& t, float end, float seconds);
    static Tween MoveZ(Transform& t, float end, float seconds);
    // Local position (relative to the parent), whole or one axis.
    static Tween LocalMove(Transform& t, Vec3 end, float seconds);
    static Tween LocalMoveX(Transform& t, float end, float seconds);
    static Tween LocalMoveY(Transform& t, float end, float seconds);
    static Tween LocalMoveZ(Transform& t, float end, float seconds);
    // Local scale, whole, uniform or one axis.
    static Tween Scale(Transform& t, Vec3 end, float seconds);
    static Tween Scale(Transform& t, float uniformEnd, float seconds);
    static Tween ScaleX(Transform& t, float end, float seconds);
    static Tween ScaleY(Transform& t, float end, float seconds);
    // World or local rotation to Euler degrees.
    static Tween Rotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vec3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
    // Colour, or alpha alone, of a renderer, UI graphic or canvas group. The tween
    // lives as long as the component.
    static Tween ColorTo(Colorable& target, Color end, float seconds);
    static Tween Fade(Colorable& target, float endAlpha, float seconds);
    // Any value reached through a getter and a setter, on an owner whose life the
    // tween shares (a camera's size, a material's alpha, a text's number). The owner
    // is also the target for IsTweening and KillTweensOf.
    static Tween To(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float seconds);
    static Tween To(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float seconds);
    static Tween To(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float seconds);
    // A number from one value to another, handed to onValue each frame; no target.
    static Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
    // Through waypoints from the current (world or local) position; the last
    // waypoint is the end.
    static Tween Path(Transform& t, std::vector<Vec3> waypoints, float seconds, PathType type = PathType::Linear,
                      bool local = false);
    static Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float seconds,
                           PathType type = PathType::Linear) {
        return Path(t, std::move(waypoints), seconds, type, true);
    }
    // Shakes about the value at the start and ends exactly on it. strength is the
    // largest offset per axis (units, degrees or scale); vibrato the number of
    // swings per second; randomness how far (0..180 degrees) each swing may turn
    // from straight back; fadeOut shrinks the swings to nothing by the end. Uses
    // engine::Random, so a seeded run shakes the same way. The float forms shake in
    // the XY plane (position, scale) or about the view axis Z (rotation).
    static Tween ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float seconds, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float seconds, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float seconds, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float seconds, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    // Calls fn once after this many seconds (game time, or real time if unscaled).
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

    // ---- queries and kills by target -------------------------------------------
    // True while a live, unpaused tween (or a sequence holding one) animates target.
    template <class T>
    static bool IsTweening(const T* target) { return IsTweeningKey(TweenTargetKey(target)); }
    // Kills the tweens of target (a sequence that animates it is killed whole);
    // with complete, each first jumps to its end and calls OnComplete. Returns how
    // many were killed.
    template <class T>
    static int KillTweensOf(const T* target, bool complete = false) {
        return KillKey(TweenTargetKey(target), complete);
    }
    static void KillAll(bool complete = false);
    // Live tweens (top level: a sequence counts once).
    static int ActiveCount();

    // ---- settings (chainable; best set in the statement that makes the tween) ----
    Tween& SetEase(Ease ease);
    // Seconds to wait before starting (and before each Restart).
    Tween& SetDelay(float seconds);
    // Plays loops times (-1: for ever), each ending as loopType says.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value to the current one (the value jumps at once).
    Tween& From();
    // Real (unscaled) time: keeps running at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The target IsTweening and KillTweensOf know this tween by.
    template <class T>
    Tween& SetTarget(const T* target) { return SetTargetKey(TweenTargetKey(target)); }
    // The tween also dies with this object.
    Tween& SetLink(Object* owner);
    // With false, a finished tween stays (at its end) for Restart or Rewind until killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    // Each loop's end (also the last).
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // When the tween is killed or finishes (not when it dies with its target).
    Tween& OnKill(std::function<void()> fn);
    // Path tweens: the index of the waypoint just reached (0 = the start).
    Tween& OnWaypointChange(std::function<void(int)> fn);

    // ---- control -------------------------------------------------------------
    void Pause();
    void Play();
    // Back to the start value; waits its delay again and plays.
    void Restart();
    // Back to the start value, paused.
    void Rewind();
    // Jumps to the end value, calls OnComplete and (with auto-kill) ends.
    void Complete();
    void Kill(bool complete = false);

    // ---- state ---------------------------------------------------------------
    // Not yet killed or finished (or kept by SetAutoKill(false)).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop; total seconds of all loops (infinity for endless loops),
    // without the delay.
    float Duration() const;
    float FullDuration() const;
    // Seconds played since the start (after the delay, over all loops).
    float Elapsed() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    uint32_t id() const { return id_; }

protected:
    explicit Tween(uint32_t id) : id_(id) {}
    detail::TweenNode* Node() const;
    static bool IsTweeningKey(const void* key);
    static int KillKey(const void* key, bool complete);
    Tween& SetTargetKey(const void* key);
    friend class Sequence;
    friend class TweenSystem;

    uint32_t id_ = 0;
};

// Tweens and callbacks on one timeline, played as one tween.
//
//   auto s = engine::Sequence::Create();
//   s.Append(engine::Tween::Scale(t, 1.03f, 0.02f)).Append(engine::Tween::Scale(t, 0.97f, 0.04f))
//    .AppendCallback([] { ... });
//
// A tween placed in a sequence is played by it (its own delay counts as time on
// the timeline; endless loops become one). Add everything before the sequence's
// first frame.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same time as the last thing added.
    Sequence& Join(Tween tween);
    // At this many seconds from the sequence's start.
    Sequence& Insert(float atSeconds, Tween tween);
    // Before everything (moves what is there later).
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    explicit Sequence(uint32_t id) : Tween(id) {}
};

}  // namespace engine
