#pragma once
// Grows a branch outward the first time it comes into view. Sits on the branch's
// visible child; the growth scales the branch object (its parent).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::branches {

class BranchController final : public engine::Component {
public:
    // Seconds of growth, and the wait after the branch came into view.
    float timeScale = 1;
    float timeToWaitToScaleAfterBranchVisible = 0.2f;
    engine::Vec3 startScale{1}, endScale{1};
    // Added to the scale's Z: 1 .. maxBranchScale - 1.
    float lengthToScale = 1;
    bool disableCheck = false;

    void Start() override;
    void OnBecameVisible() override;

private:
    engine::Routine CRGrow();
};

// Spins and bounces a coin on the trunk.
class CoinControllerbran final : public engine::Component {
public:
    bool bounce = true, rotate = true, stop = false;
    void Start() override;
    void Update() override;

private:
    engine::Routine CRBounce();
};

}  // namespace games::branches
