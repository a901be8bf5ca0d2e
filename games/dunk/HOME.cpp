/*
 * Fills the title screen's texts once from the stored progress, then turns button presses into
 * scene loads or the showing and hiding of the info panel. The back key is polled every frame and
 * leaves by the same way as the MENU button.
 */
#include "games/dunk/HOME.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/standalone/GameFlow.h"
#include "games/dunk/Progress.h"
#include "games/dunk/Scene.h"

namespace games::dunk {

void HOME::Start() {
    if (best) best->SetText("BEST " + std::to_string(kBest.Get()));
    if (coins) coins->SetText(std::to_string(engine::Prefs::GetInt(kCreditKey)));
    if (info) info->SetActive(false);
}

void HOME::Update() {
    if (engine::Input::BackPressed()) menu();
}

void HOME::play() { engine::SceneManager::LoadScene(kMainScene); }
void HOME::shop() { engine::SceneManager::LoadScene(kShopScene); }
void HOME::infos() {
    if (info) info->SetActive(true);
}
void HOME::home() {
    if (info) info->SetActive(false);
}
void HOME::menu() { framework::standalone::BackToLauncher(); }

const engine::MethodTable* HOME::Methods() const {
    // Built on the first call and shared from then on; its strings must match the onClick names
    // given where the buttons are made.
    static const engine::MethodTable table{{
        {"play", &HOME::play},
        {"shop", &HOME::shop},
        {"infos", &HOME::infos},
        {"home", &HOME::home},
        {"menu", &HOME::menu},
    }};
    return &table;
}

}  // namespace games::dunk
