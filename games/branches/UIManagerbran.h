#pragma once
// Didireri's in-game UI: the framework's classic member, started by setting Playing,
// with the best score under the title and the score and best on the game-over panel.
// Didireri has no new-best marker: a beaten best simply reads as the score.
#include "framework/UIManagerWithStartBest.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"

namespace games::branches {

class UIManagerbran final : public framework::UIManagerWithStartBest<Branches> {
public:
    static inline engine::Ref<UIManagerbran> Instance;

    void Awake() override { Instance = this; }
};

}  // namespace games::branches
