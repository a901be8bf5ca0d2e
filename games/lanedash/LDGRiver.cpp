/*
 * Decides each frame whether a landed player on this lane rides or drowns. It works in LateUpdate,
 * after the Updates that move the logs and the player, so it compares their positions for the same
 * frame. Logs come from the LDGLane on the same object.
 */
#include "games/lanedash/LDGRiver.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/lanedash/LDGLane.h"
#include "games/lanedash/LDGPlayer.h"

namespace games::lanedash {

using namespace engine;

SceneObject* LDGRiver::Player() {
    if (!foundPlayer_) {
        player_ = Ref<SceneObject>(SceneObject::FindWithTag("Player"));
        foundPlayer_ = bool(player_);
    }
    // The cached player may have been destroyed or switched off since it was found, so this is
    // tested on each call.
    SceneObject* player = player_.Get();
    return player && player->IsAlive() && player->activeInHierarchy() ? player : nullptr;
}

void LDGRiver::LateUpdate() {
    SceneObject* playerObject = Player();
    LDGPlayer* player = playerObject ? playerObject->GetComponent<LDGPlayer>() : nullptr;
    // Mid-hop the player is in the air: only a landing counts.
    if (!player || player->isDead || player->isMoving) return;
    Vec3 at = player->transform().position();
    if (std::fabs(at.x - transform().position().x) > laneHalfWidth) return;

    auto* lane = GetComponent<LDGLane>();
    bool onLog = false;
    if (lane)
        for (const Ref<SceneObject>& log : lane->movingObjectsList)
            if (log && std::fabs(log->transform().position().z - at.z) <= logHalfLength) onLog = true;
    if (!onLog) {
        player->Die(LDGPlayer::kDrowned);
        return;
    }
    // The lane cannot be null here, since onLog is set only from its list. At velocity -1.5 and a
    // 0.02 s frame, z changes by -0.03, keeping pace with the log.
    at.z += lane->Velocity() * Time::DeltaTime();
    player->transform().SetPosition(at);
    // Carried, it stays where it is carried to.
    player->previousPosition = player->targetPosition = at;
    if (std::fabs(at.z) > bankDistance) player->Die(LDGPlayer::kDrowned);
}

}  // namespace games::lanedash
