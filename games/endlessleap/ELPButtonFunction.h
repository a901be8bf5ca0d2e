#pragma once
// A UI widget that sends one message by name when pressed and another when released
// (the touch jump: "StartJump" and "EndJump" to the object tagged "GameController").
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace games::endlessleap {

class ELPButtonFunction final : public engine::Component, public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    engine::Ref<engine::SceneObject> target;
    std::string targetTag = "GameController";
    std::string mouseDownFunction = "StartJump";
    std::string mouseUpFunction = "EndJump";

    void Start() override;
    void ExecuteMouseDown();
    void ExecuteMouseUp();
    void OnPointerDown(engine::PointerEventData&) override { ExecuteMouseDown(); }
    void OnPointerUp(engine::PointerEventData&) override { ExecuteMouseUp(); }
};

}  // namespace games::endlessleap
