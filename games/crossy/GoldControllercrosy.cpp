#include "games/crossy/GoldControllercrosy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "games/crossy/Framework.h"

namespace games::crossy {

using namespace engine;

namespace {
// Moves the object's height from `from` to `to` over `seconds` of game time, unless
// `stop` is set on the way.
Routine Rise(Transform& t, float from, float to, float seconds, const bool* stop) {
    float elapsed = 0;
    while (elapsed < seconds) {
        if (stop && *stop) co_return;
        elapsed += Time::DeltaTime();
        Vec3 p = t.position();
        t.SetPosition({p.x, Mathf::Lerp(from, to, elapsed / seconds), p.z});
        co_await NextFrame();
    }
}
}  // namespace

void GoldControllercrosy::Start() { StartRoutine(CRBounce()); }

void GoldControllercrosy::Update() { transform().Rotate(Vec3(0, 5, 0), Space::World); }

void GoldControllercrosy::OnTriggerEnter(Collider& other) {
    if (taken_ || !other.sceneObject().CompareTag("Player")) return;
    taken_ = true;
    PlaySound(&SoundManagercrosy::coin);
    if (auto* coins = CoinManagercrosy::Instance.Get()) coins->AddCoins(1);
    stopBounce = true;
    StartRoutine(CRRiseAndGo());
}

Routine GoldControllercrosy::CRBounce() {
    const float rest = transform().position().y;
    while (!stopBounce) {
        co_await Rise(transform(), rest, rest + 1, 0.5f, &stopBounce);
        if (stopBounce) break;
        co_await Rise(transform(), rest + 1, rest, 0.5f, &stopBounce);
    }
}

Routine GoldControllercrosy::CRRiseAndGo() {
    float y = transform().position().y;
    co_await Rise(transform(), y, y + 15, 1, nullptr);
    Destroy(&sceneObject());
}

}  // namespace games::crossy
