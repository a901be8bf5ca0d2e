/*
 * Runs a leap as a set of flags that the calls move along: StartJump begins a charge only when
 * landed, Update grows it, EndJump turns it into velocity, and PlayerLanded allows the next one.
 * Die blocks charging and jumping until NotDead. Sounds share one source, whose pitch also follows
 * the charge.
 */
#include "games/endlessleap/ELPPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/endlessleap/ELPGameController.h"

namespace games::endlessleap {

using namespace engine;

void ELPPlayer::Start() {
    body_ = GetComponent<Rigidbody2D>();
    animator_ = GetComponent<Animator>();
    if (!gameController) gameController = ELPGameController::instance;
    if (SceneObject* source = SceneObject::FindWithTag(soundSourceTag)) soundSource = source->GetComponent<AudioSource>();
    if (powerBar) {
        // Without this child powerFill_ stays empty, and Update charges without scaling a fill.
        if (Transform* fill = powerBar->transform().Find("Base/FillAmount")) powerFill_ = &fill->sceneObject();
        powerBar->SetActive(false);
    }
}

void ELPPlayer::PlayOnSource(const AudioClipPtr& clip, float pitch) {
    if (!soundSource) return;
    soundSource->pitch = pitch;
    if (clip) soundSource->PlayOneShot(clip);
}

void ELPPlayer::Animate(const std::string& state) {
    if (animator_ && !state.empty()) animator_->Play(state);
}

void ELPPlayer::StartJump(bool autoJumpOnFull) {
    if (isDead) return;
    // Stored before the landed check, so a press in mid-air still changes it though no charge
    // begins.
    autoJump = autoJumpOnFull;
    if (!isLanded) return;
    startJump = true;
    fullPowerShown_ = false;
    jumpPower = 0;
    Animate(animationJumpStart);
    if (powerBar) {
        powerBar->transform().SetPosition(transform().position());
        powerBar->SetActive(true);
    }
    PlayOnSource(soundStartJump, 0.3f);
}

void ELPPlayer::Update() {
    if (isDead) return;
    if (startJump) {
        if (jumpPower < jumpChargeMax) {
            // The cap keeps the fill from scaling past 1 and sends the next frame to the
            // full-charge branches. At 30 per second, 20 is reached in about 0.67 seconds.
            jumpPower = std::min(jumpPower + Time::DeltaTime() * jumpChargeSpeed, jumpChargeMax);
            if (powerFill_) {
                Transform& fill = powerFill_->transform();
                Vec3 s = fill.localScale();
                fill.SetLocalScale({jumpPower / jumpChargeMax, s.y, s.z});
            }
            // The charging sound rises with the charge, from 0.3 at none to 2.3 at 20.
            if (soundSource) soundSource->pitch = 0.3f + 0.1f * jumpPower;
        } else if (autoJump) {
            EndJump();
        } else if (!fullPowerShown_) {
            fullPowerShown_ = true;
            Animate(animationFullPower);
        }
    }
    if (!isFalling && isJumping && body_ && body_->velocity().y < 0) {
        isFalling = true;
        Animate(animationFalling);
    }
}

void ELPPlayer::EndJump() {
    if (isDead || !isLanded || !startJump) return;
    // Any parent is dropped first, so its movement does not carry the player through the leap.
    transform().SetParent(nullptr);
    startJump = false;
    isJumping = true;
    isLanded = false;
    isFalling = false;
    // The charge becomes the upward speed as it is: a press of 0.2 seconds gives 6, and a leap of
    // {4, 6}.
    if (body_) body_->SetVelocity({moveSpeed, jumpPower});
    Animate(animationJumpEnd);
    if (powerBar) powerBar->SetActive(false);
    if (jumpEffect) jumpEffect->Play();
    // Cuts the charging sound before the release sound starts.
    if (soundSource) soundSource->Stop();
    PlayOnSource(soundEndJump, 0.6f + 0.05f * jumpPower);
}

void ELPPlayer::PlayerLanded() {
    isLanded = true;
    isJumping = false;
    isFalling = false;
    // Standing still on the column: no slide off the far side.
    if (body_) body_->SetVelocity({0, body_->velocity().y});
    Animate(animationLanded);
    if (landEffect) landEffect->Play();
    PlayOnSource(soundLand, 1);
}

void ELPPlayer::PerfectLanding(int) {
    if (perfectEffect) perfectEffect->Play();
    if (soundSource && soundPerfect) soundSource->PlayOneShot(soundPerfect);
}

void ELPPlayer::ChangeScore(SceneObject* column) {
    if (ELPGameController* controller = gameController.Get()) controller->ChangeScore(column);
}

void ELPPlayer::Die() {
    // A second call does nothing, so one death asks for one GameOver.
    if (isDead) return;
    isDead = true;
    startJump = false;
    if (powerBar) powerBar->SetActive(false);
    if (ELPGameController* controller = gameController.Get()) controller->GameOver(0.5f);
    PlayOnSource(soundCrash, 1);
}

// Revives the player as not landed, so StartJump begins no charge until PlayerLanded is called.
void ELPPlayer::NotDead() {
    isDead = false;
    isLanded = false;
    isJumping = false;
}

void ELPPlayer::Rescale(float scale) { StartRoutine(CRRescale(scale)); }

Routine ELPPlayer::CRRescale(float scale) {
    // Each step closes a share of the remaining gap, 5 times the step length. With steps of 0.02
    // that is a tenth: from 1 towards 2 it goes 1.1, 1.19 and so on. The gap shrinks but never
    // closes, so the last line sets the exact scale.
    for (float t = 0; t < 1; t += Time::FixedDeltaTime()) {
        co_await WaitForFixedUpdate{};
        float now = transform().localScale().x;
        transform().SetLocalScale(Vec3(now - 5 * Time::FixedDeltaTime() * (now - scale)));
    }
    transform().SetLocalScale(Vec3(scale));
}

const MethodTable* ELPPlayer::Methods() const {
    static const MethodTable table{{
        {"StartJump", &ELPPlayer::StartJump},
        {"EndJump", &ELPPlayer::EndJump},
        {"PlayerLanded", &ELPPlayer::PlayerLanded},
        {"PerfectLanding", &ELPPlayer::PerfectLanding},
        {"Die", &ELPPlayer::Die},
        {"NotDead", &ELPPlayer::NotDead},
        {"Rescale", &ELPPlayer::Rescale},
        {"ChangeScore", &ELPPlayer::ChangeScore},
    }};
    return &table;
}

}  // namespace games::endlessleap
