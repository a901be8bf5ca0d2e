#include "games/rim/UtiRim.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace games::rim::UtiRim {

namespace {
// A uniform value in [0, 1): the engine's Value includes 1, which would reach max.
double Unit() {
    double v = engine::Random::Value();
    return v >= 1 ? 0 : v;
}
}  // namespace

double GetRandomNumber(double min, double max) { return min + (max - min) * Unit(); }

float GetRandomNumber(float min, float max) { return min + (max - min) * float(Unit()); }

void SetLastScore(int score) {
    // The own best first, so a first read still seeds it from the shared best before
    // this score raises that.
    kBest.Submit(score);
    engine::Prefs::SetInt(kLastScoreKey, score);
    if (score > engine::Prefs::GetInt(kSharedBestKey, 0)) engine::Prefs::SetInt(kSharedBestKey, score);
    engine::Prefs::Save();
}

int GetLastScore() { return engine::Prefs::GetInt(kLastScoreKey, 0); }

int GetBestScore() { return kBest.Get(); }

}  // namespace games::rim::UtiRim
