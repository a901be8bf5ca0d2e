#pragma once
// Lets a button object play a press and a release animation: the pointer going down
// on the button fires the animator trigger "Pressed", going up fires "Release".
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace shell {

class ButtonAnimationContoller final : public engine::Component,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler {
public:
    // The animator of this object, fetched whenever the component is enabled.
    engine::Ref<engine::Animator> buttonAnimator;

    void OnEnable() override;

    void OnButtonPressed();
    void OnButtonRelease();

    void OnPointerDown(engine::PointerEventData&) override { OnButtonPressed(); }
    void OnPointerUp(engine::PointerEventData&) override { OnButtonRelease(); }

    const engine::MethodTable* Methods() const override;
};

}  // namespace shell
