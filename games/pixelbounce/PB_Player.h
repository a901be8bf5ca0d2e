#pragma once
// The hero: it stands at a fixed x; the right button jumps and, in the air, dives;
// the left button swings the sword after a jump. Landing on, diving onto or slashing
// an enemy kills it; meeting one the wrong way kills the hero. Scene-local.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/pixelbounce/SingleInstance.h"

namespace games::pixelbounce {

class PB_Camera;
class PB_Enemy;

class PB_Player final : public SingleInstance<PB_Player> {
public:
    engine::Ref<engine::Rigidbody2D> _rb;
    // The animator of the child "Sprite", whose controller is the skin.
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SceneObject> _sprite;
    engine::Ref<PB_Camera> _cam;
    float _saveXpos = 0;
    bool _alive = true, _jumping = false, _diving = false, _stunned = false, _canSwing = false;
    // Seconds of stun left after a dive into the ground.
    float _stunTimer = 0;
    // Set in the scene.
    engine::Ref<engine::ParticleSystem> _crashFX, _landFX, _jumpFX, _hitFX, _helmFX, _deathFX, _featherFX;
    engine::AudioClipPtr _jumpSound, _bounceSound, _bounceHardSound, _deathSound, _diveSound, _crashSound, _landSound,
        _helmSound, _swingSound;

    // Height at or below which a dive is refused (just off the ground).
    static constexpr float kMinDiveHeight = -0.25f;

    void Awake() override { ClaimInstance(false); }
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Button messages: jump (or dive in the air), and the sword.
    void Button1();
    void Button2();
    void Buttonhome();

    // Jumps with upward speed `amount` (a bounce plays no jump effects); in the air,
    // with `dive`, dives at 0.75 x amount instead.
    void Jump(float amount, bool bounce, bool dive);
    void Slash();
    // The hero killed enemy e by "Jump", "Dive" or "Slash".
    void Kill(const char* type, PB_Enemy& e);
    void Death();
    void Alive();
    // A game begins: the hero's collider on, its body dynamic.
    void StartPlaying();
    // Wears this skin (an animation controller); null keeps the current one.
    void SetSkin(const engine::ControllerPtr& skin);

    const engine::MethodTable* Methods() const override;

private:
    void PlayAnim(const char* state);
    void MeetEnemy(PB_Enemy& enemy);
    void Land();
    engine::Routine CRAnimAfter(const char* state, float seconds);
    engine::Routine CREndDiveAfter(float seconds);
};

}  // namespace games::pixelbounce
