#pragma once
// A clip player: plays clips by name, one or several at a time, on layers with
// weights (a higher layer overrides lower ones; weights on one layer blend).
//
//   auto* anim = title->AddComponent<engine::Animation>();
//   anim->AddClip(inClip);
//   anim->AddClip(outClip);
//   anim->Play("In");
//
// A negative speed plays a clip backwards from its end. Events in the clips call
// methods by name on this object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"

namespace engine {

enum class WrapMode {
    Default,       // the clip's own: Loop if it loops, else Once
    Once,          // stops at the end (the last frame stays shown)
    Loop,
    PingPong,      // there and back, for ever
    ClampForever,  // holds the last frame and keeps playing
};
enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode {
    CompleteOthers,  // starts once nothing else plays on its layer
    PlayNow,
};

// One clip of an Animation and how it plays.
class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    // 1 = the clip's own pace; negative plays backwards.
    float speed = 1;
    // Share of the pose on its layer, 0..1.
    float weight = 1;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;
    // Playing (advancing and sampled).
    bool enabled = false;

    // Seconds into the clip. Setting it fires no events.
    float time() const { return float(time_); }
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float t);

private:
    friend class Animation;
    WrapMode Wrap() const;
    float SampleTime() const;
    std::string name_;
    ClipPtr clip_;
    double time_ = 0;
    bool entered_ = false;
    float fadeTo_ = -1;  // target weight of a cross-fade; -1: none
    float fadeRate_ = 0;
    bool stopWhenFaded_ = false;
};

class Animation : public AnimatedComponent {
public:
    // The clip Play() with no name plays, and at start when playAutomatically.
    ClipPtr clip;
    bool playAutomatically = true;

    // Adds a clip under its own name (or the one given); returns its state.
    AnimationState& AddClip(ClipPtr clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return int(states_.size()); }
    // The state of a clip by name, or null.
    AnimationState* State(std::string_view name);
    AnimationState* operator[](std::string_view name) { return State(name); }

    // Plays the default clip, or a clip by name; false when there is none. A clip
    // already playing goes on from where it is (Rewind it to restart it).
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in and the others on its layer out, over seconds.
    void CrossFade(std::string_view name, float seconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Plays name once the others on its layer are done (or now).
    void PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers);
    // Stops every clip (or one) and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    // Back to the start of its direction of play.
    void Rewind(std::string_view name);
    // Applies the playing clips at their current times now (no time passes, no events).
    void Sample();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Start() override;
    void Step(float seconds) override;

private:
    void EnsureDefaultClip();
    void Begin(AnimationState& s);
    void SamplePose();
    bool LayerBusy(int layer) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::string> queue_;
    detail::PoseBlender pose_;
    std::vector<AnimationState*> order_;  // reused for sampling
    struct Moved {
        AnimationState* state;
        double from, to;
        bool includeStart;
        bool finished;
    };
    std::vector<Moved> moved_;  // reused each step
    uint64_t epoch_ = 0;
    std::vector<std::string> warned_;
};

}  // namespace engine
