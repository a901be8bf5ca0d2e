#pragma once
// The character catalogue: the Character component on each character template and the
// persistent character manager that holds the templates and the selected index.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/Banks.h"
#include "framework/Singleton.h"

namespace framework {

template <class Game>
class Character final : public engine::Component {
public:
    // The index in the catalogue; the scroller sets it on each clone.
    int characterSequenceNumber = 0;
    // Upper-cased when created: the key of the unlock flag (no game prefix).
    std::string characterName;
    int price = 0;
    bool isFree = false;
    // The character's own colour, for effects that follow it (Comet: the craft's trail
    // and crash burst).
    engine::Color charColor = engine::Colors::White;

    void Awake() override {
        std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
    }

    bool IsUnlocked() const { return isFree || engine::Prefs::GetInt(characterName, 0) == 1; }

    // Unlocks with coins; false (and nothing changed) when they do not cover the price.
    bool Unlock() {
        if (IsUnlocked()) return true;
        auto* bank = CoinBank<Game>::Instance.Get();
        if (!bank || bank->Coins < price) return false;
        engine::Prefs::SetInt(characterName, 1);
        engine::Prefs::Save();
        bank->RemoveCoins(price);
        return true;
    }
};

template <class Game>
class CharacterManager final : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> Instance;
    // The character templates, in catalogue order (set in the scene).
    std::vector<engine::Prefab> characters;

    void Awake() override { ClaimPersistentInstance(Instance, this); }

    // The stored index, clamped into the catalogue: the key is shared with games whose
    // catalogues are longer, and a damaged store may hold anything.
    int CurrentCharacterIndex() const {
        int stored = engine::Prefs::GetInt(Game::config.currentCharacterKey, 0);
        if (characters.empty()) return 0;
        return std::clamp(stored, 0, int(characters.size()) - 1);
    }
    void SetCurrentCharacterIndex(int index) {
        engine::Prefs::SetInt(Game::config.currentCharacterKey, index);
        engine::Prefs::Save();
    }
    // The selected template, or null for an empty catalogue.
    const engine::Prefab* CurrentCharacter() const {
        return characters.empty() ? nullptr : &characters[size_t(CurrentCharacterIndex())];
    }
};

// The labels and buttons of a selection screen (set in the scene): the coin total, the
// centre character's price and its coin, and the three buttons of which one shows.
struct SelectionPanelRefs {
    engine::Ref<engine::Text> totalCoins, priceText;
    engine::Ref<engine::SceneObject> priceImg, selectButon, unlockButton, lockButton;
};

// Shows every renderer of a character in its own colours, or all in one tint.
void TintCharacter(engine::SceneObject& character, const engine::Color* tint);

// 1 for a character at the centre of a selection row, falling to 0 half a space away:
// how much it is scaled up and brought forward.
inline float CentreCloseness(float distance, float space) {
    return distance < space / 2 ? std::clamp(1 - distance / (space / 2), 0.0f, 1.0f) : 0.0f;
}

}  // namespace framework
