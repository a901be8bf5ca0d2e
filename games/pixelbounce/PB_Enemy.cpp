/*
 * Start plays the run animation, lifts the enemy to its height and counts it as on screen.
 * LateUpdate chooses the speed from the game mode and FixedUpdate gives it to the body while the
 * enemy lives. Damage ends that control and lets physics carry the body off; the repeating
 * CheckBounds then leads to DestroyEnemy, which settles score and count.
 */
#include "games/pixelbounce/PB_Enemy.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Colliders2D.h"
#include "engine/render/Renderer.h"
#include "games/pixelbounce/PB_GameController.h"

namespace games::pixelbounce {

namespace {
// A killed enemy draws over the world as it tumbles away.
constexpr int kTumbleOrder = 100;
}  // namespace

void PB_Enemy::Start() {
    _anim = GetComponentInChildren<engine::Animator>();
    _rb = GetComponent<engine::Rigidbody2D>();
    if (_anim) _anim->Play("Run");
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y + _spawnHeight, 0});
    // The first check comes after 5 s, so an enemy placed beyond kSide has time to run into view.
    InvokeRepeating("CheckBounds", 5, 0.5f);
    if (PB_GameController* game = PB_GameController::instance.Get()) ++game->_enemiesOnScreen;
}

void PB_Enemy::LateUpdate() {
    if (!PB_GameController::InMode("Game")) {
        engine::Vec3 s = transform().localScale();
        // This runs every frame after a game; a plain negation would flip the enemy back and
        // forth.
        transform().SetLocalScale({-std::fabs(s.x), s.y, s.z});
        _speed = kRunOffSpeed;
    } else {
        // With GameSpeed() at 1.5 the enemy runs at -3 units per second.
        _speed = _stunned ? 0 : -2 * PB_GameController::GameSpeed();
    }
}

void PB_Enemy::FixedUpdate() {
    if (_alive && _rb) _rb->SetVelocity({_speed, 0});
}

void PB_Enemy::Damage(std::string_view type) {
    if (PB_GameController* game = PB_GameController::instance.Get()) game->AddPoint(_killPoint);
    for (auto* box : sceneObject().GetComponentsInChildren<engine::Collider2D>()) box->SetEnabled(false);
    // From here FixedUpdate leaves the velocity to physics, and DestroyEnemy no longer charges
    // _alivePoint.
    _alive = false;
    if (_rb) _rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    for (auto* renderer : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->sortingOrder += kTumbleOrder;
    if (!_rb) return;
    if (type == "Jump" || type == "Dive") {
        if (_anim) _anim->Play("Hit");
        _rb->SetVelocity({float(engine::Random::Range(1, 3)), float(engine::Random::Range(2, 10))});
    } else if (type == "Slash") {
        if (_anim) _anim->Play("Hit2");
        _rb->SetVelocity({float(engine::Random::Range(3, 5)), float(engine::Random::Range(1, 3))});
    }
    _rb->SetAngularVelocity(float(engine::Random::Range(-250, 251)));
}

void PB_Enemy::Stun() {
    _type = "Regular";
    // LateUpdate recomputes _speed each frame, so during a game this flag is what keeps the enemy
    // standing.
    _stunned = true;
    _speed = 0;
    if (_anim) _anim->Play("Stunned");
}

void PB_Enemy::CheckBounds() {
    engine::Vec3 p = transform().position();
    if (p.y < kBottom || std::fabs(p.x) > kSide) DestroyEnemy();
}

void PB_Enemy::DestroyEnemy() {
    // A second call would charge the penalty and lower the count twice.
    if (gone_) return;
    gone_ = true;
    PB_GameController* game = PB_GameController::instance.Get();
    if (_alive && game) game->AddPoint(_alivePoint);
    if (game) --game->_enemiesOnScreen;
    engine::Destroy(&sceneObject());
}

const engine::MethodTable* PB_Enemy::Methods() const {
    static const engine::MethodTable table{{
        {"Damage", &PB_Enemy::Damage},
        {"CheckBounds", &PB_Enemy::CheckBounds},
        {"DestroyEnemy", &PB_Enemy::DestroyEnemy},
    }};
    return &table;
}

}  // namespace games::pixelbounce
