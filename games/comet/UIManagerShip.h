#pragma once
// Comet's in-game UI: the framework's member with play and restart buttons and the
// character panel inside the game scene (closed once a character is selected), plus
// the run's score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "games/comet/Framework.h"
#include "games/comet/GameManagerShip.h"

namespace games::comet {

class UIManagerShip final : public framework::UIManager<Comet> {
public:
    // Set in the scene: the game-over panel's score and "BEST n".
    engine::Ref<engine::Text> finalScore, finalBest;

    void OnEnable() override {
        UIManager::OnEnable();
        changeToken_ = CharacterScrollerShip::ChangeCharacter.Add(this, [this](int) { CloseCharacterSelectionScene(); });
    }
    void OnDisable() override {
        UIManager::OnDisable();
        CharacterScrollerShip::ChangeCharacter.RemoveAndClear(changeToken_);
    }
    void Update() override {
        UIManager::Update();
        auto* bank = ScoreManagerShip::Instance.Get();
        if (!bank) return;
        if (finalScore) finalScore->SetText(bank->Score);
        // Formatted only when the best changes.
        if (!finalBest || bank->HighScore == shownBest_) return;
        shownBest_ = bank->HighScore;
        finalBest->SetText(fmt::format("BEST {}", shownBest_));
    }

private:
    engine::EventToken changeToken_ = 0;
    int shownBest_ = -1;
};

}  // namespace games::comet
