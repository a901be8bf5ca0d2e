#include "games/twist/Templates.h"

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Renderer.h"
#include "games/twist/AdsManager.h"
#include "games/twist/AnimationCube.h"

namespace games::twist {

using namespace engine;

namespace {
// One face of an octagon round the axis at kTubeRadius. Platforms meet end to end:
// a gap would drop the ball where the first platforms run straight on.
constexpr float kCubeDepth = 2;
constexpr Vec3 kCubeSize{3.1f, 0.3f, kCubeDepth};
}  // namespace

Prefab PlatformTemplate(const Shapes& shapes) {
    return Prefab("Platform", [shapes](SceneObject& root) {
        SceneObject* cube = CreateObject("Cube", &root.transform());
        cube->transform().SetLocalPosition({0, -kTubeRadius, 0});
        cube->transform().SetLocalScale(kCubeSize);
        cube->AddComponent<MeshRenderer>(shapes.box, shapes.platform);
        physics3d::AddBox(*cube);
        // Made last: the fly-in takes the cube's resting place when it wakes.
        auto* fly = root.AddComponent<AnimationCube>();
        fly->cube = cube;
        fly->animTime = 2;
    });
}

Prefab AdsManagerTemplate() {
    return Prefab("AdsManager", [](SceneObject& root) { root.AddComponent<AdsManager>(); });
}

}  // namespace games::twist
