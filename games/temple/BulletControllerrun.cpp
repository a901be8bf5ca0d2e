#include "games/temple/BulletControllerrun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/temple/GameManagerrun.h"

namespace games::temple {

using namespace engine;

void BulletControllerrun::Start() { gameManager = GameManagerrun::Instance; }

void BulletControllerrun::Update() {
    auto* manager = gameManager.Get();
    if (!manager) return;
    transform().Translate(dir * manager->bulletSpeed * Time::DeltaTime(), Space::World);
    Camera* camera = Camera::main();
    if (!camera) return;
    // Well past any edge of the view, or behind the camera: it flies towards the
    // runner, so it usually leaves through the bottom.
    Vec3 v = camera->WorldToViewportPoint(transform().position());
    if (v.z < 0 || v.x < -0.5f || v.x > 1.5f || v.y < -0.5f || v.y >= 1.5f) Reset();
}

void BulletControllerrun::Reset() {
    if (auto* manager = gameManager.Get()) manager->ReturnToPool(sceneObject());
}

}  // namespace games::temple
