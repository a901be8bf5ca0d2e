#pragma once
// The classic character scroller, the one thing in a selection scene of its own: the
// catalogue as a swiped row (CharacterRow), locked characters tinted with lockColor,
// Unlock, Select (stores the choice) and Exit, which both go back to the game scene.
#include "engine/core/Scene.h"
#include "framework/CharacterRow.h"

namespace framework {

template <class Game>
class CharacterScroller final : public CharacterRow<Game> {
public:
    using typename CharacterRow<Game>::CharacterT;

    // Locked characters show in this colour; its alpha is cleared at start.
    engine::Color lockColor{0, 0, 0, 1};

    void Start() override {
        lockColor.a = 0;
        int index = this->MakeClones(this->transform().TransformPoint(this->centerPoint));
        if (this->listCharacter.empty()) return;
        for (auto& c : this->listCharacter) Tint(*c);
        this->PlaceRowAround(index);
    }

    // Unlocks the centre character with coins and offers Select; games whose sound
    // manager has an `unlock` sound play it.
    void UnlockButton() {
        auto* c = this->currentCharacter.Get();
        if (!c || !c->Unlock()) return;
        if constexpr (requires(typename Game::SoundManager& s) { s.unlock; })
            if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->unlock);
        Tint(*c);
        engine::SetActive(this->unlockButton, false);
        engine::SetActive(this->selectButon, true);
    }
    // Selects the centre character and goes back to the game.
    void SelectButton() {
        if (auto* c = this->currentCharacter.Get())
            if (auto* manager = CharacterManager<Game>::Instance.Get())
                manager->SetCurrentCharacterIndex(c->characterSequenceNumber);
        Exit();
    }
    void Exit() { engine::SceneManager::LoadScene(Game::config.gameScene); }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"UnlockButton", &CharacterScroller::UnlockButton},
            {"SelectButton", &CharacterScroller::SelectButton},
            {"Exit", &CharacterScroller::Exit},
        }};
        return &table;
    }

private:
    // Own colours when unlocked; the lock colour, drawn opaque, when locked.
    void Tint(CharacterT& c) {
        engine::Color silhouette{lockColor.r, lockColor.g, lockColor.b, 1};
        TintCharacter(c.sceneObject(), c.IsUnlocked() ? nullptr : &silhouette);
    }
};

}  // namespace framework
