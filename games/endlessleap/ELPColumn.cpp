/*
 * Moves a bobbing column along a sine and decides which player contacts count as landings.
 */
#include "games/endlessleap/ELPColumn.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collision2D.h"

namespace games::endlessleap {

using namespace engine;

void ELPColumn::Start() {
    startingHeight = Random::Range(-1.f, 1.f);
}

void ELPColumn::Update() {
    if (!movingColumn) return;
    float mid = (moveRange.x + moveRange.y) / 2;
    // A range of -4 to 0 gives mid -2 and half 2, so the sine spans exactly that range.
    float half = (moveRange.y - moveRange.x) / 2;
    Vec3 p = transform().position();
    transform().SetPosition({p.x, mid + half * std::sin(moveSpeed * Time::GameTime() + startingHeight), p.z});
}

void ELPColumn::OnCollisionEnter2D(const Collision2D& collision) {
    SceneObject* other = collision.sceneObject();
    if (!other || !other->CompareTag("Player")) return;
    // Contact from level with or below the column's position is no landing.
    if (other->transform().position().y <= transform().position().y) return;
    other->SendMessage("PlayerLanded");
    if (giveBonus) {
        other->SendMessage("ChangeScore", &sceneObject());
        // Cleared so later landings here score nothing.
        giveBonus = false;
    }
    // As a child, the player moves with a bobbing column.
    other->transform().SetParent(&transform());
}

const MethodTable* ELPColumn::Methods() const {
    static const MethodTable table{{
        {"NoBonus", &ELPColumn::NoBonus},
    }};
    return &table;
}

}  // namespace games::endlessleap
