#pragma once
// Carries the runner along +X while it runs, and speeds up every 30 points.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::branches {

class GameManagerbran;
class PlayerControllerbran;

class ParentPlayerControllerbran final : public engine::Component {
public:
    // Units per second, and the cap the speed steps stop at.
    float parentPlayerMovingSpeed = 8;
    float maxPlayerMovingSpeed = 14;
    // A speed step every this many points, adding movingSpeedAddedValue.
    int updateValueScore = 30;
    float movingSpeedAddedValue = 0.5f;
    engine::Ref<GameManagerbran> gameManager;
    engine::Ref<PlayerControllerbran> playerController;
    engine::Vec3 movingDirection{1, 0, 0};
    bool check = true;

    void Update() override;
    const engine::MethodTable* Methods() const override;

private:
    void ArmCheck() { check = true; }
};

}  // namespace games::branches
