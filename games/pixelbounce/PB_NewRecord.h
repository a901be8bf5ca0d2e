#pragma once
// The small display components: the new-record panel, a blinking text and an
// object held to a screen edge.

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

// Keeps its object on the screen's left or right edge (world x, its own y, depth 0),
// checked right after start and then every second, so a wider or narrower window
// still has it at the edge.
class PB_Align final : public engine::Component {
public:
    bool _alignLeft = false, _alignRight = false;

    void Start() override;
    void Align();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::pixelbounce
