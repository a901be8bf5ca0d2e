#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// A number on a text that pops (grows and settles) when it changes.
class ScoreCounter final : public Component {
public:
    Ref<Text> text;
    // Extra scale at the start of a pop, and its length in seconds.
    float popScale = 0.2f;
    float popDuration = 0.2f;

    int value() const { return value_; }
    // Shows the value (without allocating); pops when it changed.
    void SetValue(int value);
    void LateUpdate() override;

private:
    int value_ = 0;
    float popLeft_ = 0;
};

}  // namespace engine
