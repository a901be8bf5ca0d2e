/*
 * Marks its object to survive loads, then destroys it at once if the tag search finds two or more
 * objects and one has a player with instanceTime of 0 or less.
 */
#include "games/wreckroad/WRGGlobalMusic.h"

#include "engine/core/SceneObject.h"

namespace games::wreckroad {

using namespace engine;

void WRGGlobalMusic::Awake() {
    KeepAcrossLoads(&sceneObject());
    std::vector<SceneObject*> players = SceneObject::FindObjectsWithTag(musicTag);
    if (players.size() < 2) return;
    for (SceneObject* player : players) {
        auto* music = player->GetComponent<WRGGlobalMusic>();
        if (music && music->instanceTime <= 0) {
            DestroyNow(&sceneObject());
            return;
        }
    }
}

}  // namespace games::wreckroad
