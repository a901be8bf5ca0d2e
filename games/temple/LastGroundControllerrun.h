#pragma once
// On every corner tile: lights the tile up when the runner turns on it, and shows the
// plain tile again whenever it comes back into view (a recycled corner).
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace games::temple {

class LastGroundControllerrun final : public engine::Component {
public:
    // Set in the scene.
    engine::MeshRef highLightMesh;
    // The tile's renderer and its own mesh, taken when the tile is made.
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::MeshRef originalMesh;

    void Awake() override;
    void OnBecameVisible() override;
    void Change();
};

}  // namespace games::temple
