#pragma once
// Comet's in-game UI: the framework's member with play and restart buttons and the
// character panel inside the game scene (closed once a character is selected), plus
// the run's score and best on the game-over panel.
#include "framework/UIManager.h"
#include "games/comet/Framework.h"
#include "games/comet/GameManagerShip.h"

namespace games::comet {

class UIManagerShip final : public framework::UIManager<Comet> {
public:
    void OnEnable() override {
        UIManager::OnEnable();
        changeToken_ = CharacterScrollerShip::ChangeCharacter.Add(this, [this](int) { CloseCharacterSelectionScene(); });
    }
    void OnDisable() override {
        UIManager::OnDisable();
        CharacterScrollerShip::ChangeCharacter.RemoveAndClear(changeToken_);
    }

private:
    engine::EventToken changeToken_ = 0;
};

}  // namespace games::comet
