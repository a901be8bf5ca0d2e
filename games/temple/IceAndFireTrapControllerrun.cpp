/*
 * Steps through the mesh list in an endless routine started on each enable, so the cycle resumes
 * whenever the pooled trap is reused.
 */
#include "games/temple/IceAndFireTrapControllerrun.h"

#include "engine/render/Renderer.h"

namespace games::temple {

using namespace engine;

void IceAndFireTrapControllerrun::OnEnable() { StartRoutine(Animate()); }

Routine IceAndFireTrapControllerrun::Animate() {
    for (;;) {
        co_await WaitForSeconds(0.2f);
        auto* filter = meshFilter.Get();
        if (!filter || listMesh.empty()) continue;
        // From -1 the first step shows mesh 0.
        if (++meshCount >= int(listMesh.size())) meshCount = 0;
        filter->SetMesh(listMesh[size_t(meshCount)]);
    }
}

}  // namespace games::temple
