#pragma once
// Rad Oder's in-game UI: the framework's classic member (loading panel while the rows
// are laid out, tap to start, game-over panel 1.5 s after the end), with the best under
// the title and the run's score and best on the game-over panel.
#include "framework/UIManagerWithStartBest.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"

namespace games::skyjump {

class UIManagersky final : public framework::UIManagerWithStartBest<SkyJump> {
public:
    static inline engine::Ref<UIManagersky> Instance;

    void Awake() override { Instance = this; }
};

}  // namespace games::skyjump
