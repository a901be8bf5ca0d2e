#include "games/pointer/Util.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace games::pointer::Util {

namespace {
// A uniform value in [0, 1): the engine's Value includes 1, which would reach max.
double Unit() {
    double v = engine::Random::Value();
    return v >= 1 ? 0 : v;
}
}  // namespace

float GetRandomNumber(float min, float max) { return min + (max - min) * float(Unit()); }

double GetRandomNumber(double min, double max) { return min + (max - min) * Unit(); }

float GetRandomNumber(float min1, float min2, float max1, float max2) {
    float a = GetRandomNumber(min1, min2);
    float b = GetRandomNumber(max1, max2);
    return GetRandomNumber(0.0f, 100.0f) < 50 ? a : b;
}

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

void SetBestScore(int score) { kBest.Set(score); }

void ReloadLevel() { framework::standalone::RestartScene(engine::SceneManager::ActiveSceneName()); }

}  // namespace games::pointer::Util
