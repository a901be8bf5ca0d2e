#pragma once
// Random numbers, the stored scores and the reload of the Pointer game.
//
// "_LASTSCORE" and "_BESTSCORE" are shared with the Rim game (players' saved
// progress, written as they always were); the best the game shows and beats is its
// own, "POINTER_BESTSCORE", seeded once from "_BESTSCORE".
#include "framework/standalone/GameFlow.h"

namespace games::pointer {

inline constexpr const char* kLastScoreKey = "_LASTSCORE";
inline constexpr const char* kSharedBestKey = "_BESTSCORE";
inline constexpr framework::standalone::BestScore kBest{"POINTER_BESTSCORE", kSharedBestKey};
// 1 when a replay video exists; reset when the app quits.
inline constexpr const char* kHaveVideoKey = "_HAVE_VODEO_";

namespace Util {
// Uniform in [min, max), from the engine's generator (seeded by tests and --seed).
float GetRandomNumber(float min, float max);
double GetRandomNumber(double min, double max);
// a from [min1, min2) or b from [max1, max2), each half of the time.
float GetRandomNumber(float min1, float min2, float max1, float max2);
// Stores the last score, and the best (shared and own) when it beats them.
void SetLastScore(int score);
int GetLastScore();
// The game's own best.
int GetBestScore();
void SetBestScore(int score);
// Plays again: reloads the scene that is open ("Pointer" or "Snake").
void ReloadLevel();
}  // namespace Util

}  // namespace games::pointer
