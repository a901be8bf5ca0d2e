#pragma once
// The player: waits above the start plane, drops onto it when the game starts, and
// hops one row forward per tap, timed to its jump animation. At the animation's end
// it looks straight down: a plane there means a landing (points by the plane's type,
// the plane dips, the player rides it); nothing means a fall and the end of the game.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "framework/GameState.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace games::skyjump {

class GameManagersky;
class PlaneControllersky;
class UIManagersky;

class PlayerControllersky final : public engine::Component {
public:
    enum class DeathType { Fall = 0, OutOfView = 1 };
    // Raised on a death; the game manager ends the game.
    static inline engine::Event<DeathType> PlayerDied;

    // Seconds the start plane takes to slide in; taps count this + 0.3 s after the drop.
    float waitTimeToEnableTouch = 0.5f;
    bool touchDisable = true;
    // Hops made in this game.
    int count = 0;
    // A hop is under way: set on the tap, cleared when the landed plane's dip ends.
    bool isTouched = false;

    // Set in the scene.
    engine::Ref<GameManagersky> gameManager;
    engine::Ref<UIManagersky> UIManager;
    // The coin pick-up burst (a ParticleSystem on its root), cloned by the gold.
    engine::Prefab particle;
    // The visible model; replaced by the selected character's at set-up.
    engine::Ref<engine::SceneObject> childPlayer;
    // Its name is the animator's trigger and its length the hop's duration.
    engine::ClipPtr playerJump;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The end-of-hop event of the jump clip: land on the plane below, or fall.
    void OnAnimationEnd();
    void Die(DeathType deathType);

    const engine::MethodTable* Methods() const override;

private:
    void Hop();
    void Land(PlaneControllersky& plane);
    void UseSelectedCharacter();
    float HopSeconds() const;
    engine::Routine AppearAndEnableTouch();
    engine::Routine MovePlayer();
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::Animator> animator_;
    engine::RoutineId move_{};
    engine::Vec3 hopEnd_{0};
    engine::EventToken stateToken_ = 0;
};

}  // namespace games::skyjump
