/*
 * Recycles one part of the endless tunnel. Start spreads the walls by the tunnel size, and each
 * physics step compares the craft's z with the part's. A part left behind takes the place in
 * RoadManager's posBegin, swaps its content through the PlaneController on its first child, and
 * moves posBegin on for the next part to be reused.
 */
#include "games/comet/PartOfRoadManager.h"

#include "engine/core/Random.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/PlaneController.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

void PartOfRoadManager::Start() {
    auto* road = RoadManager::Instance.Get();
    if (!road) return;
    float w = road->tunnelWidth, h = road->tunnelHeight;
    if (left) left->transform().SetLocalPosition({-w / 2, 0, 0});
    if (right) right->transform().SetLocalPosition({w / 2, 0, 0});
    if (top) top->transform().SetLocalPosition({0, h / 2, 0});
    if (bot) bot->transform().SetLocalPosition({0, -h / 2, 0});
}

PlaneController* PartOfRoadManager::Holder() const {
    if (transform().childCount() == 0) return nullptr;
    return transform().GetChild(0)->sceneObject().GetComponent<PlaneController>();
}

void PartOfRoadManager::FixedUpdate() {
    auto* manager = GameManagerShip::Instance.Get();
    auto* road = RoadManager::Instance.Get();
    if (!manager || !road || manager->gameState() != GameState::Playing) return;
    auto* craft = manager->playerControllership.Get();
    if (!craft) return;
    Vec3 p = transform().position();
    // A part at z = -5 stays until the craft is beyond z = 15.
    if (craft->transform().position().z - p.z <= 20) return;
    transform().SetPosition({p.x, p.y, road->posBegin.z});
    if (PlaneController* holder = Holder()) {
        // Removed at once, before the new content is added, so the holder's first child is again
        // the current obstacle or coin.
        if (holder->transform().childCount() > 0) DestroyNow(&holder->transform().GetChild(0)->sceneObject());
        if (Random::Range(0.0f, 0.99f) <= manager->coinFrequency) holder->CreateItem();
        else holder->CreateEnemy();
    }
    // Reused parts overlap by 0.03 units.
    road->posBegin.z += 9.97f;
}

}  // namespace games::comet
