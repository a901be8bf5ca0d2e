#pragma once
// One pipe of the row. Every tap (unless the game is lost) plays its shut
// animation, whose event calls Shut: for a tenth of a second the inner trigger box
// is on, and every collider entering it is counted and its parent told "Damage".
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
}

namespace games::flappy {

class PipeController final : public engine::Component {
public:
    engine::AudioClipPtr pipeSound;
    // Taken at start: the shut animation and the inner trigger box.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> boxColl;
    // Colliders caught in the current shut.
    int combo = 0;

    // Seconds the box stays on after Shut.
    static constexpr float kShutSeconds = 0.1f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Called by the shut animation.
    void Shut();

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRCloseBox();
};

}  // namespace games::flappy
