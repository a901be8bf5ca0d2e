#pragma once
// The small triggers of a hoop: its rims, which break the combo, and the pair that
// lets the ball fall through from above while the hoop stays solid from below.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Collider2D.h"

namespace games::dunk {

// A rim: the ball touching it sets ringManager::tch for a second and the combo to 1.
class touchCounter final : public engine::Component {
public:
    static constexpr float kTouchSeconds = 1;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static engine::Routine CRForget();
};

// Above the hoop: the ball entering switches the hoop's solid collider off.
class ring2 final : public engine::Component {
public:
    engine::Ref<engine::Collider2D> col;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Below the hoop: the ball entering switches it on again.
class ring3 final : public engine::Component {
public:
    engine::Ref<engine::Collider2D> col;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace games::dunk
