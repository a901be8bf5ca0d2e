/*
 * Resolves the ball, its light, the manager and the sound by name at start, then turns the first
 * trigger entry into a loss.
 */
#include "games/dunk/destructor.h"

#include "engine/core/SceneObject.h"
#include "games/dunk/gameManagerdunk.h"

namespace games::dunk {

void destructor::Start() {
    if (auto* o = engine::SceneObject::Find("soundManager3")) sound = o->GetComponent<engine::AudioSource>();
    ball = engine::SceneObject::Find("ball");
    light = engine::SceneObject::Find("lightball");
    if (auto* o = engine::SceneObject::Find("obstacleManager")) manager = o->GetComponent<gameManagerdunk>();
}

void destructor::OnTriggerEnter2D(engine::Collider2D&) {
    // The ball's active flag doubles as the loss flag; the manager's revive reactivates the ball
    // and so arms this again.
    if (!ball || !ball->activeSelf()) return;
    ball->SetActive(false);
    if (light) light->SetActive(false);
    if (manager) manager->loseMenus();
    if (sound) sound->Play();
}

}  // namespace games::dunk
