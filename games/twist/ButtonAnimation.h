#pragma once
// A button's press animation: a click, press or submit squeezes it to half its size
// and back over 0.2 s each way (and marks it clicked for a second); hovering or
// selecting grows it to 1.3, leaving or deselecting brings it back to 1. A new change
// replaces the one in progress.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace games::twist {

class ButtonAnimation final : public engine::Component,
                              public engine::IPointerClickHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::ISelectHandler,
                              public engine::IDeselectHandler,
                              public engine::ISubmitHandler {
public:
    // True for a second after a click.
    bool isClicked = false;

    void OnPointerClick(engine::PointerEventData&) override { Click(); }
    void OnPointerDown(engine::PointerEventData&) override { Click(); }
    void OnSubmit() override { Click(); }
    void OnPointerEnter(engine::PointerEventData&) override { ScaleTo(kHoverScale); }
    void OnSelect() override { ScaleTo(kHoverScale); }
    void OnPointerExit(engine::PointerEventData&) override { ScaleTo(1); }
    void OnDeselect() override { ScaleTo(1); }

    // A button hidden mid-squeeze (its click may hide it) keeps its size for next time.
    void OnDisable() override;

    static constexpr float kHoverScale = 1.3f, kSeconds = 0.2f;

private:
    void Click();
    void ScaleTo(float scale);
    engine::Routine CRSqueeze();
    engine::Routine CRScale(float to);
    engine::Routine CRClicked();

    engine::RoutineId scaling_, clicked_;
    // The size a squeeze comes back to, and whether one is under way.
    float restSize_ = 1;
    bool squeezing_ = false;
};

}  // namespace games::twist
