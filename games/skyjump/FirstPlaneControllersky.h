#pragma once
// The start plane: waits 20 units back, slides into place under the dropping player
// when the game starts, and after the first hop flies off backwards for good.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/GameState.h"

namespace games::skyjump {

class PlayerControllersky;

class FirstPlaneControllersky final : public engine::Component {
public:
    engine::Ref<PlayerControllersky> playerController;  // set in the scene
    engine::Vec3 initialPos{0};

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnBecameInvisible() override;

private:
    engine::Routine CRApproachThenLeave();
    engine::EventToken stateToken_ = 0;
};

}  // namespace games::skyjump
