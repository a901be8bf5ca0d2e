#pragma once
// Divuvu Vizovo's in-game UI: the framework's classic member, with the help button and
// the first-run instructions, plus the best score on the start panel and the run's
// score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/temple/Framework.h"
#include "games/temple/GameManagerrun.h"

namespace games::temple {

class UIManagerrun final : public framework::UIManager<Temple> {
public:
    static inline engine::Ref<UIManagerrun> Instance;
    // Set in the scene: "BEST n" on the start panel, and the game-over panel's score
    // and "BEST n".
    engine::Ref<engine::Text> startBest, finalScore, finalBest;

    void Awake() override { Instance = this; }
    void Update() override {
        UIManager::Update();
        auto* bank = ScoreManagerrun::Instance.Get();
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

}  // namespace games::temple
