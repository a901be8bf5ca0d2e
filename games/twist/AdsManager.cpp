#include "games/twist/AdsManager.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace games::twist {

using namespace engine;

void AdsManager::Awake() {
    // One copy for the app: the first one made stays, a later one gives way.
    if (instance && instance.Get() != this) {
        DestroyNow(&sceneObject());
        return;
    }
    instance = this;
    KeepAcrossLoads(&sceneObject());
}

void AdsManager::Start() { StartRoutine(CRTidy()); }

void AdsManager::ShowRewardedVideo(const std::function<void(bool success)>& done) {
    if (done) done(false);
}

Routine AdsManager::CRTidy() {
    // Memory is the engine's to manage here: only the frame rate is the game's.
    co_await NextFrame();
    Application::SetTargetFrameRate(60);
}

}  // namespace games::twist
