#pragma once
// Random numbers and the stored scores of the Rim game.
//
// "_LASTSCORE" and "_BESTSCORE" are shared with the Pointer game (players' saved
// progress, written as they always were); the best the game shows and beats is its
// own, "RIM_BESTSCORE", seeded once from "_BESTSCORE".
#include "framework/standalone/GameFlow.h"

namespace games::rim {

inline constexpr const char* kLastScoreKey = "_LASTSCORE";
inline constexpr const char* kSharedBestKey = "_BESTSCORE";
inline constexpr framework::standalone::BestScore kBest{"RIM_BESTSCORE", kSharedBestKey};

namespace UtiRim {
// min + (max - min) x a uniform value in [0, 1), from the engine's generator (seeded
// by tests and --seed).
double GetRandomNumber(double min, double max);
float GetRandomNumber(float min, float max);
// Stores the last score, and the best (shared and own) when it beats them.
void SetLastScore(int score);
int GetLastScore();
// The game's own best.
int GetBestScore();
}  // namespace UtiRim

}  // namespace games::rim
