/*
 * Turns pointer and selection callbacks into three flags, reduces those and interactability to one
 * state, and shows that state on the target graphic. Update shows the state again on each call, so
 * enter, exit, select and deselect only need to set a flag, while enabling and pressing apply the
 * state at once. Button and Toggle build on the same gate: a click changes nothing while the
 * component is inactive or not interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(sceneObject()).interactable; }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelected(&sceneObject());
}

// The order of the tests is the priority. A selected button under the pointer shows Selected, not
// Highlighted, and one that stops being interactable in mid-press shows Disabled although pressed_
// is still set.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (selected_) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyState(bool instant) {
    Graphic* g = Target();
    if (!g) return;
    State state = CurrentState();
    if (transition == Transition::ColorTint) {
        Color target = colors.normalColor;
        switch (state) {
            case State::Normal: break;
            case State::Highlighted: target = colors.highlightedColor; break;
            case State::Pressed: target = colors.pressedColor; break;
            case State::Selected: target = colors.selectedColor; break;
            case State::Disabled: target = colors.disabledColor; break;
        }
        target *= colors.colorMultiplier;
        if (instant || colors.fadeDuration <= 0) {
            g->tint = target;
        } else {
            // The step limits each channel's change per call, so fadeDuration is the time for a
            // full change from 0 to 1 and smaller changes end sooner. With a fade of 0.1 s and a
            // frame of 0.02 s the step is 0.2, so going from 1 to 0.78 takes two frames.
            float step = Time::UnscaledDeltaTime() / colors.fadeDuration;
            for (int i = 0; i < 4; ++i) g->tint[i] = Mathf::MoveTowards(g->tint[i], target[i], step);
        }
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) {
            switch (state) {
                case State::Normal: image->overrideSprite = nullptr; break;
                case State::Highlighted: image->overrideSprite = spriteState.highlightedSprite; break;
                case State::Pressed: image->overrideSprite = spriteState.pressedSprite; break;
                case State::Selected: image->overrideSprite = spriteState.selectedSprite; break;
                case State::Disabled: image->overrideSprite = spriteState.disabledSprite; break;
            }
        }
    }
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    // selected_ is kept, so an object enabled again while still selected shows Selected at once.
    pressed_ = hovered_ = false;
    if (Graphic* g = Target()) {
        g->tint = Colors::White;
        if (auto* image = dynamic_cast<Image*>(g)) image->overrideSprite = nullptr;
    }
}

void Selectable::Update() { ApplyState(false); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
    ApplyState(true);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget disabled in mid-press does not stay
    // pressed.
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }
void Selectable::OnSelect() { selected_ = true; }
void Selectable::OnDeselect() { selected_ = false; }

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The value and the graphic change before the handlers run, so a handler that reads isOn sees
    // the new value, and one that sets the same value again returns early instead of recursing.
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->visibility = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine
