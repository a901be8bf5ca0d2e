#pragma once
// The two on-screen buttons. A touch that begins over the right button sends
// "Button1" to every controlled object (only while enabled), one over the left
// button "Button2" (always); the buttons show their pressed sprite until the touch
// ends over them. The buttons are world objects with 3D colliders, found by a ray
// from the main camera through the touch.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/pixelbounce/SingleInstance.h"

namespace games::pixelbounce {

class PB_Controller final : public SingleInstance<PB_Controller> {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> _leftButton, _rightButton;
    engine::SpriteRef _leftGraphics, _leftGraphicsDown, _rightGraphics, _rightGraphicsDown;
    std::vector<engine::Ref<engine::SceneObject>> _controlledObjects;
    bool _b1Down = false, _b2Down = false;
    // Whether the right button reaches the game.
    bool _enabled = true;

    void Awake() override { ClaimInstance(true); }
    void Update() override;

    // Blocks the right button for this many seconds; no change while already blocked.
    void DisableController(float seconds);
    // Leaves with the game (the scene's next visit brings a fresh controller).
    void destroycontroller();

    const engine::MethodTable* Methods() const override;

private:
    void Deliver(const char* message);
    void ShowSprite(const engine::Ref<engine::SceneObject>& button, const engine::SpriteRef& sprite);
    engine::Routine CREnableAfter(float seconds);
};

}  // namespace games::pixelbounce
