/*
 * Eases a colour towards the current list entry, covering a share of what remains each frame, so
 * it slows as it nears and may move on before arriving.
 */
#include "games/lanedash/LDGAnimateColors.h"

#include <algorithm>

#include "engine/core/Colorable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::lanedash {

using namespace engine;

void LDGAnimateColors::Update() {
    auto* colorable = GetComponent<Colorable>();
    if (!colorable || colorList.empty()) return;
    // colorIndex is public, so an out-of-range value is pulled back before it indexes the list.
    colorIndex = std::clamp(colorIndex, 0, int(colorList.size()) - 1);
    float t = Mathf::Clamp01(changeSpeed * Time::DeltaTime());
    colorable->SetColor(glm::mix(colorable->GetColor(), colorList[size_t(colorIndex)], t));
    timeOnColor_ += Time::DeltaTime();
    if (timeOnColor_ < changeTime) return;
    timeOnColor_ = 0;
    if (colorIndex + 1 < int(colorList.size())) ++colorIndex;
    else if (isLooping) colorIndex = 0;
}

}  // namespace games::lanedash
