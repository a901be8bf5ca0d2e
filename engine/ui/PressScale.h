#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Shrinks its object while pressed and springs back on release (real time, so it
// works in a paused game). Added to kit buttons.
class PressScale final : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler {
public:
    // Scale while held, relative to the resting scale.
    float pressedScale = 0.92f;
    // Seconds to reach the pressed scale or come back.
    float duration = 0.08f;

    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override { pressed_ = false; }
    void OnPointerExit(PointerEventData& e) override { pressed_ = false; }
    void OnDisable() override;

private:
    Vec3 restScale_{1};
    float amount_ = 0;  // 0 resting .. 1 fully pressed
    bool pressed_ = false;
};

}  // namespace engine
