/*
 * Turns a trigger contact into a player hit, reported at this object's position, not the other
 * collider's.
 */
#include "games/rim/CollisionDetection.h"

#include "engine/core/SceneObject.h"
#include "games/rim/PlayerRim.h"

namespace games::rim {

void CollisionDetection::OnTriggerEnter2D(engine::Collider2D&) {
    if (auto* player = engine::FindObjectOfType<PlayerRim>()) player->OnHit(transform().position());
}

}  // namespace games::rim
