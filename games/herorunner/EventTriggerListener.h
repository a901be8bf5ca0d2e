#pragma once
// Forwards an object's pointer events to callbacks set by code, each called with the
// object that was touched:
//
//   EventTriggerListener::Get(button)->onDown = [this](SceneObject&) { MoveLeft(); };
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace games::herorunner {

class EventTriggerListener final : public engine::Component,
                                   public engine::IPointerClickHandler,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler,
                                   public engine::ISelectHandler {
public:
    using Callback = std::function<void(engine::SceneObject&)>;
    // onUpdateSelect is kept for callers that set it; nothing in the UI sends it.
    Callback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The object's listener, added when it has none.
    static EventTriggerListener* Get(engine::SceneObject& object);

    void OnPointerClick(engine::PointerEventData&) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData&) override { Call(onDown); }
    void OnPointerUp(engine::PointerEventData&) override { Call(onUp); }
    void OnPointerEnter(engine::PointerEventData&) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Call(onExit); }
    void OnSelect() override { Call(onSelect); }

private:
    void Call(const Callback& callback) {
        if (callback) callback(sceneObject());
    }
};

}  // namespace games::herorunner
