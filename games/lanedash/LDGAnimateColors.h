#pragma once
// A colour that drifts from one entry of a list to the next: each frame the object's
// colour (its text, sprite or material) blends `changeSpeed` x frame time of the way
// towards the current entry, which holds for `changeTime` seconds before the next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::lanedash {

class LDGAnimateColors final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Color> colorList;
    float changeSpeed = 1;  // share of the way per second
    float changeTime = 1;   // seconds on each entry
    bool isLooping = true;  // else it stays on the last entry

    int colorIndex = 0;

    void Update() override;

private:
    float timeOnColor_ = 0;
};

}  // namespace games::lanedash
