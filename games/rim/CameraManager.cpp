/*
 * Drives the Rim camera: it copies the target's position after the frame's updates and animates
 * the orthographic size for the zoom and the pulse. Both animations end at orthoSize and count as
 * tweens on the camera.
 */
#include "games/rim/CameraManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/CameraTweens.h"
#include "games/rim/GameManagerRim.h"

namespace games::rim {

using engine::CameraTweens::OrthoSize;

void CameraManager::Awake() {
    cam = GetComponent<engine::Camera>();
    gameManager = engine::FindObjectOfType<GameManagerRim>();
    if (cam && gameManager) cam->backgroundColor = gameManager->backgroundColor;
}

void CameraManager::Start() { following_ = true; }

void CameraManager::LateUpdate() {
    if (!following_ || !toFollow) return;
    engine::Vec3 at = toFollow->transform().position();
    engine::Vec3 p = transform().position();
    // Keeps the camera's own z, so it stays at its distance from the flat scene.
    transform().SetPosition({at.x, at.y, p.z});
}

void CameraManager::DOZoom(std::function<void()> done) {
    if (!cam) return;
    OrthoSize(*cam, orthoSize, kZoomSeconds).SetEase(engine::Ease::OutBack).OnComplete(std::move(done));
}

void CameraManager::DOShake() {
    // Skipping while a tween runs keeps pulses from stacking and from cutting into the opening
    // zoom.
    if (!cam || !gameManager || !gameManager->activateCameraShake || IsTweening()) return;
    engine::Ref<engine::Camera> camera = cam;
    float size = orthoSize;
    // With orthoSize 2.3 the view goes to 2.369, then 2.231, then back to 2.3, in 0.08 seconds.
    engine::Sequence::Create()
        .Append(OrthoSize(*cam, size * 1.03f, 0.02f).SetEase(engine::Ease::Linear))
        .Append(OrthoSize(*cam, size * 0.97f, 0.04f).SetEase(engine::Ease::Linear))
        .Append(OrthoSize(*cam, size, 0.02f).SetEase(engine::Ease::Linear))
        .AppendCallback([camera, size] {
            if (camera) camera->orthographicSize = size;
        })
        .SetTarget(cam.Get());
}

bool CameraManager::IsTweening() const { return cam && engine::Tween::IsTweening(cam.Get()); }

}  // namespace games::rim
