#pragma once
// The two screens: the start group (title, scores, START and MENU; also shown at game
// over) and the in-game group (the score). It starts play and leaves for the launcher
// (MENU or the back key).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace games::rim {

class CanvasManagerRim final : public engine::Component {
public:
    static constexpr float kStartAlpha = 0.8f, kInGameAlpha = 0.8f;

    // Set in the scene.
    engine::Ref<engine::CanvasGroup> canvasGroupStart, canvasGroupInGame;
    engine::Ref<engine::Text> bestScoreText, lastScoreText;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The start button (Space or Return on the title too).
    void OnClickedStart();
    // Back to the launcher.
    void menu1();
    // The game is lost: the start group fades back in, then the scene reloads.
    void ShowGameOver();

    bool started() const { return started_; }
    const engine::MethodTable* Methods() const override;

private:
    void RefreshScores();
    bool started_ = false;
};

}  // namespace games::rim
