#include "games/pixelbounce/PB_NewRecord.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace games::pixelbounce {

void PB_NewRecord::Start() { sceneObject().SetActive(false); }

void PB_NewRecord::NewRecord(int highScore) {
    sceneObject().SetActive(true);
    std::string text = fmt::format("{:04}", highScore);
    if (_highScoreText) _highScoreText->SetText(text);
    if (_highScoreTextShadow) _highScoreTextShadow->SetText(text);
}

void PB_Blink::OnEnable() { StartRoutine(CRBlink()); }

engine::Routine PB_Blink::CRBlink() {
    for (bool shown = true;; shown = !shown) {
        for (auto* graphic : sceneObject().GetComponents<engine::Graphic>())
            graphic->SetEnabled(shown);
        co_await engine::WaitForSeconds(_blinkSpeed);
    }
}

void PB_Align::Start() { InvokeRepeating("Align", 0, 1); }

void PB_Align::Align() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || (!_alignLeft && !_alignRight)) return;
    float edge = camera->ViewportToWorldPoint({_alignLeft ? 0.0f : 1.0f, 0.5f, 0}).x;
    transform().SetPosition({edge, transform().position().y, 0});
}

const engine::MethodTable* PB_Align::Methods() const {
    static const engine::MethodTable table{{{"Align", &PB_Align::Align}}};
    return &table;
}

}  // namespace games::pixelbounce
