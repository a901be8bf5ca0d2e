/*
 * Per-frame behaviours that place things relative to the hero or switch objects off after a while.
 * Switching off is how an object returns to the pool: poolManager::Fetch hands out inactive
 * clones, so nothing here destroys anything. The sweeper and the weapon models ask
 * GameManger::HeroObject for the hero at each physics step and do nothing while it is null,
 * whereas the camera looks it up once by tag and keeps the reference.
 */
#include "games/herorunner/Helpers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/render/Renderer.h"
#include "games/herorunner/GameManger.h"

namespace games::herorunner {

using namespace engine;

// The camera's place in the scene sets the view: with the camera at (0.5, 7.5, -14) and the hero
// at (0, 0, -7.5), offset is (-0.5, -7.5, 6.5), which LateUpdate subtracts again.
Routine camerafollow::FindHero() {
    co_await WaitForSeconds(findDelay);
    player = SceneObject::FindWithTag("hero");
    if (!player) co_return;
    offset = player->transform().position() - transform().position();
    canStart = true;
}

void camerafollow::LateUpdate() {
    if (!canStart || !player) return;
    Vec3 at = transform().position();
    // At 60 frames a second this closes 5/60, about 8%, of the gap per frame; the clamp keeps a
    // frame longer than 0.2 s from overshooting.
    transform().SetPosition(Lerp(at, player->transform().position() - offset, Mathf::Clamp01(follow * Time::DeltaTime())));
}

void rotateItem::FixedUpdate() { transform().Rotate({0, 0, 1}, speed * Time::DeltaTime()); }

void deActive::Update() {
    tmp += Time::UnscaledDeltaTime();
    if (tmp > life) {
        tmp = 0;
        sceneObject().SetActive(false);
    }
}

void poolObjectDie::Update() {
    age_ += Time::DeltaTime();
    if (age_ > life) {
        age_ = 0;
        sceneObject().SetActive(false);
    }
}

void deActiveAll::FixedUpdate() {
    SceneObject* hero = GameManger::HeroObject();
    if (!hero || !hero->activeInHierarchy()) return;
    Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y, hero->transform().position().z - behind});
}

void deActiveAll::OnTriggerEnter(Collider& other) {
    for (const char* keep : {"floor", "no", "lco", "rco", "hero"})
        if (other.CompareTag(keep)) return;
    other.sceneObject().SetActive(false);
}

void deActiveAll::OnCollisionEnter(const Collision& collision) {
    SceneObject* other = &collision.sceneObject();
    if (other && (other->CompareTag("co") || other->CompareTag("enemy") || other->CompareTag("die")))
        other->SetActive(false);
}

void attachWeapon::FixedUpdate() {
    SceneObject* hero = GameManger::HeroObject();
    if (!hero) return;
    // rightHand wins over midHand, so the middle place needs rightHand set to false.
    Vec3 offset = rightHand ? Vec3(0.7f, 0, 0.4f) : midHand ? Vec3(0, 2, 0) : Vec3(-1, 0, 0.1f);
    transform().SetPosition(hero->transform().position() + offset);
}

void BGM::Awake() {
    instance = this;
    if (engine::SceneObject* music = engine::SceneObject::Find("BGM")) audioComp = music->GetComponent<engine::AudioSource>();
}

void OnstartDecative::Start() { sceneObject().SetActive(false); }

void MaterialQueue::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const auto& materials = renderer->sharedMaterials();
    if (!materials.empty() && materials[0]) materials[0]->SetRenderQueue(queue);
    // Starts at 0, so queues[0] replaces the value just set from queue.
    for (size_t k = 0; k < queues.size() && k < materials.size(); ++k)
        if (materials[k]) materials[k]->SetRenderQueue(queues[k]);
}

}  // namespace games::herorunner
