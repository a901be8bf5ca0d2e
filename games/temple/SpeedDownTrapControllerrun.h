#pragma once
// A speed-down trap: its tile flickers through a list of meshes, from the first one
// each time it is placed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace games::temple {

class SpeedDownTrapControllerrun final : public engine::Component {
public:
    // Set in the scene: the frames, shown 0.05 s each.
    std::vector<engine::MeshRef> listSPtrapMesh;
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::MeshRef originalMesh;
    // The frame shown last; -1 before the first.
    int objectCount = -1;

    void Awake() override;
    void OnEnable() override;
    void PickAMesh();

private:
    engine::Routine Animate();
};

}  // namespace games::temple
