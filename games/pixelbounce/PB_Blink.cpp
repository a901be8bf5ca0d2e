#include "games/pixelbounce/PB_Blink.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace games::pixelbounce {

void PB_Blink::OnEnable() { StartRoutine(CRBlink()); }

engine::Routine PB_Blink::CRBlink() {
    for (bool shown = true;; shown = !shown) {
        for (auto* graphic : sceneObject().GetComponents<engine::Graphic>()) graphic->SetEnabled(shown);
        co_await engine::WaitForSeconds(_blinkSpeed);
    }
}

}  // namespace games::pixelbounce
