#include "games/dunk/HoopTriggers.h"

#include "games/dunk/gameManagerdunk.h"
#include "games/dunk/ringManager.h"

namespace games::dunk {

void touchCounter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("ball")) return;
    ringManager::tch = 1;
    gameManagerdunk::combo = 1;
    // The second is counted on the manager: the hoop may burst or its segment leave
    // before it is over.
    if (gameManagerdunk* game = gameManagerdunk::instance.Get()) game->StartRoutine(CRForget());
}

engine::Routine touchCounter::CRForget() {
    co_await engine::WaitForSeconds(kTouchSeconds);
    ringManager::tch = 0;
}

void ring2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("ball") && col) col->SetEnabled(false);
}

void ring3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("ball") && col) col->SetEnabled(true);
}

}  // namespace games::dunk
