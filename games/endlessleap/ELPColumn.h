#pragma once
// A column: the player lands on it from above and rides along; the first landing on
// a column that gives a bonus scores. A moving column bobs up and down within its
// move range.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::endlessleap {

class ELPColumn final : public engine::Component {
public:
    bool giveBonus = true;
    // Set on the moving templates.
    bool movingColumn = false;
    // The phase of the bob, drawn at start in [-1, 1].
    float startingHeight = 0;
    // Lowest and highest height of a moving column.
    engine::Vec2 moveRange{0, 0};
    // Radians per second of the bob.
    float moveSpeed = 1;
    // How far the top surface is above the object's position (units): a continue
    // puts the player back on it.
    float topHeight = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void SetMoveRange(engine::Vec2 range) { moveRange = range; }
    void NoBonus() { giveBonus = false; }

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::endlessleap
