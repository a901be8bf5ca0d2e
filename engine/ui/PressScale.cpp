/*
 * Pointer events only set a flag; LateUpdate moves the press amount towards it and derives the
 * scale from the resting scale read in Awake, so repeated presses do not add up.
 */
#include "engine/ui/PressScale.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace engine {

void PressScale::Awake() { restScale_ = transform().localScale(); }

void PressScale::OnPointerDown(PointerEventData&) {
    auto* s = GetComponent<Selectable>();
    if (!s || s->IsInteractable()) pressed_ = true;
}

void PressScale::LateUpdate() {
    float target = pressed_ ? 1.0f : 0.0f;
    if (amount_ == target) return;
    // A duration of zero or less completes the change in one frame.
    float step = duration > 0 ? Time::UnscaledDeltaTime() / duration : 1;
    amount_ = Mathf::MoveTowards(amount_, target, step);
    // Ease out: quick at first, settling at the end.
    float eased = 1 - (1 - amount_) * (1 - amount_);
    // Halfway, at amount 0.5, eased is 0.75, so a pressedScale of 0.92 gives 0.94.
    transform().SetLocalScale(restScale_ * Mathf::LerpUnclamped(1, pressedScale, eased));
}

// Late updates stop while disabled, so the resting scale is put back here at once.
void PressScale::OnDisable() {
    pressed_ = false;
    if (amount_ != 0) transform().SetLocalScale(restScale_);
    amount_ = 0;
}

}  // namespace engine
