/*
 * Cycles a trap tile through its list of meshes, one step every 0.05 s, and goes back to the mesh
 * found at Awake each time the trap is enabled.
 */
#include "games/temple/SpeedDownTrapControllerrun.h"

#include "engine/render/Renderer.h"

namespace games::temple {

using namespace engine;

void SpeedDownTrapControllerrun::Awake() {
    meshFilter = GetComponentInChildren<MeshRenderer>(true);
    if (auto* filter = meshFilter.Get()) originalMesh = filter->mesh();
}

void SpeedDownTrapControllerrun::OnEnable() {
    if (auto* filter = meshFilter.Get(); filter && originalMesh) filter->SetMesh(originalMesh);
    // A reused trap starts its frames again from the first.
    objectCount = -1;
    StartRoutine(Animate());
}

void SpeedDownTrapControllerrun::PickAMesh() {
    if (listSPtrapMesh.empty()) return;
    // The count starts at -1, so the first call shows frame 0; with six frames, 6 wraps to 0.
    if (++objectCount >= int(listSPtrapMesh.size())) objectCount = 0;
    if (auto* filter = meshFilter.Get()) filter->SetMesh(listSPtrapMesh[size_t(objectCount)]);
}

Routine SpeedDownTrapControllerrun::Animate() {
    for (;;) {
        co_await WaitForSeconds(0.05f);
        PickAMesh();
    }
}

}  // namespace games::temple
