/*
 * Contact with the runner pays one coin and hands the coin's height from one owner to another:
 * Update bobs it until then, CRRiseAndGo lifts it and destroys it afterwards.
 */
#include "games/crossy/GoldControllercrosy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/crossy/Framework.h"

namespace games::crossy {

using namespace engine;

void GoldControllercrosy::Start() { rest_ = transform().position().y; }

void GoldControllercrosy::Update() {
    transform().Rotate(Vec3(0, 5, 0), Space::World);
    if (stopBounce) return;
    // Up one unit in half a second and down again, evenly.
    bob_ += Time::DeltaTime();
    Vec3 p = transform().position();
    transform().SetPosition({p.x, rest_ + Mathf::PingPong(bob_ * 2, 1), p.z});
}

void GoldControllercrosy::OnTriggerEnter(Collider& other) {
    // taken_ keeps a second contact during the one-second rise from paying again.
    if (taken_ || !other.sceneObject().CompareTag("Player")) return;
    taken_ = true;
    PlaySound(&SoundManagercrosy::coin);
    if (auto* coins = CoinManagercrosy::Instance.Get()) coins->AddCoins(1);
    // Update writes the height every frame while bobbing, so it has to stop before the rise takes
    // over; the spin goes on.
    stopBounce = true;
    StartRoutine(CRRiseAndGo());
}

Routine GoldControllercrosy::CRRiseAndGo() {
    // Fifteen units up over a second, then gone.
    const float from = transform().position().y;
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::DeltaTime();
        Vec3 p = transform().position();
        transform().SetPosition({p.x, Mathf::Lerp(from, from + 15, elapsed), p.z});
        co_await NextFrame();
    }
    Destroy(&sceneObject());
}

}  // namespace games::crossy
