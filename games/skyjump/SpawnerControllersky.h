#pragma once
// One row of planes: fills the row at once, then emits a plane at its own place every
// waitTime seconds (faster rows more often), counting only unfrozen frames, until it
// is retired.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::skyjump {

class GameManagersky;

class SpawnerControllersky final : public engine::Component {
public:
    // Planes placed ahead of the spawner when the row starts.
    int initialPlanes = 7;
    // (-1, 0, 0) for a left-flying row, (1, 0, 0) for a right-flying one.
    engine::Vec3 planeMoveDirection{-1, 0, 0};
    // No emitting while set; a retired row sets it.
    bool stopRandom = true;
    // Units per second, and seconds between two planes; drawn by GetStarted.
    float planeSpeed = 0;
    float waitTime = 0;
    engine::Ref<GameManagersky> gameManager;

    void Start() override;
    // Draws the row's speed and rhythm and starts emitting.
    void GetStarted();
    // A plane at a world position, flying with the row: a free one when there is one,
    // else a clone of a template drawn from the manager's planes.
    void SpawnNewPlane(engine::Vec3 position);

private:
    engine::Routine CREmit(int prefill);
    bool started_ = false;
};

}  // namespace games::skyjump
