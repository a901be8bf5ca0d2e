/*
 * Counts ended games in the prefs and fades a popup in when enough have been played. Each
 * OnGameEnded runs CountGame, which saves the new count and may call Show; a button press goes
 * through Answer, which stores the next count and calls Hide. CRShow and CRHide do the fading and
 * also attach and detach the button handlers.
 */
#include "games/twist/RateUsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/twist/GameManagertwis.h"

namespace games::twist {

using namespace engine;

namespace {
constexpr float kFadeSeconds = 1;
constexpr int kNeverAsk = -1;
}  // namespace

void RateUsManager::Awake() {
    if (!popupCanvasGroup) return;
    popupCanvasGroup->SetAlpha(0);
    popupCanvasGroup->sceneObject().SetActive(false);
}

void RateUsManager::OnEnable() {
    ended_ = GameManagertwis::OnGameEnded.Add(this, [this] { CountGame(); });
}

void RateUsManager::OnDisable() { GameManagertwis::OnGameEnded.RemoveAndClear(ended_); }

bool RateUsManager::IsShown() const { return popupCanvasGroup && popupCanvasGroup->sceneObject().activeSelf(); }

void RateUsManager::CountGame() {
    int count = Prefs::GetInt(kLevelsPlayedKey, 0);
    if (count == kNeverAsk) return;
    // The stored count is the games ended since the last answer, this one included.
    Prefs::SetInt(kLevelsPlayedKey, count + 1);
    Prefs::Save();
    // With the limit at 30, a stored 29 becomes 30 and shows the popup. The test is "at least", so
    // an unanswered popup comes back after game 31 as well.
    if (count + 1 >= NumberOfLevelPlayedToShowRateUs) Show();
}

void RateUsManager::Show() {
    if (!popupCanvasGroup) return;
    // A fade still running would write the alpha in the same frames as the new one, so it is
    // stopped first.
    StopAllRoutines();
    StartRoutine(CRShow());
}

void RateUsManager::Hide() {
    if (!popupCanvasGroup) return;
    StopAllRoutines();
    StartRoutine(CRHide());
}

Routine RateUsManager::CRShow() {
    popupCanvasGroup->SetAlpha(0);
    popupCanvasGroup->sceneObject().SetActive(true);
    // The popup is tested again on each pass because it can be destroyed while the routine waits
    // for the next frame.
    for (float t = 0; t < kFadeSeconds && popupCanvasGroup; t += Time::DeltaTime()) {
        popupCanvasGroup->SetAlpha(t / kFadeSeconds);
        co_await NextFrame();
    }
    if (!popupCanvasGroup) co_return;
    popupCanvasGroup->SetAlpha(1);
    // Attached after the fade-in, so a press on a half-visible button gives no answer. The names
    // are the keys CRHide removes them by.
    if (btnYes) btnYes->onClick.Add("Yes", this, [this] { Yes(); });
    if (btnLater) btnLater->onClick.Add("Later", this, [this] { Later(); });
    if (btnNever) btnNever->onClick.Add("Never", this, [this] { Never(); });
}

Routine RateUsManager::CRHide() {
    for (float t = 0; t < kFadeSeconds && popupCanvasGroup; t += Time::DeltaTime()) {
        popupCanvasGroup->SetAlpha(1 - t / kFadeSeconds);
        co_await NextFrame();
    }
    if (!popupCanvasGroup) co_return;
    popupCanvasGroup->SetAlpha(0);
    popupCanvasGroup->sceneObject().SetActive(false);
    if (btnYes) btnYes->onClick.Remove("Yes");
    if (btnLater) btnLater->onClick.Remove("Later");
    if (btnNever) btnNever->onClick.Remove("Never");
}

void RateUsManager::Answer(int count) {
    Prefs::SetInt(kLevelsPlayedKey, count);
    Prefs::Save();
    Hide();
}

void RateUsManager::Yes() {
    Application::OpenURL(androidStorePageLink);
    Answer(kNeverAsk);
}

void RateUsManager::Later() { Answer(0); }

void RateUsManager::Never() { Answer(kNeverAsk); }

}  // namespace games::twist
