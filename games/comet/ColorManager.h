#pragma once
// The colour scheme of a run: one colour of listColor drawn at start for the fog, and
// each marked material coloured as the fog, its own default or another drawn colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace games::comet {

enum class ColorMode { BaseOnFog = 0, UseDefault = 1, Random = 2 };

struct ObjectColorData {
    engine::MaterialRef material;
    engine::Color defaultColor = engine::Colors::White;
    ColorMode colorMode = ColorMode::BaseOnFog;
};

class ColorManager final : public engine::Component {
public:
    static inline engine::Ref<ColorManager> Instance;

    // Set in the scene.
    std::vector<engine::Color> listColor;
    std::vector<ObjectColorData> ColorDataList;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
};

}  // namespace games::comet
