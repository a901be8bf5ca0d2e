#pragma once
// The game's own ad bookkeeping, kept across scene loads: it tidies memory once at
// start and answers rewarded-video requests. No ad network backs rewarded videos in
// this build, so none is ever ready and a request reports failure at once.
#include <functional>

#include "engine/core/Routine.h"
#include "framework/standalone/LiveComponent.h"

namespace games::twist {

class AdsManager final : public framework::standalone::LiveComponent<AdsManager> {
public:
    // Whether a rewarded video could be shown now.
    bool IsReadyRewardedVideo() const { return false; }
    // Asks for a rewarded video; `done` hears whether it was watched to the end.
    void ShowRewardedVideo(const std::function<void(bool success)>& done);

    void Awake() override;
    void Start() override;

private:
    engine::Routine CRTidy();
};

}  // namespace games::twist
