/*
 * Turns button messages into scene changes or an opened link; the component keeps no state.
 */
#include "games/lanedash/LDGLoadLevel.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/standalone/GameFlow.h"

namespace games::lanedash {

using namespace engine;

void LDGLoadLevel::LoadURL(std::string url) { Application::OpenURL(url); }

void LDGLoadLevel::LoadLevel(std::string levelName) {
    // The scene left may be paused; the next one starts at the normal pace.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(levelName);
}

// The active scene's name is read at the moment of the call, so one button setup serves whichever
// scene it sits in.
void LDGLoadLevel::RestartLevel() { framework::standalone::RestartScene(SceneManager::ActiveSceneName()); }

const MethodTable* LDGLoadLevel::Methods() const {
    // Built on the first call and shared by every instance, so the returned pointer stays valid.
    static const MethodTable table{{
        {"LoadURL", &LDGLoadLevel::LoadURL},
        {"LoadLevel", &LDGLoadLevel::LoadLevel},
        {"RestartLevel", &LDGLoadLevel::RestartLevel},
    }};
    return &table;
}

}  // namespace games::lanedash
