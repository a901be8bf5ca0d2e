/*
 * Keeps the last and best scores in the prefs, writing them together and saving once.
 */
#include "games/twist/Score.h"

#include "engine/core/Prefs.h"
#include "shell/prefsarray/PrefsArrayStore.h"

namespace games::twist {

using engine::Prefs::GetInt;
using engine::Prefs::SetInt;

bool Score::SaveLastScore(int score) {
    SetInt(kLastScoreKey, score);
    // Compared before the best is overwritten. Equalling the best does not count, and with nothing
    // stored the best reads as 0.
    bool newBest = LoadBestScore() < score;
    if (newBest) SetInt(kBestScoreKey, score);
    shell::PrefsArrayStore::SetBool(kLastWasBestKey, newBest);
    engine::Prefs::Save();
    return LastScoreWasBestScore();
}

int Score::LoadBestScore() { return GetInt(kBestScoreKey, 0); }

int Score::LoadLastScore() { return GetInt(kLastScoreKey, 0); }

bool Score::LastScoreWasBestScore() { return shell::PrefsArrayStore::GetBool(kLastWasBestKey); }

}  // namespace games::twist
