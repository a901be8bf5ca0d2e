#pragma once
// The hopper: one grid step per move (forward +x, backward -x, left +z, right -z),
// pushed back by obstacles, carried by logs, and gone when it dies. Moves come as the
// "Move" message from the controller, or from the keyboard axes.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::lanedash {

class LDGPlayer final : public engine::Component {
public:
    // Ways to die, which pick the death effect.
    enum DeathType { kRunOver = 0, kDrowned = 1, kCaught = 2 };

    // Set in the scene.
    engine::Ref<engine::SceneObject> gameController;  // found by tag "GameController" when unset
    float speed = 0.1f;                               // units per second
    engine::Ref<engine::SceneObject> moveLimits;      // kept at the player's x
    // The hop, played at `speed` (a one-second clip lasts one unit's move) and
    // backwards when pushed back; the bounce on a coin, half blended over the hop.
    engine::ClipPtr animationMove, animationCoin;
    std::vector<engine::Prefab> deathEffect;  // by DeathType
    std::vector<engine::AudioClipPtr> soundMove, soundCoin;
    std::string soundSourceTag = "GameController";

    bool isMoving = false;
    engine::Vec3 previousPosition{0};
    engine::Vec3 targetPosition{0};
    float moveDelay = 0;  // seconds left of a push-back, moves wait for it
    bool isDead = false;

    void Start() override;
    void Update() override;

    // "forward", "backward", "left" or "right" (any case); ignored while moving or
    // during a push-back.
    void Move(std::string direction);
    // Back to where the move started, then no move for `delay` seconds.
    void CancelMove(float delay);
    void AddCoin(int amount);
    // Once: tells the controller, leaves the effect for `deathType`, and is removed.
    void Die(int deathType);

    const engine::MethodTable* Methods() const override;

private:
    engine::AnimationState* State(const engine::ClipPtr& clip);
};

}  // namespace games::lanedash
