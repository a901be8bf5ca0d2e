/*
 * Swaps the wording of the Text on its own object once, at Start; an object with no Text is left
 * alone.
 */
#include "games/lanedash/LDGTextByPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace games::lanedash {

void LDGTextByPlatform::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    bool desktop = engine::Application::platform() == engine::Platform::Desktop;
    text->SetText(desktop ? computerText : mobileText);
}

}  // namespace games::lanedash
