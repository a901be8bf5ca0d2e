/*
 * Runs the screens from one flag and two fades. CRStart sets waitsForStart_ and fades the menu in;
 * a tap then clears the flag, fades the menu out and raises the game's start. When the game ends,
 * EndOfGame goes to the final screen or to the continue offer, whose yes button sets the flag
 * again and whose no button leads to the final screen. Menu and offer have one fade routine each,
 * and a new fade stops the old one.
 */
#include "games/twist/CanvasManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/standalone/GameFlow.h"
#include "games/twist/AdsManager.h"
#include "games/twist/GameManagertwis.h"
#include "games/twist/InputTouch.h"
#include "games/twist/Player.h"
#include "games/twist/Scene.h"
#include "games/twist/Score.h"

namespace games::twist {

using namespace engine;

namespace {
// Alpha a fade adds or takes away each frame.
constexpr float kFadeStep = 0.03f;
// The menu first shows this long after the scene starts, seconds.
constexpr float kMenuDelay = 2;
// A game needs this score for a continue to be offered.
constexpr int kScoreToContinue = 3;
// Lives a watched rewarded video gives.
constexpr int kLivesPerVideo = 3;

// A field set in the scene wins. A path that isn't found leaves the field empty, which later code
// tests for.
template <class T>
void FindIfUnset(Ref<T>& field, Transform& root, std::string_view path) {
    if (field) return;
    if (Transform* t = root.Find(path)) field = t->sceneObject().template GetComponent<T>();
}

void Show(const Ref<Text>& text, bool shown) {
    if (text) text->sceneObject().SetActive(shown);
}
void Show(const Ref<Button>& button, bool shown) {
    if (button) button->sceneObject().SetActive(shown);
}
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Player* Ball() { return FindObjectOfType<Player>(); }
}  // namespace

// The continue group, its text and buttons, home1 and buttonFreeLife are not looked up here: they
// work only when set in the scene.
void CanvasManager::Awake() {
    Transform& root = transform();
    FindIfUnset(menuCanvasGroup, root, "Menu");
    FindIfUnset(score, root, "Score");
    FindIfUnset(buttonRestart, root, "Menu/ButtonRestart");
    if (!scoreGameOverParent)
        if (Transform* t = root.Find("Menu/scoreGameOverParent")) scoreGameOverParent = &t->sceneObject();
    FindIfUnset(lastScoreGameOver, root, "Menu/scoreGameOverParent/LastScore");
    FindIfUnset(bestScoreGameOver, root, "Menu/scoreGameOverParent/BestScore");
    FindIfUnset(textStart, root, "Menu/TextStart");
    m_point = 0;
    if (score) score->SetText("0");
}

void CanvasManager::OnEnable() {
    left_ = InputTouch::OnTouchLeft.Add(this, [this] { OnTouch(); });
    right_ = InputTouch::OnTouchRight.Add(this, [this] { OnTouch(); });
    ended_ = GameManagertwis::OnGameEnded.Add(this, [this] { EndOfGame(); });
}

// The events are static and outlast the scene, so the tokens kept by OnEnable are handed back
// here. Enabling again then leaves one subscription per event, not two.
void CanvasManager::OnDisable() {
    InputTouch::OnTouchLeft.RemoveAndClear(left_);
    InputTouch::OnTouchRight.RemoveAndClear(right_);
    GameManagertwis::OnGameEnded.RemoveAndClear(ended_);
}

void CanvasManager::Start() {
    ControllerAds = shell::FindAdService();
    Show(textStart, true);
    if (textStart) textStart->SetText("");
    ShowGameItems(false, false);
    Show(buttonFreeLife, false);
    if (continueCanvasGroup) continueCanvasGroup->sceneObject().SetActive(false);
    Show(home1, false);
    // A fade in starts from the alpha the group already has, so it must be cleared for the menu to
    // appear gradually.
    if (menuCanvasGroup) menuCanvasGroup->SetAlpha(0);
    StartRoutine(CRStart());
}

Routine CanvasManager::CRStart() {
    co_await WaitForSeconds(kMenuDelay);
    waitsForStart_ = true;
    FadeMenu(true);
    if (buttonRestart) {
        // Removing by name first keeps a repeated registration from running the action twice.
        buttonRestart->onClick.Remove("Restart");
        buttonRestart->onClick.Add("Restart", this, [] { framework::standalone::RestartScene(kSceneName); });
    }
    if (buttonFreeLife) {
        buttonFreeLife->onClick.Remove("FreeLife");
        buttonFreeLife->onClick.Add("FreeLife", this, [this] { FreeLife(); });
    }
}

// Callers pass false for the score; it is OnTouch that shows it, once a game is starting.
void CanvasManager::ShowGameItems(bool scoreShown, bool gameOverShown) {
    Show(score, scoreShown);
    Show(lastScoreGameOver, gameOverShown);
    Show(bestScoreGameOver, gameOverShown);
    Show(buttonRestart, gameOverShown);
    Show(scoreGameOverParent, gameOverShown);
}

void CanvasManager::Add1Point() {
    ++m_point;
    if (score) score->SetText(m_point);
}

void CanvasManager::OnTouch() {
    // Only a tap on the fully shown start menu starts a game: the final screen's menu
    // is shown the same way, but there the ball has fallen and only its buttons act.
    if (!waitsForStart_ || !menuCanvasGroup || menuCanvasGroup->alpha() != 1) return;
    if (!Input::anyKeyDown() && !Input::GetMouseButtonDown(0)) return;
    waitsForStart_ = false;
    Show(score, true);
    // Two fades left running on one group would push its alpha in opposite directions.
    if (menuFade_) StopRoutine(menuFade_);
    menuFade_ = StartRoutine(CRFade(menuCanvasGroup, false, true));
}

void CanvasManager::FadeMenu(bool in) {
    if (menuFade_) StopRoutine(menuFade_);
    menuFade_ = StartRoutine(CRFade(menuCanvasGroup, in, false));
}

void CanvasManager::FadeContinue(bool in) {
    if (continueFade_) StopRoutine(continueFade_);
    continueFade_ = StartRoutine(CRFade(continueCanvasGroup, in, false));
}

// The group reference is taken by value so that it lives in the routine across frames, and it is
// tested again after each wait because the group may be gone by then. A fade in continues from the
// present alpha; a fade out first jumps to 1.
Routine CanvasManager::CRFade(Ref<CanvasGroup> group, bool in, bool raiseGameStarted) {
    if (group) {
        if (in) {
            group->sceneObject().SetActive(true);
            while (group && group->alpha() < 1) {
                group->SetAlpha(group->alpha() + kFadeStep);
                co_await NextFrame();
            }
        } else {
            group->SetAlpha(1);
            while (group && group->alpha() > 0) {
                group->SetAlpha(group->alpha() - kFadeStep);
                co_await NextFrame();
            }
        }
        // Steps of 0.03 don't land on the end value: from 0, 33 steps give 0.99 and the 34th
        // passes 1. Setting it exactly matters because OnTouch compares the alpha with 1.
        if (group) group->SetAlpha(in ? 1 : 0);
        // A faded-out continue offer takes no more clicks.
        if (group && !in && group == continueCanvasGroup) group->sceneObject().SetActive(false);
    }
    // Raised after the fade, so the game starts once the menu is gone. A fade stopped midway never
    // gets here, while a missing group starts the game at once.
    if (raiseGameStarted) GameManagertwis::OnGameStart();
}

// With 2 points the game is over however many lives are left; with 3 points and 1 life a continue
// is offered; with 3 points and no life it is over.
void CanvasManager::EndOfGame() {
    if (m_point < kScoreToContinue || GameManagertwis::GetPlayerLife() <= 0) {
        FinalGameOver();
        framework::standalone::ShowGameOverAd(ControllerAds);
    } else {
        OfferContinue();
    }
}

void CanvasManager::OfferContinue() {
    if (Player* ball = Ball()) ball->Stop();
    if (continueText)
        continueText->SetText("YOU HAVE " + std::to_string(GameManagertwis::GetPlayerLife()) + " LIFE \n\nCONTINUE?");
    Show(textStart, false);
    ShowGameItems(false, false);
    Show(buttonFreeLife, false);
    Show(home1, true);
    FadeContinue(true);
    if (buttonContinueYES) {
        buttonContinueYES->onClick.Remove("ContinueYES");
        buttonContinueYES->onClick.Add("ContinueYES", this, [this] { ContinueYes(); });
    }
    if (buttonContinueNO) {
        buttonContinueNO->onClick.Remove("ContinueNO");
        buttonContinueNO->onClick.Add("ContinueNO", this, [this] { ContinueNo(); });
    }
}

void CanvasManager::ContinueYes() {
    // The offer stays active while it fades out, so both actions are taken off first; otherwise a
    // second click could spend another life or choose the other answer.
    if (buttonContinueYES) buttonContinueYES->onClick.Remove("ContinueYES");
    if (buttonContinueNO) buttonContinueNO->onClick.Remove("ContinueNO");
    FadeContinue(false);
    Show(textStart, true);
    ShowGameItems(false, false);
    Show(home1, false);
    waitsForStart_ = true;
    FadeMenu(true);
    // The offer is made only with at least one life, so this doesn't go below 0. m_point is left
    // as it is, and the resumed game counts on from it.
    GameManagertwis::SetPlayerLife(GameManagertwis::GetPlayerLife() - 1);
    if (Player* ball = Ball()) ball->PutBackOnLastGoodCube();
}

void CanvasManager::ContinueNo() {
    if (buttonContinueYES) buttonContinueYES->onClick.Remove("ContinueYES");
    if (buttonContinueNO) buttonContinueNO->onClick.Remove("ContinueNO");
    FadeContinue(false);
    Show(textStart, true);
    ShowGameItems(false, false);
    FinalGameOver();
}

void CanvasManager::FinalGameOver() {
    // Saving comes before reading the best score, so whatever the save changes is already in the
    // number shown.
    Score::SaveLastScore(m_point);
    if (lastScoreGameOver) lastScoreGameOver->SetText(m_point);
    if (bestScoreGameOver) bestScoreGameOver->SetText(Score::LoadBestScore());
    if (continueCanvasGroup) continueCanvasGroup->sceneObject().SetActive(false);
    Show(textStart, false);
    ShowGameItems(false, true);
    AdsManager* ads = AdsManager::instance.Get();
    Show(buttonFreeLife, ads && ads->IsReadyRewardedVideo());
    Show(home1, true);
    FadeMenu(true);
    framework::standalone::ShowGameOverAd(ControllerAds);
}

void CanvasManager::FreeLife() {
    if (Player* ball = Ball()) ball->Stop();
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads) return;
    ads->ShowRewardedVideo([this](bool success) {
        Log::Message(std::string("rewarded video success ? ") + (success ? "True" : "False"));
        if (success) GameManagertwis::SetPlayerLife(GameManagertwis::GetPlayerLife() + kLivesPerVideo);
        // Runs on either answer. With 5 points and no lives, a watched video gives 3 lives, so
        // this time the continue offer is made.
        EndOfGame();
    });
}

}  // namespace games::twist
