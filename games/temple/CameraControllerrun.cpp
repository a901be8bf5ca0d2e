/*
 * Follows the runner in two separate ways: Update smooths x and z every frame, while the Move
 * routine handles height and the rock band together. Update first waits for the runner to reach
 * the starting region and records the offset at that moment as originalDistance. Later corrections
 * are measured against that offset, and both ways stop when the runner dies.
 */
#include "games/temple/CameraControllerrun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/temple/PlayerControllerrun.h"

namespace games::temple {

using namespace engine;

void CameraControllerrun::SetBand(float top, float bottom) {
    if (!rockMaterial) return;
    rockMaterial->SetFloat("_StartY", top);
    rockMaterial->SetFloat("_EndY", bottom);
}

void CameraControllerrun::Start() {
    SetBand(originalTopY, originalBottomY);
    stop = true;
}

// The shared material outlives the scene: the next run starts from the same band.
void CameraControllerrun::OnDestroy() { SetBand(originalTopY, originalBottomY); }

void CameraControllerrun::Update() {
    auto* player = playerControl.Get();
    if (!player) return;
    if (!stopCheck) {
        auto* camera = GetComponent<Camera>();
        Vec3 view = camera ? camera->WorldToViewportPoint(player->transform().position()) : Vec3(0);
        // Viewport coordinates: a runner at (0.5, 0.6) starts the following, one at (0.4, 0.6)
        // does not. stopCheck makes this happen once.
        if (camera && view.y <= 0.6f && view.x >= 0.5f) {
            originalDistance = transform().position() - player->transform().position();
            stop = false;
            stopCheck = true;
        }
    }
    if (stop || player->isDead) return;
    float dt = Time::DeltaTime();
    Vec3 c = transform().position() - player->transform().position();
    Vec3 target = transform().position();
    float step = player->movingSpeed * followSpeedFactor * dt;
    // The target only moves towards +x and +z, when the runner has pulled ahead. With a recorded
    // offset of -4 and a current one of -5, x gains one step; at -3 it gains none and the camera
    // waits.
    if (c.x < originalDistance.x) target.x += step;
    if (c.z < originalDistance.z) target.z += step;
    Vec3 p = transform().position();
    p.x = Mathf::SmoothDamp(p.x, target.x, velocity.x, smoothTime, dt);
    // target.y is the current height, so this leaves y alone; only Move changes it.
    p.y = Mathf::SmoothDamp(p.y, target.y, velocity.y, smoothTime, dt);
    p.z = Mathf::SmoothDamp(p.z, target.z, velocity.z, smoothTime, dt);
    transform().SetPosition(p);
    // The runner went down a stair.
    if (c.y > originalDistance.y) MoveDown(c);
}

void CameraControllerrun::MoveDown(Vec3 currentDistance) {
    // The offset stays too large during a descent, so without this guard each frame would start
    // another one.
    if (isMoving) return;
    StartRoutine(Move(currentDistance.y - originalDistance.y, goDownSmoothTime));
}

Routine CameraControllerrun::Move(float factor, float time) {
    isMoving = true;
    float startY = transform().position().y, endY = startY - factor;
    // Read from the material, not the original values, because earlier stairs have already lowered
    // the band.
    float top = rockMaterial ? rockMaterial->GetFloat("_StartY") : originalTopY;
    float bottom = rockMaterial ? rockMaterial->GetFloat("_EndY") : originalBottomY;
    float t = 0;
    for (;;) {
        auto* player = playerControl.Get();
        if (t >= time || !player || player->isDead) break;
        t += Time::DeltaTime();
        // The clamp makes the last step land exactly on endY even when t overshoots time, as with
        // 0.51 of 0.5 seconds.
        float u = Mathf::Clamp01(t / time);
        // Read afresh on each pass, because Update moves x and z between frames.
        Vec3 p = transform().position();
        p.y = startY + (endY - startY) * u;
        transform().SetPosition(p);
        // A drop of 2 takes a band of -5 to -14 down to -7 to -16, in step with the camera.
        SetBand(top - u * factor, bottom - u * factor);
        co_await NextFrame();
    }
    isMoving = false;
}

}  // namespace games::temple
