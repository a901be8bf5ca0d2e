#pragma once
// Rad Oder's in-game UI: the framework's classic member (loading panel while the rows
// are laid out, tap to start, game-over panel 1.5 s after the end), plus the best under
// the title and the run's score and best on the game-over panel.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"

namespace games::skyjump {

class UIManagersky final : public framework::UIManager<SkyJump> {
public:
    static inline engine::Ref<UIManagersky> Instance;
    // Set in the scene: "BEST n" on the start panel, the game-over panel's score and best.
    engine::Ref<engine::Text> startBest, finalScore, finalBest;

    void Awake() override { Instance = this; }
    void Update() override {
        UIManager::Update();
        auto* bank = ScoreManagersky::Instance.Get();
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

}  // namespace games::skyjump
