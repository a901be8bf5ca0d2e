#pragma once
// The holder of a road part's obstacle or coin, the part's first child: makes one at a
// random place across the tunnel at its own z.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::comet {

class PlaneController final : public engine::Component {
public:
    // Set in the template: the obstacle templates and the coin.
    std::vector<engine::Prefab> listEnemys;
    engine::Prefab coin;

    // A coin at x in [-1, 1], y in [-0.2, 0.5].
    void CreateItem();
    // One of listEnemys, at least 0.5 from every wall at its centre, named "Enemy_" + k.
    void CreateEnemy();
};

}  // namespace games::comet
