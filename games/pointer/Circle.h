#pragma once
// A circle: the head (not an item, on the snake), a free circle waiting to be caught,
// or a body circle that moves to where the circle ahead of it was and draws a line
// to it. The head's trigger catches free circles; a body circle's line that the head
// crosses ends the game.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"

namespace games::pointer {

class GameManager1;

class Circle final : public engine::Component {
public:
    static constexpr float kBodyScale = 0.5f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kJoinSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.3f;

    bool isOnSnake = false;
    // False on the head.
    bool isItem = true;
    engine::Ref<Circle> circleToFollow;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::LineRenderer> line;
    // Its position at its last move.
    engine::Vec3 posOld{0};
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager1> gm;
    // The first body follows the head directly; its line always touches the head.
    bool imFirstBody = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Moves to where the circle it follows is now.
    void Move();
    // Caught by the head: travels along the snake to its end and joins it there.
    void ActivateAsSnakePart();
    // Free: neither on the snake nor on its way to join it.
    bool IsFree() const { return !isOnSnake && !joining_ && isItem; }

private:
    void ActivateAsElement();
    void HideLineAndCollider();
    void CheckLine();

    bool started_ = false;
    bool joining_ = false;
};

}  // namespace games::pointer
