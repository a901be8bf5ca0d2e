#pragma once
// Divuvu Vizovo's in-game UI: the framework's classic member, with the help button and
// the first-run instructions, the best score on the start panel and the run's score
// and best on the game-over panel.
#include "framework/UIManagerWithStartBest.h"
#include "games/temple/Framework.h"
#include "games/temple/GameManagerrun.h"

namespace games::temple {

class UIManagerrun final : public framework::UIManagerWithStartBest<Temple> {
public:
    static inline engine::Ref<UIManagerrun> Instance;

    void Awake() override { Instance = this; }
};

}  // namespace games::temple
