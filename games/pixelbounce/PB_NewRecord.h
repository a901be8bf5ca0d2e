#pragma once
// The new-record panel, hidden until NewRecord shows it with the best score.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace games::pixelbounce {

class PB_NewRecord final : public engine::Component {
public:
    engine::Ref<engine::Text> _highScoreText, _highScoreTextShadow;

    void Start() override;
    void NewRecord(int highScore);
};

// Toggles its object's renderers (sprites and UI graphics) every `_blinkSpeed` seconds.
class PB_Blink final : public engine::Component {
public:
    float _blinkSpeed = 1;

    void OnEnable() override;

private:
    engine::Routine CRBlink();
};

}  // namespace games::pixelbounce
