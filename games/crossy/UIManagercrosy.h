#pragma once
// Dorude's in-game UI: the framework's canvas member (main, settings and store
// canvases; the black panel dims the game-over screen), with its own name for the
// character selection and the store canvas's way in and out.
#include "framework/UIManager.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GameManagercrosy.h"

namespace games::crossy {

class UIManagercrosy final : public framework::UIManager<Crossy> {
public:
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
};

}  // namespace games::crossy
