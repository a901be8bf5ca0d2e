#pragma once
// Duve Rezo's in-game UI: the framework's classic member, started by setting Playing,
// plus the best score under the title, the combo of clean passes under the score, and
// the score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/core/Activation.h"
#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/wavytrip/Framework.h"
#include "games/wavytrip/GameManagerWavy.h"

namespace games::wavytrip {

class UIManagerWavy final : public framework::UIManager<WavyTrip> {
public:
    static inline engine::Ref<UIManagerWavy> Instance;
    // Set in the scene: "BEST n" on the start panel, "PERFECT xn" while clean passes
    // run on, and the game-over panel's score and "BEST n".
    engine::Ref<engine::Text> startBest, comboText, finalScore, finalBest;
    // The control that ends a flight early, shown only during one (elsewhere it would
    // only bring up another interstitial).
    engine::Ref<engine::SceneObject> endGameButton;

    void Awake() override { Instance = this; }
    void Update() override {
        UIManager::Update();
        auto* manager = Manager();
        engine::SetActive(endGameButton, manager && manager->gameState() == framework::GameState::Playing);
        ShowCombo();
        auto* bank = ScoreManagerWavy::Instance.Get();
        if (!bank) return;
        if (finalScore) finalScore->SetText(bank->Score);
        // Formatted only when the best changes.
        if (bank->HighScore == shownBest_) return;
        shownBest_ = bank->HighScore;
        std::string best = fmt::format("BEST {}", shownBest_);
        if (startBest) startBest->SetText(best);
        if (finalBest) finalBest->SetText(best);
    }

private:
    void ShowCombo() {
        auto* manager = Manager();
        if (!comboText || !manager) return;
        int combo = manager->gameState() == framework::GameState::Playing ? manager->combo : 0;
        if (combo == shownCombo_) return;
        shownCombo_ = combo;
        engine::SetActive(comboText, combo > 0);
        if (combo > 0) comboText->SetText(combo == 1 ? std::string("PERFECT") : fmt::format("PERFECT x{}", combo));
    }

    int shownBest_ = -1;
    int shownCombo_ = -1;
};

}  // namespace games::wavytrip
