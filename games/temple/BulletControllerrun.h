#pragma once
// A torus trap's bullet: flies straight at bulletSpeed and goes back to its pool once
// it has left the view.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::temple {

class GameManagerrun;

class BulletControllerrun final : public engine::Component {
public:
    engine::Vec3 dir{0, 0, -1};
    engine::Ref<GameManagerrun> gameManager;

    void Start() override;
    void Update() override;
    void Reset();
};

}  // namespace games::temple
