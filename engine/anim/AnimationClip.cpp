/*
 * Keeps keys and events sorted by time whatever order they are added in, which the binary searches
 * here depend on. The helpers for vectors and colours split them into one track per number through
 * Key, and each returns the clip so that calls chain. SampleTime turns an unbounded playhead into
 * a time within the clip, and Evaluate reads a track at a given time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than time; the checks above guarantee that it exists and has one before
    // it. With keys at 0, 1 and 2, time 1 finds 2, so a key governs from its exact time onwards.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // Key accepts any interpolation for Active, so it is held constant here whatever the key says.
    if (a.interpolation == Interpolation::Constant || property == AnimProperty::Active) return a.value;
    float span = b.time - a.time;
    float s = span > 0 ? (time - a.time) / span : 1.0f;
    // An s of 0.25 becomes 0.0625 * 2.5 = 0.156, while 0.5 stays 0.5.
    if (a.interpolation == Interpolation::Smooth) s = s * s * (3 - 2 * s);
    return a.value + (b.value - a.value) * s;
}

// Keeps length_ at 0 or more, since std::clamp in Event and SampleTime is undefined when its upper
// bound lies below its lower one.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

AnimationClip& AnimationClip::Key(std::string_view path, AnimProperty property, float time, float value,
                                  Interpolation interpolation) {
    auto track = std::find_if(tracks_.begin(), tracks_.end(),
                              [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
    if (track == tracks_.end()) {
        tracks_.push_back({std::string(path), property, {}});
        track = tracks_.end() - 1;
    }
    auto& keys = track->keys;
    auto at = std::lower_bound(keys.begin(), keys.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    // The times must be exactly equal as floats to replace a key; one that differs by a rounding
    // error becomes a second key beside it.
    if (at != keys.end() && at->time == time) *at = {time, value, interpolation};
    else keys.insert(at, {time, value, interpolation});
    return *this;
}

AnimationClip& AnimationClip::Position(std::string_view path, float time, Vec3 v, Interpolation i) {
    return Key(path, AnimProperty::PositionX, time, v.x, i)
        .Key(path, AnimProperty::PositionY, time, v.y, i)
        .Key(path, AnimProperty::PositionZ, time, v.z, i);
}
AnimationClip& AnimationClip::Rotation(std::string_view path, float time, Vec3 v, Interpolation i) {
    return Key(path, AnimProperty::EulerX, time, v.x, i)
        .Key(path, AnimProperty::EulerY, time, v.y, i)
        .Key(path, AnimProperty::EulerZ, time, v.z, i);
}
AnimationClip& AnimationClip::Scale(std::string_view path, float time, Vec3 v, Interpolation i) {
    return Key(path, AnimProperty::ScaleX, time, v.x, i)
        .Key(path, AnimProperty::ScaleY, time, v.y, i)
        .Key(path, AnimProperty::ScaleZ, time, v.z, i);
}
AnimationClip& AnimationClip::Tint(std::string_view path, float time, Color c, Interpolation i) {
    return Key(path, AnimProperty::ColorR, time, c.r, i)
        .Key(path, AnimProperty::ColorG, time, c.g, i)
        .Key(path, AnimProperty::ColorB, time, c.b, i)
        .Key(path, AnimProperty::ColorA, time, c.a, i);
}
// Shares its track with Tint's alpha, so the later call wins where both key the same time.
AnimationClip& AnimationClip::Alpha(std::string_view path, float time, float alpha, Interpolation i) {
    return Key(path, AnimProperty::ColorA, time, alpha, i);
}
AnimationClip& AnimationClip::Active(std::string_view path, float time, bool active) {
    return Key(path, AnimProperty::Active, time, active ? 1.0f : 0.0f, Interpolation::Constant);
}

AnimationClip& AnimationClip::Event(float time, std::string method, MessageArg arg) {
    // An event at 0.4 in a clip of length 0.25 moves to 0.25, where play can still reach it.
    time = std::clamp(time, 0.0f, length_);
    // upper_bound places a new event after those at the same time, so they keep the order they
    // were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, {time, std::move(method), std::move(arg)});
    return *this;
}

float AnimationClip::SampleTime(double time) const {
    if (length_ <= 0) return 0;
    if (!loop_) return float(std::clamp(time, 0.0, double(length_)));
    // floor also brings negative times into range, as in backwards play: with length 2, -0.5
    // becomes -0.5 + 2 = 1.5.
    double wrapped = time - std::floor(time / length_) * length_;
    // The end of a pass shows the last frame, not the first of the next.
    if (wrapped == 0 && time > 0) return length_;
    return float(wrapped);
}

}  // namespace engine
