#pragma once
// A plane of a row: flies sideways with its row, may carry a gold piece, dips when the
// player lands on it, and retires itself (to the free list, or destroyed when the
// list is full) once it has left the play area.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::skyjump {

class GameManagersky;
class PlayerControllersky;

// The points a landing scores: 1, 2 or 3.
enum class PlaneType { One = 1, Two = 2, Three = 3 };

class PlaneControllersky final : public engine::Component {
public:
    PlaneType type = PlaneType::One;  // set on each template
    float speed = 0;                  // units per second
    engine::Vec3 dir{-1, 0, 0};
    bool stopMoving = true;
    bool isBounce = false;
    // Seconds of each half of the dip, and its depth in units.
    float bounceTime = 0.07f;
    float bounceLength = 0.2f;
    engine::Ref<PlayerControllersky> player;
    engine::Ref<GameManagersky> gameManager;

    void Start() override;
    void Update() override;
    void OnBecameInvisible() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Moves again and may take a gold piece (never a second one).
    void GetStarted();
    // The dip under a landing player; when it ends the player may hop again.
    void Bounce();
    // Leaves play: to the free list when it has room, else destroyed shortly.
    void BecomeFreePlane();

private:
    bool LeftPlayArea() const;
    engine::Routine CRBounce();
};

}  // namespace games::skyjump
