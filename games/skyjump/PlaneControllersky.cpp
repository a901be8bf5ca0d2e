#include "games/skyjump/PlaneControllersky.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/GoldControllersky.h"
#include "games/skyjump/PlayerControllersky.h"

namespace games::skyjump {

using namespace engine;

void PlaneControllersky::Start() {
    if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    if (SceneObject* m = SceneObject::FindWithTag("GameManager")) gameManager = m->GetComponent<GameManagersky>();
    if (SceneObject* p = SceneObject::FindWithTag("Player")) player = p->GetComponent<PlayerControllersky>();
    GetStarted();
}

void PlaneControllersky::GetStarted() {
    stopMoving = false;
    // A dip cut short when the plane was retired ended with its routine.
    isBounce = false;
    auto* manager = gameManager ? gameManager.Get() : GameManagersky::Live();
    if (!manager || !manager->gold) return;
    // A plane keeps the gold it got in an earlier use.
    if (sceneObject().GetComponentInChildren<GoldControllersky>(true)) return;
    if (Random::Value() > manager->goldFrequency) return;
    Vec3 above = transform().position() + Vec3(0, 1.5f, 0);
    if (GoldControllersky* gold = GameManagersky::TakeFreeGold()) {
        Transform& t = gold->transform();
        t.SetParent(&transform(), false);
        t.SetPosition(above);
        t.SetRotation(IdentityRotation);
        gold->sceneObject().SetActive(true);
    } else {
        Instantiate(manager->gold, above, IdentityRotation, &transform());
    }
}

void PlaneControllersky::Update() {
    auto* manager = gameManager.Get();
    bool frozen = manager && manager->freezeAllMovement;
    if (!stopMoving && !frozen) transform().Translate(dir * (speed * Time::DeltaTime()), Space::World);
    if (LeftPlayArea()) BecomeFreePlane();
}

bool PlaneControllersky::LeftPlayArea() const {
    auto* manager = gameManager.Get();
    if (!manager) return false;
    Vec3 p = transform().position();
    return p.x > manager->leftSpawnerX + 1 || p.x < manager->rightSpawnerX - 1 || p.z <= float(manager->disappearZ) + 2;
}

void PlaneControllersky::OnBecameInvisible() {
    auto* manager = gameManager.Get();
    Vec3 p = transform().position();
    // Gone out on its far side (it has crossed the middle), or left behind.
    bool crossed = dir.x * p.x > 0;
    if (crossed || (manager && p.z <= float(manager->disappearZ) + 2)) BecomeFreePlane();
}

void PlaneControllersky::BecomeFreePlane() {
    if (!sceneObject().activeSelf()) return;
    auto& free = GameManagersky::freePlanes;
    bool held = std::find(free.begin(), free.end(), Ref<PlaneControllersky>(this)) != free.end();
    // Already listed: it stays listed and alive, so the list never hands out a
    // destroyed plane. Beyond the list's capacity it goes for good.
    if (!held && int(free.size()) >= GameManagersky::maxFreePlanes) Destroy(&sceneObject(), 0.2f);
    else if (!held) free.push_back(this);
    sceneObject().SetActive(false);
}

void PlaneControllersky::OnCollisionEnter(const Collision& collision) {
    if (collision.collider && collision.collider->CompareTag("Player") && !isBounce) StartRoutine(CRBounce());
}

void PlaneControllersky::Bounce() {
    if (!isBounce) StartRoutine(CRBounce());
}

Routine PlaneControllersky::CRBounce() {
    isBounce = true;
    float top = transform().position().y;
    // Down over bounceTime, then back up over as long; x and z go on with the flight.
    for (float sign : {-1.0f, 1.0f}) {
        float t = 0;
        while (t < bounceTime) {
            co_await NextFrame();
            t = std::min(t + Time::DeltaTime(), bounceTime);
            float depth = sign < 0 ? bounceLength * t / bounceTime : bounceLength * (1 - t / bounceTime);
            Vec3 p = transform().position();
            transform().SetPosition({p.x, top - depth, p.z});
        }
    }
    isBounce = false;
    if (auto* p = player.Get()) p->isTouched = false;
}

}  // namespace games::skyjump
