/*
 * Keeps a single music object playing: each one, on waking, counts the objects that share its tag
 * and either destroys itself or asks to outlive scene loads.
 */
#include "games/endlessleap/ELPGlobalMusic.h"

#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPGlobalMusic::Awake() {
    std::vector<SceneObject*> music = SceneObject::FindObjectsWithTag(musicTag);
    bool anyNew = false;
    for (SceneObject* o : music)
        if (auto* m = o->GetComponent<ELPGlobalMusic>(); m && m->instanceTime <= 0) anyNew = true;
    if (music.size() >= 2 && anyNew) {
        DestroyNow(&sceneObject());
        return;
    }
    KeepAcrossLoads(&sceneObject());
}

}  // namespace games::endlessleap
