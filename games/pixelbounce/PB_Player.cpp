/*
 * Turns button messages and collisions into the hero's jumps, dives, slashes, stuns and death. A
 * press sets a vertical speed and the flags _jumping, _diving and _canSwing; the next collision
 * reads those flags to choose between landing, a kill, a bounce and death, then resets them for
 * the next press. Jumps, slashes and collisions count only in the "Game" mode, and a death ends
 * that mode through the game controller. Start has to find the body first, since Jump does nothing
 * without it.
 */
#include "games/pixelbounce/PB_Player.h"

#include "engine/core/Activation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Colliders2D.h"
#include "engine/physics2d/Collision2D.h"
#include "games/pixelbounce/PB_Camera.h"
#include "games/pixelbounce/PB_Enemy.h"
#include "games/pixelbounce/PB_GameController.h"
#include "games/pixelbounce/SoundController.h"

namespace games::pixelbounce {

namespace {
float Between(float low, float high) { return engine::Random::Range(low, high); }

// Moves an effect to a point and plays it, or emits `count` particles there.
void FireAt(const engine::Ref<engine::ParticleSystem>& fx, engine::Vec3 at, int count = 0) {
    engine::ParticleSystem* system = fx.Get();
    if (!system) return;
    system->transform().SetPosition({at.x, at.y, 0});
    if (count > 0)
        system->Emit(count);
    else
        system->Play();
}

void ShakeCamera(const engine::Ref<PB_Camera>& camera, float time) {
    if (PB_Camera* c = camera.Get()) c->Shake(time);
}

// Without a live controller the mode is an empty string, so this is false and the hero ignores
// presses and collisions.
bool InGame() { return PB_GameController::InMode("Game"); }
}  // namespace

void PB_Player::Start() {
    if (engine::Transform* child = transform().Find("Sprite")) {
        _sprite = &child->sceneObject();
        _anim = child->sceneObject().GetComponent<engine::Animator>();
    }
    _rb = GetComponent<engine::Rigidbody2D>();
    _cam = PB_Camera::instance;
    _saveXpos = transform().position().x;
    float speed = PB_GameController::GameSpeed();
    if (_rb) {
        // At game speed 1.5 the scene's gravity scale of 1.5 becomes 2.25 and the mass is halved;
        // a speed of 2 would leave no mass.
        _rb->SetGravityScale(_rb->gravityScale() * speed);
        _rb->SetMass(_rb->mass() * (2 - speed));
    }
}

void PB_Player::Update() {
    engine::Vec3 p = transform().position();
    // Runs before the mode check, so the hero is held in its column on the other screens too; y is
    // left to the physics.
    if (p.x != _saveXpos || p.z != 0) transform().SetPosition({_saveXpos, p.y, 0});
    if (!InGame() || !_alive) return;
    _stunTimer -= engine::Time::DeltaTime();
    if (_stunTimer <= 0 && _stunned) {
        _stunned = false;
        PlayAnim("Run");
    }
}

void PB_Player::Button1() {
    if (InGame()) Jump(10, false, true);
}

void PB_Player::Button2() {
    if (InGame() && _canSwing) Slash();
}

void PB_Player::Buttonhome() {
    if (PB_GameController* game = PB_GameController::instance.Get()) game->menu();
}

void PB_Player::Jump(float amount, bool bounce, bool dive) {
    if (_stunned || !_alive || !_rb) return;
    // A press on the ground jumps; a press in the air asks for a dive. A bounce with dive false,
    // as after slashing a Flapping enemy, rises even while _jumping is set.
    if (!_jumping || !dive) {
        if (!bounce) {
            SoundController::Play(_jumpSound, 0.5f, Between(1, 1.25f));
            FireAt(_jumpFX, transform().position());
        }
        if (_canSwing) PlayAnim("Jump");
        _rb->SetVelocity({0, amount});
        _jumping = true;
        _canSwing = true;
    } else if (!_diving && transform().position().y > kMinDiveHeight) {
        // The hero stands at -0.6, so it must have risen more than 0.35 before a dive is accepted.
        PlayAnim("Dive");
        _rb->SetVelocity({0, -0.75f * amount});
        _diving = true;
        _canSwing = true;
        SoundController::Play(_diveSound, 0.75f, Between(1.25f, 1.5f));
    }
}

void PB_Player::Slash() {
    if (_rb) _rb->SetVelocity({0, 5});
    // Spends the swing: Button2 is refused until a jump, a dive or a slashed enemy gives it back.
    _canSwing = false;
    PlayAnim("Slash");
    SoundController::Play(_swingSound, 0.75f, Between(0.75f, 1));
    StartRoutine(CRAnimAfter("Jump", 0.165f));
}

engine::Routine PB_Player::CRAnimAfter(const char* state, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    PlayAnim(state);
}

engine::Routine PB_Player::CREndDiveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _diving = false;
}

void PB_Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!InGame()) return;
    engine::SceneObject* other = collision.sceneObject();
    if (!other) return;
    if (other->CompareTag("Ground")) {
        Land();
    } else if (other->CompareTag("Enemy")) {
        // The enemy's collider may sit on a child of the enemy.
        if (auto* enemy = other->GetComponentInParent<PB_Enemy>()) MeetEnemy(*enemy);
    }
}

