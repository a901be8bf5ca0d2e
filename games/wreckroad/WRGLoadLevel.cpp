/*
 * Runs the delayed scene and link actions of menu buttons. The three public actions, reachable by
 * name through the method table, share one path: Begin resets time and plays the sound, then
 * CRAfterDelay waits and calls the matching private step. Start looks for soundSource by tag only
 * when it is not already set.
 */
#include "games/wreckroad/WRGLoadLevel.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::wreckroad {

using namespace engine;

void WRGLoadLevel::Start() {
    if (soundSource) return;
    if (SceneObject* source = SceneObject::FindWithTag(soundSourceTag)) soundSource = source->GetComponent<AudioSource>();
}

void WRGLoadLevel::Begin() {
    // The delay that follows counts game time, so a time scale left at 0 by a pause would keep it
    // from ever ending.
    Time::SetTimeScale(1);
    if (AudioSource* source = soundSource.Get(); source && soundLoad) source->PlayOneShot(soundLoad);
}

Routine WRGLoadLevel::CRAfterDelay(void (WRGLoadLevel::*action)()) {
    co_await WaitForSeconds(loadDelay);
    (this->*action)();
}

void WRGLoadLevel::LoadLevel() {
    Begin();
    if (SceneObject* music = SceneObject::Find("MusicSource")) Destroy(music);
    StartRoutine(CRAfterDelay(&WRGLoadLevel::LoadNow));
}

void WRGLoadLevel::LoadURL() {
    Begin();
    StartRoutine(CRAfterDelay(&WRGLoadLevel::OpenNow));
}

void WRGLoadLevel::RestartLevel() {
    Begin();
    StartRoutine(CRAfterDelay(&WRGLoadLevel::RestartNow));
}

void WRGLoadLevel::LoadNow() { SceneManager::LoadScene(levelName); }

void WRGLoadLevel::OpenNow() { Application::OpenURL(urlName); }

void WRGLoadLevel::RestartNow() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

const MethodTable* WRGLoadLevel::Methods() const {
    static const MethodTable table{{
        {"LoadLevel", &WRGLoadLevel::LoadLevel},
        {"LoadURL", &WRGLoadLevel::LoadURL},
        {"RestartLevel", &WRGLoadLevel::RestartLevel},
    }};
    return &table;
}

}  // namespace games::wreckroad
