#pragma once
// A toggle: on or off; a click flips it, shows or hides its graphic (a checkmark)
// and runs onValueChanged's handlers with the new value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Shown while on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; handlers run when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override { Flip(); }
    void OnSubmit() override { Flip(); }

private:
    void Flip();
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
