/*
 * Waits until the trap has been moved away from the world origin, then compares the runner's
 * rounded x or z with its own each frame and fires one pooled bullet on a match. Placement has to
 * come first, since Aim reads the yaw and position only once. Each enable starts a new watch,
 * which also ends if the runner is dead or gone.
 */
#include "games/temple/TorusTrapControllerrun.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "games/temple/BulletControllerrun.h"
#include "games/temple/GameManagerrun.h"
#include "games/temple/PlayerControllerrun.h"

namespace games::temple {

using namespace engine;

namespace {
// Halves go to the even neighbour.
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

void TorusTrapControllerrun::Awake() {
    playerControl = FindObjectOfType<PlayerControllerrun>();
    gameManager = FindObjectOfType<GameManagerrun>();
    auto renderers = sceneObject().GetComponentsInChildren<MeshRenderer>(true);
    if (renderers.empty()) return;
    Bounds all = renderers[0]->bounds();
    for (auto* r : renderers) all.Encapsulate(r->bounds());
    size = all.size();
}

void TorusTrapControllerrun::OnEnable() { StartRoutine(WaitUntilPlaced()); }

Routine TorusTrapControllerrun::WaitUntilPlaced() {
    // Still at the origin: still in the pool.
    while (transform().position() == Vec3(0)) co_await WaitForSeconds(0.1f);
    co_await Aim();
}

Routine TorusTrapControllerrun::Aim() {
    float yaw = RoundEven(transform().eulerAngles().y);
    Vec3 p = transform().position();
    checkXPos = yaw == 0;
    // Both sides are rounded, so a trap at x = 6.3 watches 6: a runner at 5.7 sets it off, one at
    // 5.4 does not.
    checkPos = checkXPos ? RoundEven(p.x) : RoundEven(p.z);
    for (;;) {
        auto* player = playerControl.Get();
        if (!player || player->isDead) co_return;
        Vec3 r = player->transform().position();
        if ((checkXPos ? RoundEven(r.x) : RoundEven(r.z)) == checkPos) {
            Fire();
            co_return;
        }
        co_await NextFrame();
    }
}

void TorusTrapControllerrun::Fire() {
    auto* manager = gameManager.Get();
    SceneObject* bullet = manager ? manager->GetBullet() : nullptr;
    if (!bullet) return;
    // Half the measured height is the ring's centre, about 0.57 up.
    bullet->transform().SetPosition(transform().position() + Vec3(0, size.y * 0.5f, 0));
    auto* flight = bullet->GetComponent<BulletControllerrun>();
    // Yaw and direction must agree, so the bullet's front faces its flight: -180 turns +z to back,
    // -90 to left.
    if (checkXPos) {
        bullet->transform().SetEulerAngles({0, -180, 0});
        if (flight) flight->dir = Vectors::Back;
    } else {
        bullet->transform().SetEulerAngles({0, -90, 0});
        if (flight) flight->dir = Vectors::Left;
    }
}

}  // namespace games::temple
