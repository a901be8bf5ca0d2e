/*
 * Paints the scene's marked materials once at Start, from the same list that supplies the fog
 * colour. The latest manager to wake replaces an earlier one, whose object it destroys.
 */
#include "games/comet/ColorManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace games::comet {

using namespace engine;

void ColorManager::Awake() {
    if (Instance && Instance.Get() != this) DestroyNow(&Instance->sceneObject());
    Instance = this;
}

void ColorManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void ColorManager::Start() {
    if (listColor.empty()) return;
    // Needs a non-empty list, hence the return above. Each call draws anew, so a Random entry may
    // repeat the fog's colour.
    auto draw = [this] { return listColor[size_t(Random::Range(0, int(listColor.size())))]; };
    Color fog = draw();
    RenderSettings::fogColor = fog;
    for (ObjectColorData& entry : ColorDataList) {
        if (!entry.material) continue;
        switch (entry.colorMode) {
            case ColorMode::BaseOnFog: entry.material->SetColor(fog); break;
            case ColorMode::UseDefault: entry.material->SetColor(entry.defaultColor); break;
            case ColorMode::Random: entry.material->SetColor(draw()); break;
        }
    }
}

}  // namespace games::comet
