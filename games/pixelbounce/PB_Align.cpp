/*
 * Start schedules Align by name through InvokeRepeating, and each run turns a viewport edge into
 * world x and writes it to the position.
 */
#include "games/pixelbounce/PB_Align.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace games::pixelbounce {

void PB_Align::Start() { InvokeRepeating("Align", 0, 1); }

void PB_Align::Align() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || (!_alignLeft && !_alignRight)) return;
    // With both flags set the left edge wins.
    float edge = camera->ViewportToWorldPoint({_alignLeft ? 0.0f : 1.0f, 0.5f, 0}).x;
    transform().SetPosition({edge, transform().position().y, 0});
}

const engine::MethodTable* PB_Align::Methods() const {
    static const engine::MethodTable table{{{"Align", &PB_Align::Align}}};
    return &table;
}

}  // namespace games::pixelbounce
