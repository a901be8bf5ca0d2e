#pragma once
// The tunnel's physics layers. Pass zones and coins are triggers that only the craft
// needs to meet. Nothing listens to their meetings with each other or with the
// obstacles' solids, yet those overlap deeply (a pass zone spans the tunnel), and each
// such pair cost a penetration test every physics step. On layers of their own, the
// world skips those pairs.
#include "engine/core/Component.h"

namespace games::comet {

inline constexpr int kCraftTriggerLayer = 8;  // pass zones and coins
inline constexpr int kObstacleLayer = 9;      // obstacles' solids

// While it lives, the world skips pairs of craft triggers with each other and with
// obstacles. The world outlives the scene, so they meet again once it is destroyed.
class TriggerLayers final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace games::comet
