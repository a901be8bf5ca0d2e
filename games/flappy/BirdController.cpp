/*
 * Moves one bird per frame according to the game state: steady flight right, a knock-back towards
 * (x, y), or flying off after a lost game. OnTriggerEnter2D sets the knock-back target and
 * hitPipe; Update clears hitPipe on arrival. A shutting pipe ends the bird through Damage, which
 * it reaches by name.
 */
#include "games/flappy/BirdController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "games/flappy/BoneManager.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/GlobalValue.h"
#include "games/flappy/SoundManagerfly.h"

namespace games::flappy {

using GameState = GameManagerfly::GameState;

void BirdController::Start() {
    anim = GetComponent<engine::Animator>();
    body_ = GetComponent<engine::Rigidbody2D>();
    speed = engine::Random::Range(minSpeed, maxSpeed);
}

void BirdController::Update() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    // 1 at 60 frames per second, 2 at 30, 0 while time is stopped.
    float frames = engine::Time::DeltaTime() * kReferenceFps;
    if (GameManagerfly::CurrentState() == GameState::Fail) {
        if (anim) anim->SetTrigger("Escape");
        if (body_) body_->SetIsKinematic(true);
        t.SetPosition(engine::MoveTowards(p, engine::Vec3(10, 3, p.z), kEscapeStep * frames));
    } else if (!hitPipe) {
        t.SetPosition(p + engine::Vec3(speed * engine::Time::DeltaTime(), 0, 0));
    } else {
        engine::Vec3 next = engine::MoveTowards(p, engine::Vec3(x, y, p.z), kKnockBackStep * frames);
        t.SetPosition(next);
        // Testing x is enough: the target is at least 1.5 away in x and 1 in y, so y is then
        // within about 0.13.
        if (std::fabs(next.x - x) < 0.2f) hitPipe = false;
    }
}

void BirdController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (GameManagerfly::CurrentState() != GameState::Playing) return;
    if (other.CompareTag("PipeSide")) {
        SoundManagerfly::PlaySfx(hitSound, 0.5f);
        engine::Vec3 p = transform().position();
        x = p.x - engine::Random::Range(1.5f, 3.5f);
        // One unit nearer the gaps per hit: from y = 4.2 a bird goes to 3.2, 2.2, then 1.2, inside
        // the gap's 1.3.
        y = p.y >= 0 ? p.y - 1 : p.y + 1;
        hitPipe = true;
    } else if (other.CompareTag("Escape")) {
        if (GameManagerfly* manager = GameManagerfly::instance.Get()) manager->Fail();
    }
}

void BirdController::Damage() {
    // Two boxes (or two colliders) may report the same bird in one step; it dies once.
    if (dead_) return;
    dead_ = true;
    GameManagerfly::SetScore(GameManagerfly::Score() + 1);
    SoundManagerfly::PlaySfx(deadSound);
    if (GlobalValue::Get().isBlood && deadFX) engine::Instantiate(deadFX, transform().position());
    if (BoneManager* bones = BoneManager::instance.Get()) bones->SpawnBone();
    engine::Destroy(&sceneObject());
}

const engine::MethodTable* BirdController::Methods() const {
    // The key must match the string PipeController sends.
    static const engine::MethodTable table{{{"Damage", &BirdController::Damage}}};
    return &table;
}

}  // namespace games::flappy
