#pragma once
// Cycles the colour of its object's text or sprite through a list, easing towards
// each colour in turn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::line {

class AnimateColors final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Color> colorList;
    int colorIndex = 0;
    // Seconds on each colour (0: stay on the current one).
    float changeTime = 1;
    float changeTimeCount = 0;
    // Fraction of the way to the colour eased per second.
    float changeSpeed = 1;
    bool isPaused = false;
    // Back to the first colour after the last.
    bool isLooping = true;

    void Start() override;
    void Update() override;

private:
    void Apply(engine::Color c);
    engine::Color Shown() const;
};

}  // namespace games::line
