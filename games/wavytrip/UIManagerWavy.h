#pragma once
// Duve Rezo's in-game UI: the framework's classic member, started by setting Playing,
// plus the best score under the title, the combo of clean passes under the score, and
// the score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/core/Activation.h"
#include "engine/ui/Text.h"
#include "framework/UIManagerWithStartBest.h"
#include "games/wavytrip/Framework.h"
#include "games/wavytrip/GameManagerWavy.h"

namespace games::wavytrip {

class UIManagerWavy final : public framework::UIManagerWithStartBest<WavyTrip> {
public:
    static inline engine::Ref<UIManagerWavy> Instance;
    // Set in the scene: "PERFECT xn" while clean passes run on.
    engine::Ref<engine::Text> comboText;
    // The control that ends a flight early, shown only during one (elsewhere it would
    // only bring up another interstitial).
    engine::Ref<engine::SceneObject> endGameButton;

    void Awake() override { Instance = this; }
    void Update() override {
        UIManager::Update();
        auto* manager = Manager();
        engine::SetActive(endGameButton, manager && manager->gameState() == framework::GameState::Playing);
        ShowCombo();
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

    int shownCombo_ = -1;
};

}  // namespace games::wavytrip
