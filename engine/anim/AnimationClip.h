#pragma once
// Animation clips authored in code: tracks of keys on properties of an object and
// of its descendants (by relative path: "" is the object itself, "Wing/Tip" a
// grandchild), plus events that call a method by name at a time.
//
//   auto shut = engine::AnimationClip::Create("Shut", 0.25f);
//   shut->Scale("Door", 0, {1, 1, 1}).Scale("Door", 0.1f, {1, 0.2f, 1}, engine::Interpolation::Smooth)
//        .Scale("Door", 0.25f, {1, 1, 1}).Event(0.1f, "Shut");
//
// Clips are shared (std::shared_ptr<const AnimationClip>) by every animator and
// clone that plays them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Method.h"

namespace engine {

// How a key's value runs to the next key's.
enum class Interpolation {
    Linear,    // a straight line
    Smooth,    // eases out of this key and into the next (cubic, flat at both keys)
    Constant,  // holds this value until the next key
};

// One animatable number on an object. Rotation is local Euler degrees; colour and
// alpha go through the object's Colorable component (sprite, image, canvas group).
enum class AnimProperty {
    PositionX, PositionY, PositionZ,
    EulerX, EulerY, EulerZ,
    ScaleX, ScaleY, ScaleZ,
    ColorR, ColorG, ColorB, ColorA,
    Active,  // 1 = active; always held constant between keys
};
inline constexpr int kAnimPropertyCount = int(AnimProperty::Active) + 1;

struct Keyframe {
    float time = 0;  // seconds from the clip's start
    float value = 0;
    Interpolation interpolation = Interpolation::Linear;  // towards the next key
};

struct AnimationTrack {
    std::string path;  // relative to the animated object; "" = itself
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // by time
    // The value at time seconds: the first key's before it, the last key's after it.
    float Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0;       // seconds from the clip's start, 0..length
    std::string method;   // called on the animated object's components (as SendMessage)
    MessageArg arg;
};

class AnimationClip {
public:
    // length: seconds; loop: plays round and round (else holds its last frame).
    AnimationClip(std::string name, float length, bool loop = false);
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // ---- building (each adds keys; a key at a time already keyed replaces it) ----
    AnimationClip& Key(std::string_view path, AnimProperty property, float time, float value,
                       Interpolation interpolation = Interpolation::Linear);
    // Local position, Euler rotation (degrees) and scale, all three axes.
    AnimationClip& Position(std::string_view path, float time, Vec3 value,
                            Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Rotation(std::string_view path, float time, Vec3 eulerDegrees,
                            Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Scale(std::string_view path, float time, Vec3 value,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Scale(std::string_view path, float time, float uniform,
                         Interpolation interpolation = Interpolation::Linear) {
        return Scale(path, time, Vec3(uniform), interpolation);
    }
    AnimationClip& Tint(std::string_view path, float time, Color value,
                        Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Alpha(std::string_view path, float time, float alpha,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Active(std::string_view path, float time, bool active);
    // Calls method (with arg) on the animated object when play passes time.
    AnimationClip& Event(float time, std::string method, MessageArg arg = {});

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // By time.
    const std::vector<AnimationEvent>& events() const { return events_; }
    // Where a playhead of unwrapped seconds samples the clip: wrapped when looping,
    // else clamped to 0..length.
    float SampleTime(double time) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
