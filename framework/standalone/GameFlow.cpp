/*
 * Takes a stand-alone game from a loss to its next run or the launcher, and keeps its best score
 * in the prefs. Reading the best goes through Seed first, so Submit also compares against an
 * inherited best.
 */
#include "framework/standalone/GameFlow.h"

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace framework::standalone {

namespace {
// The scene name that opens the launcher.
constexpr const char* kLauncherScene = "menu";
}  // namespace

void ShowGameOverAd(const engine::Ref<shell::AdsController>& ads) {
    if (ads) ads->ShowBanner();
}

void RestartScene(int buildIndex) { engine::SceneManager::LoadScene(buildIndex); }

void RestartScene(std::string_view sceneName) { engine::SceneManager::LoadScene(sceneName); }

void BackToLauncher() {
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(kLauncherScene);
}

int BestScore::Get() const {
    Seed();
    return engine::Prefs::GetInt(key_, 0);
}

void BestScore::Set(int value) const { engine::Prefs::SetInt(key_, value); }

void BestScore::Seed() const {
    // Once the key exists the seed key is ignored, so a Set before the first read discards the
    // inherited best.
    if (seedKey_ && !engine::Prefs::HasKey(key_) && engine::Prefs::HasKey(seedKey_))
        engine::Prefs::SetInt(key_, engine::Prefs::GetInt(seedKey_, 0));
}

int BestScore::Submit(int score) const {
    if (score > Get()) Set(score);
    return Get();
}

}  // namespace framework::standalone
