#include "games/comet/SetShaderForPartRoad.h"

#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

void SetShaderForPartRoad::Start() {
    meshRenderer = GetComponent<MeshRenderer>();
    OffShaderX = -20;
}

// After every Update, so the bend starts where the craft is in the picture.
void SetShaderForPartRoad::LateUpdate() {
    auto* road = RoadManager::Instance.Get();
    if (!road) return;
    vector = road->OffsetVector();
    auto* renderer = meshRenderer.Get();
    if (!renderer) return;
    for (const MaterialRef& m : renderer->sharedMaterials())
        if (m) road->Bend(*m);
}

}  // namespace games::comet
