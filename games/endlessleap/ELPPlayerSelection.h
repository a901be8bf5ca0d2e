#pragma once
// The character picker: one character shown at a time; a character whose token price
// is reached shows opaque and becomes the selection, a locked one shows faded with
// the tokens still missing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace games::endlessleap {

class ELPPlayerSelection final : public engine::Component {
public:
    struct PlayerEntry {
        engine::Ref<engine::SceneObject> playerIcon;
        float tokensToUnlock = 5;
    };

    std::vector<PlayerEntry> playerList;
    int currentPlayer = 0;
    std::string playerPrefsName = "CurrentPlayer";
    float tokens = 0;
    std::string tokensPrefsName = "Tokens";
    // Shown on a locked character, with the tokens missing in its child "Text".
    engine::Ref<engine::SceneObject> tokenIcon;

    void Start() override;
    // Steps to the next (+1) or previous (-1) character, wrapping at both ends.
    void ChangePlayer(int step);
    void ShowPlayer(int index);
    // Whether the shown character is unlocked (and so selected).
    bool ShownUnlocked() const;

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::endlessleap
