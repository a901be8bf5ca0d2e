#pragma once
// Dorude's in-game UI: the framework's canvas member (main, settings and store
// canvases; the black panel dims the game-over screen), with its own name for the
// character selection and the store canvas's way in and out.
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GameManagercrosy.h"

namespace games::crossy {

class UIManagercrosy final : public framework::UIManager<Crossy> {
public:
    // Set in the scene: the game-over panel's score and "BEST n".
    engine::Ref<engine::Text> finalScore, finalBest;

    void Update() override {
        UIManager::Update();
        auto* bank = ScoreManagercrosy::Instance.Get();
        if (!bank) return;
        if (finalScore) finalScore->SetText(bank->Score);
        // Formatted only when the best changes.
        if (!finalBest || bank->HighScore == shownBest_) return;
        shownBest_ = bank->HighScore;
        finalBest->SetText(fmt::format("BEST {}", shownBest_));
    }
    // Opens "CharacterSelectioncrosy".
    void SelectCharacter() { ShowCharacterSelectionScene(); }
    // The store canvas in place of the main one, and back.
    void ShowStoreUI() { ShowCanvas(storeCanvas); }
    void HideStoreUI() { ShowCanvas(mainCanvas); }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"SelectCharacter", &UIManagercrosy::SelectCharacter},
            {"ShowStoreUI", &UIManagercrosy::ShowStoreUI},
            {"HideStoreUI", &UIManagercrosy::HideStoreUI},
        }, UIManager::Methods()};
        return &table;
    }

private:
    int shownBest_ = -1;
};

}  // namespace games::crossy
