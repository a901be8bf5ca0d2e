/*
 * Draws an obstacle's random look once in Start and then turns it each frame if the draw chose
 * spinning. A short routine started there also lifts centred obstacles to the ceiling, using the
 * tunnel height from RoadManager.
 */
#include "games/comet/ObstacleContrller.h"

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

namespace {
Vec3 RandomBetween(Vec3 a, Vec3 b) { return {Random::Range(a.x, b.x), Random::Range(a.y, b.y), Random::Range(a.z, b.z)}; }
}  // namespace

void ObstacleContrller::Start() {
    if (randomRotationAtStart) transform().SetEulerAngles(RandomBetween(minRotation, maxRotation));
    // The draw stays within 0.001 and 0.999, so a frequency of 0 never scales and a frequency of 1
    // does so every time.
    if (Random::Range(0.001f, 0.999f) <= scaleFrequency) transform().SetLocalScale(RandomBetween(minScale, maxScale));
    currentSpeedRotation = Random::Range(minSpeedRotation, maxSpeedRotaion);
    isRotate = Random::Range(0.001f, 0.999f) <= rotationFrequency;
    StartRoutine(CRCentre());
}

Routine ObstacleContrller::CRCentre() {
    co_await WaitForSeconds(0.05f);
    if (!isCenter) co_return;
    auto* road = RoadManager::Instance.Get();
    float h = road ? road->tunnelHeight : 4;
    // Half the tunnel height above the axis, so y = 2 in a tunnel 4 high; z is kept.
    transform().SetLocalPosition({0, h * 0.5f, transform().localPosition().z});
}

void ObstacleContrller::Update() {
    if (isRotate) transform().Rotate(dirRotation * currentSpeedRotation * Time::DeltaTime());
}

}  // namespace games::comet
