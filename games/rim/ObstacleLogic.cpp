/*
 * Places a notch over a few hidden frames, slides it into its lane, then waits for it to leave
 * view and destroys it. The root sits at the centre and carries the angle, while the sprite's
 * local x carries the distance from the centre. Each stage starts the next, so one call to Place
 * runs the whole life.
 */
#include "games/rim/ObstacleLogic.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "games/rim/GameManagerRim.h"
#include "games/rim/PlayerRim.h"

namespace games::rim {

using engine::Ref;
using engine::Vec3;

void ObstacleLogic::Awake() {
    gameManager = engine::FindObjectOfType<GameManagerRim>();
    if (obstacleSprite) obstacleSprite->SetActive(false);
    SetAlpha(0);
}

void ObstacleLogic::SetAlpha(float a) {
    if (!sr) return;
    // Painted in the background colour, the notch looks like a gap cut out of the ring.
    engine::Color c = gameManager ? gameManager->backgroundColor : sr->color;
    c.a = a;
    sr->color = c;
}

void ObstacleLogic::Place(float rot, bool isDown) { StartRoutine(CRPlace(rot, isDown)); }

engine::Routine ObstacleLogic::CRPlace(float rot, bool isDown) {
    if (!sr || !gameManager || !gameManager->player) co_return;
    engine::Transform& sprite = sr->transform();
    float height = sr->sprite ? sr->sprite->WorldSize().y : 0;
    decal = height * sprite.localScale().y / 1.5f;
    float lastX = -1000000;
    for (int frame = 0;; ++frame) {
        // lastX holds the x from before the previous placement. Normally frame 0 moves the sprite,
        // frame 1 sets it again, and frame 2 reads the same x and leaves.
        bool still = std::fabs(sprite.localPosition().x - lastX) <= kStillTolerance;
        if (still || frame >= kMaxPlacementFrames) break;
        lastX = sprite.localPosition().x;
        Vec3 home = gameManager->player->defaultPosition;
        sprite.SetLocalPosition({home.x + (isDown ? -decal : decal), home.y, home.z});
        Vec3 world = sprite.position();
        sprite.SetPosition({world.x, world.y, 2});
        // The wedge's tip points along +y, so these turns aim it at the ring's middle line from
        // either lane.
        sprite.SetLocalEulerAngles({0, 0, isDown ? -90.0f : 90.0f});
        transform().SetPosition({0, 0, 0});
        transform().SetEulerAngles({0, 0, rot});
        SetAlpha(0);
        co_await engine::NextFrame{};
    }
    // Pop in: slide out from the ring's edge into the lane.
    if (obstacleSprite) obstacleSprite->SetActive(true);
    SetAlpha(1);
    float x = sprite.localPosition().x;
    // For an inner notch with home.x = 2 and decal = 0.1, x is 1.9: it starts at 1.7 and slides
    // outward to 1.9.
    sprite.SetLocalPosition(sprite.localPosition() + Vec3(isDown ? -kSlideDistance : kSlideDistance, 0, 0));
    popped_ = true;
    engine::Tween::LocalMoveX(sprite, x, kSlideSeconds).OnComplete([self = Ref<ObstacleLogic>(this)] {
        if (self) self->StartRoutine(self->CRWatchVisibility());
    });
}

engine::Routine ObstacleLogic::CRWatchVisibility() {
    while (sr && sr->isVisible()) co_await engine::NextFrame{};
    // Coming back into view during this wait does not cancel the removal.
    co_await engine::WaitForSeconds(kLingerSeconds);
    engine::Destroy(&sceneObject());
}

}  // namespace games::rim
