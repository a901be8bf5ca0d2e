#pragma once
// A character: charges while the jump button is held (the power bar fills), leaps
// forward on release with an upward speed equal to the charge, lands on columns and
// dies below the death line. Tagged "Player".
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace games::endlessleap {

class ELPGameController;

class ELPPlayer final : public engine::Component {
public:
    engine::Ref<ELPGameController> gameController;
    // Charge per second, the charge now (the upward speed of the leap, units per
    // second), and the full charge.
    float jumpChargeSpeed = 30;
    float jumpPower = 2;
    float jumpChargeMax = 20;
    bool autoJump = true;
    // Shown while charging; its "Base/FillAmount" grows with the charge.
    engine::Ref<engine::SceneObject> powerBar;
    // Forward speed of a leap, units per second.
    float moveSpeed = 4;
    engine::Ref<engine::ParticleSystem> jumpEffect, landEffect, perfectEffect;
    // The animator's states played at each move (empty: none).
    std::string animationJumpStart = "JumpStart", animationJumpEnd = "JumpEnd", animationFullPower = "FullPower",
                animationFalling = "Falling", animationLanded = "Landed";
    engine::AudioClipPtr soundStartJump, soundEndJump, soundLand, soundCrash, soundPerfect;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::AudioSource> soundSource;

    bool startJump = false;
    bool isJumping = false;
    bool isLanded = false;
    bool isFalling = false;
    bool isDead = false;

    void Start() override;
    void Update() override;

    void StartJump(bool autoJumpOnFull);
    void EndJump();
    void PlayerLanded();
    void PerfectLanding(int streak);
    void Die();
    void NotDead();
    void Rescale(float scale);
    // The first landing on a column: the controller scores it.
    void ChangeScore(engine::SceneObject* column);

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRRescale(float scale);
    void PlayOnSource(const engine::AudioClipPtr& clip, float pitch);
    void Animate(const std::string& state);
    engine::Ref<engine::Animator> animator_;
    bool fullPowerShown_ = false;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::SceneObject> powerFill_;
};

}  // namespace games::endlessleap
