#pragma once
// On obstacles, zombies and pick-ups: when the car drives into the trigger, sends the
// named message with its number to the object with the target tag (the controller),
// leaves its effect and removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace games::wreckroad {

class WRGTouchable final : public engine::Component {
public:
    std::string touchTargetTag = "Player";
    // The message sent on touch: "ChangeScore", "ChangeHealth", "ChangeFuel" or
    // "SetScoreMultiplier"; empty sends nothing. Whole-number messages get the
    // parameter rounded to nearest.
    std::string touchFunction = "ChangeScore";
    float functionParameter = 100;
    // Tag of the object that receives the message.
    std::string functionTarget = "GameController";
    engine::Prefab touchEffect;
    // The random yaw it is placed at, degrees.
    engine::Vec2 rotationRange{0, 360};

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool touched_ = false;
};

}  // namespace games::wreckroad
