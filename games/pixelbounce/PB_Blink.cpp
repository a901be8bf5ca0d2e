/*
 * A routine started on enable flips the object's live graphics between shown and hidden, beginning
 * with shown.
 */
#include "games/pixelbounce/PB_Blink.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace games::pixelbounce {

void PB_Blink::OnEnable() { StartRoutine(CRBlink()); }

engine::Routine PB_Blink::CRBlink() {
    for (bool shown = true;; shown = !shown) {
        graphics_.clear();
        // The graphics are gathered first, so SetEnabled is not called while the component list is
        // being walked.
        for (auto& c : sceneObject().components())
            if (auto* graphic = dynamic_cast<engine::Graphic*>(c.get()); graphic && c->IsAlive()) graphics_.push_back(graphic);
        for (engine::Graphic* graphic : graphics_) graphic->SetEnabled(shown);
        co_await engine::WaitForSeconds(_blinkSpeed);
    }
}

}  // namespace games::pixelbounce
