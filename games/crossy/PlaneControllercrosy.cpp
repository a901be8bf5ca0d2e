/*
 * Runs a path tile from its first sight to its removal. Start begins the swing for tiles marked
 * isMove, and CRSwing repeats it until stopMoving is set; Update records visibility and destroys
 * the tile past the left edge. TemplateBounds measures a prefab for the manager and the runner.
 */
#include "games/crossy/PlaneControllercrosy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace games::crossy {

using namespace engine;

void PlaneControllercrosy::Start() {
    if (isMove) StartRoutine(CRSwing());
}

void PlaneControllercrosy::Update() {
    // The slab is drawn by a child: its visibility flag is the camera's verdict.
    if (!isVisible)
        if (auto* r = sceneObject().GetComponentInChildren<Renderer>(); r && r->isVisible()) isVisible = true;
    if (isDestroying) return;
    if (Camera* camera = Camera::main(); camera && camera->WorldToScreenPoint(transform().position()).x < kLeftScreenEdge) {
        isDestroying = true;
        Destroy(&sceneObject());
    }
}

Routine PlaneControllercrosy::CRSwing() {
    while (!stopMoving) {
        bool top = movingByXAxis ? isTheTopXAxis : isTheTopZAxis;
        Vec3 axis = movingByXAxis ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        Vec3 from = transform().position();
        // With movingAmplitude 4 and the top flag set, a tile at x = 4 goes to -4; the flag then
        // flips and the next swing returns.
        Vec3 to = from + axis * (2.0f * float(movingAmplitude) * (top ? -1.0f : 1.0f));
        float elapsed = 0;
        while (elapsed < planeMovingSpeed) {
            // Checked before moving, so a tile snapped into line by a tap is not moved again.
            if (stopMoving) co_return;
            elapsed += Time::DeltaTime();
            transform().SetPosition(Lerp(from, to, elapsed / planeMovingSpeed));
            co_await NextFrame();
        }
        if (movingByXAxis) isTheTopXAxis = !isTheTopXAxis;
        else isTheTopZAxis = !isTheTopZAxis;
    }
}

Bounds TemplateBounds(const Prefab& prefab) {
    if (!prefab) return {};
    SceneObject* probe = Instantiate(prefab, Vec3(0), IdentityRotation);
    if (!probe) return {};
    auto* r = probe->GetComponentInChildren<Renderer>();
    Bounds b = r ? r->bounds() : Bounds{};
    DestroyNow(probe);
    return b;
}

}  // namespace games::crossy
