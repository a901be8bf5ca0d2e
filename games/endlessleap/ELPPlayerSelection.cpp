/*
 * Weighs a stored token balance against each character's price and keeps the icons, the saved
 * choice and the controller in step. Start restores the saved index and ChangePlayer steps from
 * the one shown; both end in ShowPlayer, which does the rest. Tokens are compared here, not spent,
 * and a locked character can be shown without being saved as the choice.
 */
#include "games/endlessleap/ELPPlayerSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Colorable.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "games/endlessleap/ELPGameController.h"

namespace games::endlessleap {

using namespace engine;

void ELPPlayerSelection::Start() {
    tokens = Prefs::GetFloat(tokensPrefsName, 0);
    // At least 1, so the clamp's upper bound is never below its lower one, even for an empty list.
    // The clamp itself brings a saved index beyond the list back into it.
    int count = std::max(int(playerList.size()), 1);
    currentPlayer = std::clamp(Prefs::GetInt(playerPrefsName, currentPlayer), 0, count - 1);
    ShowPlayer(currentPlayer);
}

void ELPPlayerSelection::ChangePlayer(int step) {
    int count = int(playerList.size());
    if (count == 0) return;
    // The remainder keeps the sign of its left side in C++, hence the added count: from 0 back one
    // in a list of four, -1 becomes 3.
    ShowPlayer(((currentPlayer + step) % count + count) % count);
}

bool ELPPlayerSelection::ShownUnlocked() const {
    if (currentPlayer < 0 || size_t(currentPlayer) >= playerList.size()) return false;
    return tokens >= playerList[size_t(currentPlayer)].tokensToUnlock;
}

void ELPPlayerSelection::ShowPlayer(int index) {
    if (index < 0 || size_t(index) >= playerList.size()) return;
    currentPlayer = index;
    // Tokens picked up since the screen opened count too.
    tokens = Prefs::GetFloat(tokensPrefsName, 0);
    for (size_t i = 0; i < playerList.size(); ++i)
        if (playerList[i].playerIcon) playerList[i].playerIcon->SetActive(int(i) == index);
    const PlayerEntry& entry = playerList[size_t(index)];
    bool unlocked = tokens >= entry.tokensToUnlock;
    if (entry.playerIcon)
        for (Colorable* part : entry.playerIcon->GetComponentsInChildren<Colorable>(true)) {
            Color c = part->GetColor();
            part->SetColor({c.r, c.g, c.b, unlocked ? 1.f : 0.3f});
        }
    // The missing tokens are rounded up: a price of 5 with 2.5 held shows 3.
    if (tokenIcon) {
        tokenIcon->SetActive(!unlocked);
        if (Transform* t = tokenIcon->transform().Find("Text"))
            if (auto* label = t->sceneObject().GetComponent<Text>())
                label->SetText(int(std::ceil(entry.tokensToUnlock - tokens)));
    }
    if (unlocked) {
        Prefs::SetInt(playerPrefsName, index);
        // How many characters the tokens have unlocked (the statistics show it), never
        // fewer than before.
        int unlockedCount = int(std::count_if(playerList.begin(), playerList.end(),
                                              [&](const PlayerEntry& e) { return tokens >= e.tokensToUnlock; }));
        if (Prefs::GetInt(kCharactersUnlockedKey, 0) < unlockedCount) Prefs::SetInt(kCharactersUnlockedKey, unlockedCount);
        if (ELPGameController* controller = ELPGameController::instance.Get()) controller->SetPlayer(index);
    }
}

const MethodTable* ELPPlayerSelection::Methods() const {
    static const MethodTable table{{
        {"ChangePlayer", &ELPPlayerSelection::ChangePlayer},
    }};
    return &table;
}

}  // namespace games::endlessleap
