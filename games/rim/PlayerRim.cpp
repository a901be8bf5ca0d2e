/*
 * Moves the token between lanes and reports landings and hits to the manager. The root turns, the
 * holder sits at the ring's radius, and the sign of the token's local x is its lane. DOPosition
 * sets the lane offset that Hop needs; a hop's tween then ends in HopLanded.
 */
#include "games/rim/PlayerRim.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "games/rim/CameraManager.h"
#include "games/rim/GameManagerRim.h"

namespace games::rim {

using engine::Ref;
using engine::Tween;

void PlayerRim::Awake() {
    gameManager = engine::FindObjectOfType<GameManagerRim>();
    camera_ = engine::FindObjectOfType<CameraManager>();
    if (sr && gameManager) sr->color = gameManager->playerColor;
}

void PlayerRim::Start() {
    // A steady clockwise turn, on the title screen too.
    Tween::Rotate(transform(), {0, 0, -360}, kLapSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void PlayerRim::OnDisable() { DeactivateTouchControl(); }

void PlayerRim::DOPosition(float x, float y, float ringWidth) {
    defaultPosition = {x, y, 2};
    if (playerSprite) playerSprite->transform().SetLocalPosition(defaultPosition);
    if (!sr) return;
    float tokenWidth = sr->sprite ? sr->sprite->WorldSize().x : 0;
    // Puts the token's outer side flush with the ring's edge: a 0.3 ring and a 0.12 token give
    // 0.15 - 0.06 = 0.09. Negative x is the inner lane.
    jumpWidth_ = ringWidth * 0.5f - tokenWidth * 0.5f * sr->transform().localScale().x;
    sr->transform().SetLocalPosition({-jumpWidth_, 0, 0});
}

void PlayerRim::ActivateTouchControl() {
    // A second subscription would make one touch hop twice.
    if (hopToken_) return;
    hopToken_ = InputTouchRim::OnTouchedDown.Add(this, [this](TouchDirection d) { Hop(d); });
}

void PlayerRim::DeactivateTouchControl() { InputTouchRim::OnTouchedDown.RemoveAndClear(hopToken_); }

void PlayerRim::Hop(TouchDirection) {
    // Whatever side was touched, the token goes to the other lane.
    if (!sr) return;
    engine::Transform& token = sr->transform();
    // The lane is read from the current position, so a tap before the middle line is crossed picks
    // the same target again.
    float x = token.localPosition().x > 0 ? -jumpWidth_ : jumpWidth_;
    Tween::LocalMove(token, {x, 0, 0}, kHopSeconds).OnComplete([self = Ref<PlayerRim>(this)] {
        if (self) self->HopLanded();
    });
}

void PlayerRim::HopLanded() {
    // While the camera zooms in or shakes, a hop scores nothing.
    if (camera_ && camera_->IsTweening()) return;
    // The point comes before the shake, because Add1Point refuses while the camera is tweening.
    if (gameManager) gameManager->Add1Point();
    if (camera_) camera_->DOShake();
}

void PlayerRim::OnHit(engine::Vec3 at) {
    // After game over a contact neither moves the burst nor ends the game again.
    if (!gameManager || gameManager->isGameOver) return;
    if (hitEffect) {
        hitEffect->transform().SetPosition(at);
        hitEffect->SetActive(true);
    }
    gameManager->GameOver();
}

}  // namespace games::rim