void PB_Player::Land() {
    engine::Vec3 at = transform().position();
    if (_diving) {
        _stunned = true;
        _stunTimer = 1;
        PlayAnim("Stunned");
        ShakeCamera(_cam, 0.5f);
        SoundController::Play(_crashSound, 0.5f, Between(0.75f, 1));
        FireAt(_crashFX, at);
    } else {
        PlayAnim("Run");
        SoundController::Play(_landSound, 0.1f, Between(0.5f, 0.75f));
        FireAt(_landFX, at);
    }
    // Cleared only now because _diving chose the branch above. With _jumping off, the next press
    // jumps instead of diving.
    _canSwing = false;
    _jumping = false;
    _diving = false;
}

void PB_Player::MeetEnemy(PB_Enemy& enemy) {
    if (!enemy._alive) return;
    const std::string& type = enemy._type;
    engine::Vec3 at = enemy.transform().position();
    if (type == "Regular") {
        if (!_jumping) return Death();
        // Must be cleared before Kill: its bounce passes dive as true, and with _jumping still set
        // Jump would take the dive branch instead of rising.
        _jumping = false;
        Kill(_diving ? "Dive" : "Jump", enemy);
        // _diving outlives the kill by 0.01 seconds, so a second Regular enemy struck in the same
        // instant also counts as dived on.
        StartRoutine(CREndDiveAfter(0.01f));
    } else if (type == "Flapping") {
        if (_canSwing) return Death();
        // Reached only with _canSwing off, which is how a slash leaves it; a swing still unspent
        // means death.
        Kill("Slash", enemy);
        Jump(5, true, false);
        _canSwing = true;
    } else if (type == "Helmet") {
        if (!_jumping) return Death();
        _jumping = false;
        // Neither way damages a Helmet enemy: a dive stuns it, a plain landing only bounces off,
        // and both send the hero up at 10.
        if (_diving) {
            FireAt(_helmFX, at);
            FireAt(_hitFX, at + engine::Vec3(0.1f, 0.25f, 0));
            enemy.Stun();
            Jump(10, true, true);
            ShakeCamera(_cam, 0.25f);
            SoundController::Play(_helmSound, 0.5f, Between(1.25f, 1.5f));
        } else {
            Jump(10, true, true);
            SoundController::Play(_helmSound, 0.5f, Between(0.75f, 1));
        }
        _diving = false;
    } else if (type == "Spiked") {
        Death();
    }
}

void PB_Player::Kill(const char* type, PB_Enemy& e) {
    std::string_view kind = type;
    // Read before Damage, so the effects burst where the enemy was struck whatever Damage does to
    // it.
    engine::Vec3 at = e.transform().position();
    if (kind == "Jump") {
        e.Damage("Jump");
        Jump(10, true, true);
        SoundController::Play(_bounceSound, 0.5f, Between(1, 1.25f));
    } else if (kind == "Dive") {
        ShakeCamera(_cam, 0.25f);
        Jump(15, true, true);
        e.Damage("Dive");
        SoundController::Play(_bounceHardSound, 0.5f, Between(0.75f, 1));
        FireAt(_hitFX, at + engine::Vec3(0.1f, 0.25f, 0));
    } else if (kind == "Slash") {
        e.Damage("Slash");
        SoundController::Play(_bounceSound, 0.5f, Between(1, 1.25f));
    }
    FireAt(_featherFX, at, 10);
}

void PB_Player::Death() {
    // A repeated call ends here, so one death plays its effects and sets "GameOver" once.
    if (!_alive) return;
    _alive = false;
    FireAt(_deathFX, transform().position(), 1);
    engine::SetActive(_sprite, false);
    SoundController::Play(_deathSound, 0.5f, Between(0.75f, 1));
    if (PB_GameController* game = PB_GameController::instance.Get()) game->SetMode("GameOver");
}

// Undoes Death: the sprite returns, and the cleared flags make the next press in a game a jump,
// not a dive.
void PB_Player::Alive() {
    _alive = true;
    engine::SetActive(_sprite, true);
    PlayAnim("Idle");
    _jumping = false;
    _diving = false;
}

void PB_Player::StartPlaying() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    if (_rb) _rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void PB_Player::SetSkin(const engine::ControllerPtr& skin) {
    if (_anim && skin) _anim->SetController(skin);
}

void PB_Player::PlayAnim(const char* state) {
    if (_anim) _anim->Play(state);
}

const engine::MethodTable* PB_Player::Methods() const {
    // Messages arrive by these names; the scene's menu button sends "Buttonhome" as text, so a
    // renamed entry must be changed at its senders too.
    static const engine::MethodTable table{{
        {"Button1", &PB_Player::Button1},
        {"Button2", &PB_Player::Button2},
        {"Buttonhome", &PB_Player::Buttonhome},
        {"Slash", &PB_Player::Slash},
        {"Death", &PB_Player::Death},
        {"Alive", &PB_Player::Alive},
    }};
    return &table;
}

}  // namespace games::pixelbounce
