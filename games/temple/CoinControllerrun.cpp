/*
 * Turns the coin every frame from the moment it is enabled, and on the runner's touch starts a
 * second routine that lifts it and then switches it off. The collider's enabled flag links the two
 * stages: OnEnable sets it, so a coin reused from the pool can be taken again, and the first touch
 * clears it.
 */
#include "games/temple/CoinControllerrun.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/temple/Framework.h"

namespace games::temple {

using namespace engine;

void CoinControllerrun::OnEnable() {
    if (!meshCollider) meshCollider = GetComponent<Collider>();
    if (auto* c = meshCollider.Get()) c->SetEnabled(true);
    speed = Random::Range(4.0f, 7.0f);
    StartRoutine(Spin());
}

void CoinControllerrun::OnTriggerEnter(Collider& other) {
    auto* trigger = meshCollider.Get();
    // Taken once, however many of the runner's colliders reach it.
    if (!other.CompareTag("Player") || !trigger || !trigger->enabled()) return;
    if (auto* sound = SoundManagerrun::Instance.Get()) sound->PlaySound(sound->coin);
    trigger->SetEnabled(false);
    if (auto* coins = CoinManagerrun::Instance.Get()) coins->AddCoins(1);
    StartRoutine(Rise());
}

Routine CoinControllerrun::Spin() {
    for (;;) {
        transform().Rotate(Vectors::Up, speed, Space::Self);
        co_await NextFrame();
    }
}

Routine CoinControllerrun::Rise() {
    Vec3 start = transform().position();
    float t = 0;
    while (t < 1) {
        t += Time::DeltaTime();
        Vec3 p = transform().position();
        // The height comes from the start and the clamped time, so a last frame at t = 1.02 still
        // ends exactly 10 up.
        p.y = start.y + 10 * Mathf::Clamp01(t);
        transform().SetPosition(p);
        co_await NextFrame();
    }
    // Being inactive is what GetObject looks for in a free member.
    sceneObject().SetActive(false);
    transform().SetRotation(IdentityRotation);
    transform().SetPosition(Vec3(0));
}

}  // namespace games::temple
