#pragma once
// A fire or ice trap: its flames or crystals flicker through a list of meshes while it
// lies on the path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
}

namespace games::temple {

class IceAndFireTrapControllerrun final : public engine::Component {
public:
    // Set in the scene: the frames, shown 0.2 s each, and the renderer that shows them.
    std::vector<engine::MeshRef> listMesh;
    engine::Ref<engine::MeshRenderer> meshFilter;
    int meshCount = -1;

    void OnEnable() override;

private:
    engine::Routine Animate();
};

}  // namespace games::temple
