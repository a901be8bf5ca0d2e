#pragma once
// One road part of the tunnel: places its four walls around the axis, and once the
// craft is more than 20 units past it moves ahead to the end of the road with a fresh
// obstacle or coin.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace games::comet {

class PlaneController;

class PartOfRoadManager final : public engine::Component {
public:
    // Set in the template: its four walls.
    engine::Ref<engine::SceneObject> left, right, top, bot;

    void Start() override;
    void FixedUpdate() override;

    // The holder of this part's obstacle or coin: the first child's PlaneController.
    PlaneController* Holder() const;
};

}  // namespace games::comet
