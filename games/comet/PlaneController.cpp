/*
 * Fills a road part with one coin or one obstacle, made as a child of this holder.
 * PartOfRoadManager relies on that parenting to find and remove the old content when it reuses the
 * part.
 */
#include "games/comet/PlaneController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

void PlaneController::CreateItem() {
    float y = Random::Range(-0.2f, 0.5f);
    float x = Random::Range(-1.0f, 1.0f);
    SceneObject* item = Instantiate(coin, {x, y, transform().position().z}, IdentityRotation, &transform());
    if (item) item->name += "object";
}

void PlaneController::CreateEnemy() {
    if (listEnemys.empty()) return;
    auto* road = RoadManager::Instance.Get();
    float w = road ? road->tunnelWidth : 4, h = road ? road->tunnelHeight : 4;
    int k = Random::Range(0, int(listEnemys.size()));
    // The margin of 0.5 is taken from both sides: a tunnel 4 wide gives x from -1.5 to 1.5.
    float x = Random::Range(0.5f - w / 2, w / 2 - 0.5f);
    float y = Random::Range(0.5f - h / 2, h / 2 - 0.5f);
    SceneObject* enemy =
        Instantiate(listEnemys[size_t(k)], {x, y, transform().position().z}, IdentityRotation, &transform());
    if (enemy) enemy->name = "Enemy_" + std::to_string(k);
}

}  // namespace games::comet
