#pragma once
// A button: a click on it (a press and release without a drag) or Submit while it is
// selected runs onClick's handlers, when it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Handlers bound by name: onClick.AddMethod("PlayGame", manager), or a call of
    // its own: onClick.Add("PlayGame", [&] { ... }).
    UiEvent<> onClick;

    // Clicks it from code (scripts, tests); false when inactive or not interactable.
    bool Click();

    void OnPointerClick(PointerEventData& e) override { Click(); }
    void OnSubmit() override { Click(); }
};

}  // namespace engine
