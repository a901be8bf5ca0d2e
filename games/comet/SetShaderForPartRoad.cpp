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
    float from = road->BendFromZ();
    auto* renderer = meshRenderer.Get();
    if (!renderer) return;
    // The materials are the template's shared ones: one write bends every user.
    for (const MaterialRef& m : renderer->sharedMaterials()) {
        if (!m) continue;
        if (m->GetVector("_OffSetV") != vector) m->SetVector("_OffSetV", vector);
        if (m->GetFloat("_BendFromZ") != from) m->SetFloat("_BendFromZ", from);
    }
}

}  // namespace games::comet
