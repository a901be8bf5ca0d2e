#pragma once
// A thorn trap: its spikes shoot 0.6 units up in a tenth of a second when the runner
// steps on it, and stay up.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::temple {

class ThornTrapControllerrun final : public engine::Component {
public:
    void GoUp() { StartRoutine(Up()); }
    engine::Routine Up();
};

}  // namespace games::temple
