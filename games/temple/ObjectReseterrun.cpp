/*
 * Sorts whatever enters the trigger by its tag, using two lists filled in Awake, and hands
 * matching objects to the game manager. Tags in neither list are ignored.
 */
#include "games/temple/ObjectReseterrun.h"

#include <algorithm>

#include "engine/physics3d/Collider.h"
#include "games/temple/GameManagerrun.h"

namespace games::temple {

using namespace engine;

namespace {
bool Has(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
}  // namespace

void ObjectReseterrun::Awake() {
    listNotCreatePath = {"Rock", "Coin", "Obstacle", "TorusTrap"};
    listCreatePath = {"Ground",   "LastGround", "Stair",   "SpeedDownTrap", "ThornTrap",
                      "SawTrap", "FireTrap",   "IceTrap"};
}

void ObjectReseterrun::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.sceneObject();
    bool path = Has(listCreatePath, object.tag);
    if (path || Has(listNotCreatePath, object.tag)) ResetObject(object, path);
}

void ObjectReseterrun::ResetObject(SceneObject& object, bool createPath) {
    auto* manager = GameManagerrun::Instance.Get();
    if (!manager) return;
    // Returned first, so the new path step can already reuse this very piece if it needs one of
    // the same kind.
    manager->ReturnToPool(object);
    if (createPath) manager->CreatePath();
}

}  // namespace games::temple
