#include "games/pixelbounce/PB_NewRecord.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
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

}  // namespace games::pixelbounce
