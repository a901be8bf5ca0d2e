#pragma once
// Keeps its object on the screen's left or right edge (world x, its own y, depth 0),
// checked right after start and then every second, so a wider or narrower window
// still has it at the edge.
#include "engine/core/Component.h"

namespace games::pixelbounce {

class PB_Align final : public engine::Component {
public:
    bool _alignLeft = false, _alignRight = false;

    void Start() override;
    void Align();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::pixelbounce
