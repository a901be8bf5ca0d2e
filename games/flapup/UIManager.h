#pragma once
// Dozi Vi's in-game UI: the framework's classic member, started by StartGame(), with
// the best score under the title and the score and best on the game-over panel.
#include "framework/UIManagerWithStartBest.h"
#include "games/flapup/Framework.h"
#include "games/flapup/GameManagerup.h"

namespace games::flapup {

class UIManager final : public framework::UIManagerWithStartBest<FlapUp> {};

}  // namespace games::flapup
