#pragma once
// Advances every tween once per frame, in the Animate step after animators.
// Tween::Move and the other makers add the system to the current Runtime when it
// is missing; the app adds it at start-up so that it is never added mid-frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenNode;
}

class TweenSystem final : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    std::string_view Name() const override { return "tween"; }
    // After the animation system (100), so a tween can override an animated value.
    int Order() const override { return 110; }
    void Animate() override;

    // The current Runtime's tween system, added if missing.
    static TweenSystem& Get();
    // The current Runtime's tween system, or null (no Runtime or none added).
    static TweenSystem* Find();

    // The ease of new tweens unless they set one.
    Ease defaultEase = Ease::OutQuad;

    // Live tweens at the top level.
    int Count() const;

    // Internals used by Tween and Sequence.
    uint32_t Add(std::unique_ptr<detail::TweenNode> node);
    detail::TweenNode* Lookup(uint32_t id) const;
    // Takes a tween out of the top level to nest it; null when it cannot be nested.
    std::unique_ptr<detail::TweenNode> Detach(uint32_t id);
    void Register(detail::TweenNode& node);
    bool IsTweening(const void* key) const;
    int KillTarget(const void* key, bool complete);
    void KillAll(bool complete);
    // Ends a tween (flags it; it is freed after the frame's update).
    void Kill(detail::TweenNode& node, bool complete);

private:
    void Sweep();
    void Forget(detail::TweenNode& node);

    std::vector<std::unique_ptr<detail::TweenNode>> tweens_;
    // Made while tweens are advancing: they start next frame.
    std::vector<std::unique_ptr<detail::TweenNode>> added_;
    std::unordered_map<uint32_t, detail::TweenNode*> byId_;
    bool advancing_ = false;
};

}  // namespace engine
