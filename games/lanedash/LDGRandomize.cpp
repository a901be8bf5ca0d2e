/*
 * Makes its random draws in Start, and both components share PaintRandomColor for the colouring.
 */
#include "games/lanedash/LDGRandomize.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::lanedash {

using namespace engine;

namespace {
float Draw(Vec2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void PaintRandomColor(SceneObject& object, const std::vector<Color>& colors,
                      const std::vector<Ref<Renderer>>& renderers) {
    if (colors.empty()) return;
    // Drawn once before the loops, so the renderers match each other; three colours give an index
    // of 0, 1 or 2.
    Color color = colors[size_t(Random::Range(0, int(colors.size())))];
    if (renderers.empty()) {
        // Passing true takes in inactive children, so parts switched on later already have the
        // colour.
        for (Renderer* r : object.GetComponentsInChildren<Renderer>(true)) r->SetColor(color);
        return;
    }
    for (const Ref<Renderer>& r : renderers)
        if (r) r->SetColor(color);
}

void LDGRandomizeColor::Start() { PaintRandomColor(sceneObject(), colorList, renderers); }

void LDGRandomizeTransform::Start() {
    transform().SetLocalEulerAngles({Draw(rotationRangeX), Draw(rotationRangeY), Draw(rotationRangeZ)});
    float x = Draw(scaleRangeX);
    // A uniform scale reuses the single x draw, which keeps the object's proportions.
    transform().SetLocalScale(uniformScale ? Vec3(x) : Vec3(x, Draw(scaleRangeY), Draw(scaleRangeZ)));
    PaintRandomColor(sceneObject(), colorList, renderers);
}

}  // namespace games::lanedash
