#pragma once
// Twist's screens: the menu (faded in before a game and after it), the score while
// playing, the continue offer when the player has lives, and the final screen with the
// last and best scores, restart and the way home. A tap while the menu is fully shown
// starts a game.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/AdsController.h"

namespace games::twist {

class CanvasManager final : public engine::Component {
public:
    // The score of the game in play.
    int m_point = 0;
    // Set in the scene; the menu group, the score and the restart button and the
    // game-over texts are found by name among the canvas's children when left unset.
    engine::Ref<engine::Text> score, lastScoreGameOver, bestScoreGameOver, textStart, continueText;
    engine::Ref<engine::Button> buttonRestart, home1, buttonFreeLife, buttonContinueYES, buttonContinueNO;
    engine::Ref<engine::SceneObject> scoreGameOverParent;
    engine::Ref<engine::CanvasGroup> menuCanvasGroup, continueCanvasGroup;
    engine::Ref<shell::AdsController> ControllerAds;

    void Add1Point();
    // A touch: starts a game when the menu is fully shown and waiting for one.
    void OnTouch();
    // Whether the menu waits for a tap to start a game.
    bool WaitsForStart() const { return waitsForStart_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndOfGame();
    void OfferContinue();
    void ContinueYes();
    void ContinueNo();
    void FinalGameOver();
    void FreeLife();
    void ShowGameItems(bool scoreShown, bool gameOverShown);
    void FadeMenu(bool in);
    void FadeContinue(bool in);
    engine::Routine CRFade(engine::Ref<engine::CanvasGroup> group, bool in, bool raiseGameStarted);
    engine::Routine CRStart();

    engine::RoutineId menuFade_, continueFade_;
    bool waitsForStart_ = false;
    engine::EventToken left_, right_, ended_;
};

}  // namespace games::twist
