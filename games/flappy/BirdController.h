#pragma once
// A bird flying right across the pipes. A pipe side knocks it back towards the
// middle; the escape zone loses the game; a shutting pipe sends it "Damage". Its hit
// collider is a child object, so the pipe's message to that collider's parent
// reaches this component.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class Rigidbody2D;
}

namespace games::flappy {

class BirdController final : public engine::Component {
public:
    // Units per second, drawn at start from this range (set in the scene).
    float minSpeed = 5, maxSpeed = 10;
    float speed = 0;
    // Knocked back by a pipe side, on the way to (x, y).
    bool hitPipe = false;
    float x = 0, y = 0;
    engine::AudioClipPtr hitSound, deadSound;
    // The blood effect's template.
    engine::Prefab deadFX;
    engine::Ref<engine::Animator> anim;

    // The motion rules of this game are stated per frame of its 60 frames per
    // second; they are scaled by frame time so any frame rate (and a pause) keeps them.
    static constexpr float kReferenceFps = 60;
    // Units per reference frame: flying off after a lost game, and being knocked back.
    static constexpr float kEscapeStep = 0.1f;
    static constexpr float kKnockBackStep = 0.5f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Caught by a pipe: scores, bleeds, throws a bone, dies.
    void Damage();

    const engine::MethodTable* Methods() const override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
    bool dead_ = false;
};

}  // namespace games::flappy
