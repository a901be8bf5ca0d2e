/*
 * Turns the ball's first entry into points on the static score and combo, shows both through the
 * manager, then bursts the hoop after a delay.
 */
#include "games/dunk/ringManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Collider2D.h"
#include "games/dunk/gameManagerdunk.h"

namespace games::dunk {

void ringManager::Start() {
    if (auto* o = engine::SceneObject::Find("soundManager")) sound = o->GetComponent<engine::AudioSource>();
}

void ringManager::OnTriggerEnter2D(engine::Collider2D& other) {
    // A ball bouncing inside the hoop enters again: the hoop scores once.
    if (!other.CompareTag("ball") || scored_) return;
    scored_ = true;
    if (bound) bound->SetActive(false);
    using Game = gameManagerdunk;
    if (tch == 1) {
        // Consumed here, so one rim touch lowers the worth of one pass only.
        tch = 0;
        Game::score += 1;
    } else {
        // Raised before it is added: from combo 1, two clean passes score 2 and then 3.
        Game::combo += 1;
        Game::score += Game::combo;
    }
    if (Game* game = Game::instance.Get()) {
        game->showScore(Game::score);
        game->showCombo(Game::combo);
    }
    StartRoutine(CRBurst());
}

engine::Routine ringManager::CRBurst() {
    co_await engine::WaitForSeconds(kBurstDelay);
    if (sound) sound->Play();
    if (explosion) explosion->SetActive(true);
    // Hidden last because this component sits on dad.
    if (dad) dad->SetActive(false);
}

}  // namespace games::dunk
