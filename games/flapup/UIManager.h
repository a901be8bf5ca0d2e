#pragma once
// Dozi Vi's in-game UI: the framework's classic member, started by StartGame(), plus
// the best score under the title and the score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/flapup/Framework.h"
#include "games/flapup/GameManagerup.h"

namespace games::flapup {

class UIManager final : public framework::UIManager<FlapUp> {
public:
    // Set in the scene: "BEST n" on the start panel, and the game-over panel's score
    // and "BEST n" (each shown with the panel it sits on).
    engine::Ref<engine::Text> startBest, finalScore, finalBest;

    void Update() override {
        framework::UIManager<FlapUp>::Update();
        auto* bank = ScoreManager::Instance.Get();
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
    int shownBest_ = -1;
};

}  // namespace games::flapup
