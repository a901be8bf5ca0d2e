#pragma once
// One lane of traffic: its objects (cars, logs) run along z from `laneStart` to
// `laneEnd` (or back) at the lane's speed and jump back to the other end when they
// get there. The objects are children of the lane, so they go with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace games::lanedash {

class LDGLane final : public engine::Component {
public:
    // Set in the scene (offsets from the lane's position).
    engine::Vec3 laneStart{0, 0, -8};
    engine::Vec3 laneEnd{0, 0, 8};
    std::vector<engine::Prefab> movingObjects;
    // How many objects: the integer part of a draw in this range.
    engine::Vec2 movingObjectsNumber{1, 3};
    float minimumObjectGap = 1;
    // Units per second; the chosen speed is kept in x.
    engine::Vec2 moveSpeed{1, 2};
    int moveDirection = 1;  // 1 towards laneEnd, -1 towards laneStart
    bool randomDirection = true;

    std::vector<engine::Ref<engine::SceneObject>> movingObjectsList;

    void Start() override;
    void Update() override;

    // How far the objects move along z per second (sign included).
    float Velocity() const;
};

}  // namespace games::lanedash
