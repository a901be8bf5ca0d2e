#pragma once
// The water of a river lane. A player standing on the lane rides the log under it,
// and drowns where there is none or when a log takes it past the river's banks.
// Sits beside the lane's LDGLane, whose moving objects are the logs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace games::lanedash {

class LDGRiver final : public engine::Component {
public:
    // Set in the scene, units.
    float laneHalfWidth = 0.5f;   // along x, from the lane's centre
    float logHalfLength = 1.2f;   // along z, from a log's centre: where a player stands on it
    float bankDistance = 4.6f;    // a player carried past this |z| is lost

    void LateUpdate() override;

private:
    // The player while it is active, else null. Every river asks every frame, so the
    // object tagged "Player" is searched for only until it is found: the scene has one,
    // and once it has died (it is destroyed) nothing takes its place.
    engine::SceneObject* Player();

    engine::Ref<engine::SceneObject> player_;
    bool foundPlayer_ = false;
};

}  // namespace games::lanedash
