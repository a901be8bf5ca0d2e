/*
 * Looks up the bounce sound once at start, then plays it on each collision if it was found.
 */
#include "games/dunk/ball.h"

#include "engine/core/SceneObject.h"

namespace games::dunk {

void ball::Start() {
    if (auto* o = engine::SceneObject::Find("soundManager2")) sound = o->GetComponent<engine::AudioSource>();
}

void ball::OnCollisionEnter2D(const engine::Collision2D&) {
    if (sound) sound->Play();
}

}  // namespace games::dunk
