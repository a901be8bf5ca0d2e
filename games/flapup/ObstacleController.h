#pragma once
// One gate: its left and right bars slide apart and together again, mirror images of
// each other, each slide fluctuationRange units over movingSpeed seconds. At game over
// they stop, and the gate opens wide 0.3 s later so the bird drops through it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::flapup {

class ObstacleController final : public engine::Component {
public:
    // The bars (set in the template).
    engine::Ref<engine::SceneObject> leftOb, rightOb;
    // Seconds per slide and units per slide (set by the manager when placed).
    float movingSpeed = 1;
    float fluctuationRange = 3;
    // The right bar's starting distance from the centre, and how far past it the
    // opening at game over brings it.
    float firstRightObPosition = 0;
    float maxLengthMove = 0;
    // The side of the next slide: each flips before it slides (-1 is leftward).
    int leftTurn = 1, rightTurn = 1;

    void Start() override;

private:
    engine::Routine CRSlideLeft();
    engine::Routine CRSlideRight();
    engine::Routine CROpenAtGameOver();
};

// A coin swinging across above a gate, 2 x fluctuationRange units each sweep over
// movingSpeed seconds; it hides after the sweep that ends during game over.
class GoldController final : public engine::Component {
public:
    float fluctuationRange = 3;
    float movingSpeed = 2;

    void Start() override;

private:
    engine::Routine CRSweep();
};

}  // namespace games::flapup
