#pragma once
// Didireri's in-game UI: the framework's classic member, started by setting Playing,
// plus the best score under the title and the score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"

namespace games::branches {

class UIManagerbran final : public framework::UIManager<Branches> {
public:
    static inline engine::Ref<UIManagerbran> Instance;
    // Set in the scene: "BEST n" on the start panel, and the game-over panel's score
    // and "BEST n" (each shown with the panel it sits on). Didireri has no new-best
    // marker: a beaten best simply reads as the score.
    engine::Ref<engine::Text> startBest, finalScore, finalBest;

    void Awake() override { Instance = this; }
    void Update() override {
        UIManager::Update();
        auto* bank = ScoreManagerbran::Instance.Get();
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

}  // namespace games::branches
