/*
 * Hides its panel when the scene starts and later shows it with the best score padded to four
 * digits, so 42 reads 0042.
 */
#include "games/pixelbounce/PB_NewRecord.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"

namespace games::pixelbounce {

void PB_NewRecord::Start() { sceneObject().SetActive(false); }

void PB_NewRecord::NewRecord(int highScore) {
    sceneObject().SetActive(true);
    std::string text = fmt::format("{:04}", highScore);
    if (_highScoreText) _highScoreText->SetText(text);
    if (_highScoreTextShadow) _highScoreTextShadow->SetText(text);
}

}  // namespace games::pixelbounce
