#pragma once
// The token: its object turns clockwise about the ring's centre, one lap every 10 s;
// the holder (`playerSprite`) sits on the ring and the token (`sr`) in one of the
// ring's two lanes. Each hop moves it to the other lane.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "games/rim/InputTouchRim.h"

namespace games::rim {

class GameManagerRim;
class CameraManager;

class PlayerRim final : public engine::Component {
public:
    static constexpr float kLapSeconds = 10;
    static constexpr float kHopSeconds = 0.1f;

    // Set in the scene: the holder on the ring and the token's sprite inside it.
    engine::Ref<engine::SceneObject> playerSprite;
    engine::Ref<engine::SpriteRenderer> sr;
    // Scene content: a burst shown where the token was hit (optional).
    engine::Ref<engine::SceneObject> hitEffect;
    // The holder's place on the ring, set by DOPosition.
    engine::Vec3 defaultPosition{0};
    engine::Ref<GameManagerRim> gameManager;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Puts the holder at (x, y) on a ring `ringWidth` thick, the token in its inner lane.
    void DOPosition(float x, float y, float ringWidth);
    // How far the token sits from the ring's middle line in either lane.
    float jumpWidth() const { return jumpWidth_; }
    // Taps hop from now on; until then they do nothing.
    void ActivateTouchControl();
    void DeactivateTouchControl();
    // The token touched a notch.
    void OnHit(engine::Vec3 at);

private:
    void Hop(TouchDirection direction);
    void HopLanded();

    engine::Ref<CameraManager> camera_;
    engine::EventToken hopToken_ = 0;
    float jumpWidth_ = 0;
};

}  // namespace games::rim
