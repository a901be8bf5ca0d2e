/*
 * Moves between scenes and opens links, by direct call or through the method table.
 */
#include "games/endlessleap/ELPLoadLevel.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::endlessleap {

using namespace engine;

void ELPLoadLevel::LoadURL(std::string_view link) { Application::OpenURL(link); }

void ELPLoadLevel::LoadLevel(std::string_view name) {
    // The object is found by name because it was kept from an earlier load; RestartLevel leaves it
    // alone so the music runs on.
    if (SceneObject* music = SceneObject::Find(kMusicObject)) Destroy(music);
    Time::SetTimeScale(1);
    SceneManager::LoadScene(name);
}

void ELPLoadLevel::RestartLevel() {
    // Without this a restart from a paused or slowed game could carry that time scale over.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

const MethodTable* ELPLoadLevel::Methods() const {
    static const MethodTable table{{
        {"LoadURL", &ELPLoadLevel::LoadURL},
        {"RestartLevel", &ELPLoadLevel::RestartLevel},
    }};
    return &table;
}

}  // namespace games::endlessleap
