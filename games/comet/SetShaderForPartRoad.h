#pragma once
// On every bent mesh (road walls, obstacles, coins): hands the road manager's bend to
// its renderer's materials every frame, so they bend as one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace games::comet {

class SetShaderForPartRoad final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    float OffShaderX = 0, OffShaderY = 0;
    engine::Vec4 vector{0};

    void Start() override;
    void LateUpdate() override;
};

}  // namespace games::comet
