#pragma once
// A button held down: every frame it is pressed (from the press on) it plays its click
// sound and sends its function, with its text parameter, to its target. A held move
// button keeps hopping, since the player takes the next move once the last one ends.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace games::lanedash {

class LDGButtonFunction final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> functionTarget;
    std::string functionName;
    std::string functionParameter;
    engine::AudioClipPtr soundClick;  // unset: silent
    std::string soundSourceTag = "GameController";

    bool isPressed() const { return pressed_; }

    void Update() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override { pressed_ = false; }

private:
    void Send();
    bool pressed_ = false;
};

}  // namespace games::lanedash
