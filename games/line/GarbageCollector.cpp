/*
 * Sends an obstacle back to the pool once it leaves this trigger.
 */
#include "games/line/GarbageCollector.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "games/line/BallScript.h"
#include "games/line/ObjectPool.h"

namespace games::line {

void GarbageCollector::OnTriggerExit2D(engine::Collider2D& other) {
    engine::SceneObject* block = &other.sceneObject();
    if (!block->CompareTag(kBlockTag)) return;
    // A tagged parent means the collider is a part, so the parent is pooled instead; several parts
    // leaving may pool it repeatedly, which PoolObject tolerates.
    if (engine::Transform* parent = block->transform().parent(); parent && parent->sceneObject().CompareTag(kBlockTag))
        block = &parent->sceneObject();
    if (ObjectPool* pool = ObjectPool::Instance.Get()) pool->PoolObject(block);
}

}  // namespace games::line
