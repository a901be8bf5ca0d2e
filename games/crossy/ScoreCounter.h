#pragma once
// A trigger on a tile: a point each time the runner (a collider tagged "Player")
// passes it.
#include "engine/core/Component.h"

namespace games::crossy {

class ScoreCounter final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace games::crossy
