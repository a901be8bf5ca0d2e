#pragma once
// Puts its object on the street's centre line when it starts (x and y 0, z kept).
#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGForceToCenter final : public engine::Component {
public:
    void Start() override;
};

}  // namespace games::wreckroad
