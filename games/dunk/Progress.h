#pragma once
// The stored keys of Dunk: players' saved progress, kept exactly as they are.
#include <string>

#include "framework/standalone/GameFlow.h"

namespace games::dunk {

// The selected ball's index in the catalogue (default 0).
inline constexpr const char* kBallKey = "ball";
// Coins.
inline constexpr const char* kCreditKey = "credit";
// 1 once the shop has created the ownership list.
inline constexpr const char* kInitKey = "init";
// Per ball index, 1 owned and 0 not: an Int32 array in the array store.
inline constexpr const char* kOwnKey = "own";
// The best score.
inline constexpr framework::standalone::BestScore kBest{"bscore"};

// Presses still needed to unlock the ball with this catalogue number; 0: not started.
inline std::string WatchKey(int number) { return "watch" + std::to_string(number); }

}  // namespace games::dunk
