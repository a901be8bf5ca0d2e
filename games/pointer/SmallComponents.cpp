/*
 * Gives the Pointer menu's small buttons their click actions and hides those that do not apply.
 * Clicks arrive by name through each method table, while the hiding happens in the engine's wake
 * and enable callbacks.
 */
#include "games/pointer/SmallComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Method.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "games/pointer/Util.h"

namespace games::pointer {

void ButtonOpenUrl::OnClicked() { engine::Application::OpenURL(url); }

// The static table is built once and shared by all instances. Its key must equal the name passed
// to AddMethod in the scene.
const engine::MethodTable* ButtonOpenUrl::Methods() const {
    static const engine::MethodTable table{{{"OnClicked", &ButtonOpenUrl::OnClicked}}};
    return &table;
}

void ButtonLeaderboard::OnClicked() { engine::Log::Message("OnClickedOpenLeaderboard"); }

const engine::MethodTable* ButtonLeaderboard::Methods() const {
    static const engine::MethodTable table{{{"OnClicked", &ButtonLeaderboard::OnClicked}}};
    return &table;
}

void ButtonReplay::Awake() {
    // A missing key reads as 0, so the button starts hidden on a fresh install.
    if (engine::Prefs::GetInt(kHaveVideoKey, 0) != 1) sceneObject().SetActive(false);
}

void ButtonReplay::OnClicked() { engine::Log::Message("OnClickedOpenReplay"); }

const engine::MethodTable* ButtonReplay::Methods() const {
    static const engine::MethodTable table{{{"OnClicked", &ButtonReplay::OnClicked}}};
    return &table;
}

void DesactivateIfWeb::OnEnable() {
    if (engine::Application::isMobilePlatform()) sceneObject().SetActive(false);
}

}  // namespace games::pointer
