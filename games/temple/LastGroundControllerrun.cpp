/*
 * Swaps one renderer's mesh between the tile's own, remembered in Awake, and the highlighted one
 * set by Change; a missing renderer or mesh leaves the tile as it is.
 */
#include "games/temple/LastGroundControllerrun.h"

#include "engine/render/Renderer.h"

namespace games::temple {

using namespace engine;

void LastGroundControllerrun::Awake() {
    meshFilter = GetComponentInChildren<MeshRenderer>(true);
    if (auto* filter = meshFilter.Get()) originalMesh = filter->mesh();
}

void LastGroundControllerrun::OnBecameVisible() {
    if (auto* filter = meshFilter.Get(); filter && originalMesh) filter->SetMesh(originalMesh);
}

void LastGroundControllerrun::Change() {
    if (auto* filter = meshFilter.Get(); filter && highLightMesh) filter->SetMesh(highLightMesh);
}

}  // namespace games::temple
