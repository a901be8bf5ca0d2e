/*
 * Runs a gold piece through both of its exits. Touching the player pays out and destroys it, while
 * dropping out of view switches it off and puts it in GameManagersky's freeGold, from where a
 * plane can take it again.
 */
#include "games/skyjump/GoldControllersky.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlayerControllersky.h"

namespace games::skyjump {

using namespace engine;

void GoldControllersky::Start() {
    started_ = true;
    if (!colors.empty()) StartRoutine(CRCycleColors());
}

void GoldControllersky::OnEnable() {
    // The first enable comes before Start, which launches the cycle itself; without started_ two
    // cycles would run at once.
    if (started_ && !colors.empty()) StartRoutine(CRCycleColors());
}

Routine GoldControllersky::CRCycleColors() {
    // Its own colour: the other pieces keep theirs.
    auto* renderer = GetComponent<Renderer>();
    // Both callers check that colors is not empty, which the modulo relies on.
    for (size_t i = 0; renderer; i = (i + 1) % colors.size()) {
        renderer->SetColor(colors[i]);
        co_await WaitForSeconds(0.7f);
    }
}

void GoldControllersky::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (auto* sound = SoundManagersky::Instance.Get()) sound->PlaySound(sound->coin);
    if (auto* coins = CoinManagersky::Instance.Get()) coins->AddCoins(1);
    auto* player = other.GetComponent<PlayerControllersky>();
    if (player && player->particle) {
        SceneObject* burst = Instantiate(player->particle, transform().position(), Euler(-90, 0, 0));
        if (burst) {
            burst->transform().SetParent(&player->transform(), true);
            if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
            Destroy(burst, 1);
        }
    }
    Destroy(&sceneObject());
}

// freeGold shares the planes' limit; with reuse off that is 0, so the piece is destroyed at once.
void GoldControllersky::OnBecameInvisible() {
    auto& free = GameManagersky::freeGold;
    if (int(free.size()) >= GameManagersky::maxFreePlanes) {
        Destroy(&sceneObject());
        return;
    }
    // Off first, so that leaving a switched-off plane does not switch it on.
    sceneObject().SetActive(false);
    // Still attached, it would be found by the plane's GetStarted, which then takes no new gold.
    transform().SetParent(nullptr, false);
    free.push_back(this);
}

}  // namespace games::skyjump
