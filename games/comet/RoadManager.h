#pragma once
// The tunnel: lenghtRoad road parts laid end to end from z = -5 on (the first six bare,
// the rest each with an obstacle or a coin), which move ahead of the craft once it has
// left them behind; and the bend offset (posX, posY) that sweeps while playing and that
// every bent material reads.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"

namespace games::comet {

class RoadManager final : public engine::Component {
public:
    // The live road manager; its object is named "RoadManager", which the camera looks up.
    static inline engine::Ref<RoadManager> Instance;

    // Set in the scene.
    engine::Prefab partOfRoad;
    int lenghtRoad = 14;
    // Inner size of the tunnel, units.
    float tunnelWidth = 4, tunnelHeight = 4;

    // The bend offset: posX sweeps between -20 and 20, posY is 5 after set-up.
    float posX = 0, posY = 0;
    // Where the next road part goes.
    engine::Vec3 posBegin{0, 0, -5};
    bool flagX = true, flagY = true;
    // Game time of the last sweep step.
    float timeLast = 0;
    // The z from which the picture bends: the craft's, and its last one once it is gone.
    float BendFromZ();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void CreateRoad();
    // The offset steps; nothing in the game calls them.
    void MovePosXLeft();
    void MovePosXRight();
    void MovePosYTop();
    void MovePosYDow();

    // The bend vector the road parts hand to their materials: (posX, posY, 0, 0).
    engine::Vec4 OffsetVector() const { return {posX, posY, 0, 0}; }
    // Hands this frame's bend (OffsetVector as "_OffSetV", BendFromZ as "_BendFromZ")
    // to a bent material. The materials are the templates' shared ones, so the first of
    // a material's many users to ask in a frame bends it for all; the rest cost nothing.
    void Bend(engine::Material& material);

private:
    float bendFromZ_ = 0;
    // This frame's bend, and the materials given it so far.
    int64_t bendFrame_ = -1;
    engine::Vec4 bendVector_{0};
    float bendFrom_ = 0;
    std::vector<const engine::Material*> bent_;
};

}  // namespace games::comet
