#pragma once
// Removes its object a while after it appears (effects left behind).
#include "engine/core/Component.h"

namespace games::lanedash {

class LDGRemoveAfter final : public engine::Component {
public:
    float removeAfter = 1;  // game seconds

    void Start() override;
};

}  // namespace games::lanedash
