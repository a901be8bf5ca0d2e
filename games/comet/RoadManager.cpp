/*
 * Lays the tunnel once and then drives the bend that makes it seem to curve. Start sets posBegin
 * and CreateRoad advances it part by part; later the parts themselves read and advance it as they
 * are reused. While playing, Update sweeps posX, and Bend passes the resulting vector and the
 * craft's z to the materials that ask for it.
 */
#include "games/comet/RoadManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/PlaneController.h"
#include "games/comet/PlayerControllerShip.h"

namespace games::comet {

using namespace engine;

void RoadManager::Awake() {
    if (Instance && Instance.Get() != this) DestroyNow(&Instance->sceneObject());
    Instance = this;
}

void RoadManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void RoadManager::Start() {
    posBegin = {0, 0, -5};
    CreateRoad();
}

void RoadManager::CreateRoad() {
    // Starts the sweep at a random whole number, so the first bend differs between runs.
    posX = float(Random::Range(-20, 20));
    posY = 5;
    auto* manager = GameManagerShip::Instance.Get();
    float coinFrequency = manager ? manager->coinFrequency : 0.1f;
    for (int i = 0; i < lenghtRoad; ++i) {
        SceneObject* part = Instantiate(partOfRoad, posBegin, IdentityRotation, &transform());
        if (part) {
            part->name = "partOfRoad_" + std::to_string(i);
            // The first six parts (z = -5 to 45) stay bare: room to start.
            auto* holder = part->GetComponentInChildren<PlaneController>();
            if (i >= 6 && holder) {
                if (Random::Range(0.0f, 1.01f) <= coinFrequency) holder->CreateItem();
                else holder->CreateEnemy();
            }
        }
        // Parts are 10 units apart: with 14 of them the last stands at z = 125 and posBegin ends
        // at 135.
        posBegin.z += 10;
    }
}

void RoadManager::Update() {
    auto* manager = GameManagerShip::Instance.Get();
    if (!manager || manager->gameState() != GameState::Playing) return;
    // At most one step per 0.03 s, and each moves by a single frame's time. At 60 frames a second
    // that is every second frame, or about half a unit a second.
    if (Time::GameTime() - timeLast <= 0.03f) return;
    timeLast = Time::GameTime();
    // flagX false means posX is falling, true means it is rising.
    if (!flagX) {
        posX -= Time::DeltaTime();
        if (posX < -20) flagX = true;
    }
    // A fall below -20 turns round within the same step.
    if (flagX) {
        posX += Time::DeltaTime();
        if (posX > 20) flagX = false;
    }
}

float RoadManager::BendFromZ() {
    auto* manager = GameManagerShip::Instance.Get();
    // Without a craft the stored value stays, so the bend does not jump after a crash.
    if (auto* craft = manager ? manager->playerControllership.Get() : nullptr)
        bendFromZ_ = craft->transform().position().z;
    return bendFromZ_;
}

void RoadManager::Bend(Material& material) {
    // The first call in a frame fixes the bend for that whole frame and forgets which materials
    // were served.
    if (Time::FrameCount() != bendFrame_) {
        bendFrame_ = Time::FrameCount();
        bendVector_ = OffsetVector();
        bendFrom_ = BendFromZ();
        bent_.clear();
    }
    if (std::find(bent_.begin(), bent_.end(), &material) != bent_.end()) return;
    bent_.push_back(&material);
    // Values are written only when they differ, which spares needless material changes.
    if (material.GetVector("_OffSetV") != bendVector_) material.SetVector("_OffSetV", bendVector_);
    if (material.GetFloat("_BendFromZ") != bendFrom_) material.SetFloat("_BendFromZ", bendFrom_);
}

void RoadManager::MovePosXLeft() {
    posX -= Time::DeltaTime();
    if (posX < -20) flagX = true;
}

void RoadManager::MovePosXRight() {
    posX += Time::DeltaTime();
    if (posX > 20) flagX = false;
}

void RoadManager::MovePosYTop() {
    posY += Time::DeltaTime();
    if (posY > 3) flagY = true;
}

void RoadManager::MovePosYDow() {
    posY -= Time::DeltaTime();
    if (posY < -4) flagY = false;
}

}  // namespace games::comet
