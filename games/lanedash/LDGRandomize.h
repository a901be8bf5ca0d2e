#pragma once
// Variety for scene content, decided once when the object starts: LDGRandomizeColor
// paints its renderers one colour picked from a list; LDGRandomizeTransform also turns
// and sizes its object at random within ranges.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace games::lanedash {

class LDGRandomizeColor final : public engine::Component {
public:
    // Set in the scene. No renderers listed: every renderer on the object and under it.
    std::vector<engine::Color> colorList;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void Start() override;
};

class LDGRandomizeTransform final : public engine::Component {
public:
    // Set in the scene: ranges (min, max) of the local Euler angles in degrees and of
    // the local scale on each axis; with uniformScale every axis takes the x draw.
    engine::Vec2 rotationRangeX{0, 0}, rotationRangeY{0, 0}, rotationRangeZ{0, 0};
    engine::Vec2 scaleRangeX{1, 1}, scaleRangeY{1, 1}, scaleRangeZ{1, 1};
    bool uniformScale = false;
    // As LDGRandomizeColor; an empty list keeps the colours.
    std::vector<engine::Color> colorList;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void Start() override;
};

// Paints renderers (or, when none are listed, every renderer of `object` and under it)
// with one colour picked from colors; nothing when colors is empty.
void PaintRandomColor(engine::SceneObject& object, const std::vector<engine::Color>& colors,
                      const std::vector<engine::Ref<engine::Renderer>>& renderers);

}  // namespace games::lanedash
