#pragma once
// A coin in the tunnel: spins about its up axis and bobs until stopped.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::comet {

class CoinControllerShip final : public engine::Component {
public:
    bool stop = false;

    void Start() override;
    // Stops bobbing and rises 10 units over 0.5 s, then parks, inactive, under the coin
    // bank's object. Nothing in the game calls it: the craft takes coins by their tag.
    void GoUp();

private:
    engine::Routine CRSpin();
    engine::Routine CRBob();
    engine::Routine CRGoUp();
    // Moves the local y by `rise` over `seconds`, linearly.
    engine::Routine CRRise(float rise, float seconds);
};

}  // namespace games::comet
