#pragma once
// The in-game UI manager of a framework game: the start panel, the in-game header,
// the game-over panel (shown the game's delay after GameOver, with an interstitial),
// settings, the daily reward and the way back to the launcher. Panels are set in the
// scene; a missing one is skipped.
#include <chrono>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Activation.h"
#include "engine/core/Component.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/Banks.h"
#include "framework/DailyReward.h"
#include "framework/GameState.h"
#include "framework/Share.h"
#include "framework/Utilities.h"
#include "shell/AdsController.h"

namespace framework {

template <class Game>
class UIManager : public engine::Component {
public:
    using Ref = engine::Ref<engine::SceneObject>;

    // Set in the scene.
    engine::Ref<typename Game::GameManager> gameManager;
    Ref header, title, tapToStart, characterSelectBtn, menuButtons, dailyRewardBtn, rewardUI, settingsUI;
    Ref soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn, shareUI;
    // Present in some games only (see the configuration): the new-best marker, the
    // social buttons, Rad Oder's loading panel, Divuvu Vizovo's help button and
    // instructions, Comet's play, restart, character and share buttons, its main canvas
    // and in-scene character panel.
    Ref newBestScore, leaderboardBtn, achievementBtn, loadingUI, helpBtn, instructions;
    Ref playBtn, restartBtn, characterBtn, shareBtn, mainCanvas, characterSelectionUI;
    // Dorude's canvases (mainCanvas is its main one) and the panel that dims its
    // game-over screen.
    Ref settingsCanvas, storeCanvas, blackPanel;
    engine::Ref<ShareUIPanel> shareUIController;
    engine::Ref<engine::Text> score, bestScore, coinText, dailyRewardBtnText;
    // The game-over panel's run score and "BEST n", where the game has them.
    engine::Ref<engine::Text> finalScore, finalBest;
    engine::Ref<RewardUIController<Game>> rewardPanel;
    // Taken at start from `score` (state "NewScore") and `dailyRewardBtn` (triggers
    // "activate" and "deactivate").
    engine::Ref<engine::Animator> scoreAnimator, dailyRewardAnimator;
    // Found at start by the object name "AdsController".
    engine::Ref<shell::AdsController> ControllerAds;

    void OnEnable() override {
        stateToken_ = Game::GameManager::GameStateChanged.Add(
            this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
        scoreToken_ = ScoreBank<Game>::ScoreUpdated.Add(this, [this](int s) { OnScoreUpdated(s); });
    }
    void OnDisable() override {
        Game::GameManager::GameStateChanged.RemoveAndClear(stateToken_);
        ScoreBank<Game>::ScoreUpdated.RemoveAndClear(scoreToken_);
    }

    void Start() override {
        if (score) scoreAnimator = score->GetComponent<engine::Animator>();
        if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->GetComponent<engine::Animator>();
        ControllerAds = shell::FindAdService();
        Reset();
        ShowStartUI();
    }

    void Update() override {
        ShowFinalScore();
        // The device's back key leaves for the launcher, as the MENU button does.
        if (engine::Input::BackPressed()) {
            menu();
            return;
        }
        auto* bank = ScoreBank<Game>::Instance.Get();
        auto* coins = CoinBank<Game>::Instance.Get();
        bool labels = !Game::config.canvasLayout || IsActive(mainCanvas);
        if (labels && score && bank) score->SetText(bank->Score);
        if (labels && bestScore && bank) bestScore->SetText(bank->HighScore);
        if (labels && coinText && coins) coinText->SetText(coins->Coins);
        auto* timer = DailyRewardController<Game>::Instance.Get();
        if (timer && !timer->disable && IsActive(dailyRewardBtn)) {
            // The trigger is fired again every frame, so the button's look follows the
            // timer whatever state its animator is in.
            bool due = timer->CanRewardNow();
            if (dailyRewardAnimator) dailyRewardAnimator->SetTrigger(due ? "activate" : "deactivate");
            if (dailyRewardBtnText && due) {
                dailyRewardBtnText->SetText("GRAB YOUR REWARD!");
            } else if (dailyRewardBtnText) {
                auto left = std::chrono::duration_cast<std::chrono::seconds>(timer->TimeUntilReward()).count();
                // Formatted in place: the label changes once a second but is asked every frame.
                fmt::memory_buffer countdown;
                fmt::format_to(std::back_inserter(countdown), fmt::runtime(Game::config.rewardCountdownFormat),
                               left / 3600, left / 60 % 60, left % 60);
                dailyRewardBtnText->SetText(std::string_view(countdown.data(), countdown.size()));
            }
        }
        if (IsActive(Game::config.canvasLayout ? settingsCanvas : settingsUI)) {
            if (auto* sound = Game::SoundManager::Instance.Get()) {
                bool muted = EffectsOff(*sound), musicOff = sound->IsMusicOff();
                SetActive(soundOnBtn, !muted);
                SetActive(soundOffBtn, muted);
                SetActive(musicOffBtn, musicOff);
                SetActive(musicOnBtn, !musicOff);
            }
        }
    }

    // Hides every panel.
    void Reset() {
        for (Ref* panel : {&settingsUI, &header, &title, &tapToStart, &characterSelectBtn, &menuButtons,
                           &dailyRewardBtn, &shareUI, &rewardUI, &newBestScore, &instructions})
            SetActive(*panel, false);
        if (Game::config.canvasLayout) ShowCanvas(mainCanvas);
        if (score) score->sceneObject().SetActive(false);
        if (Game::config.resetShowsSocialButtons) {
            SetActive(leaderboardBtn, IsPremiumFeaturesEnabled());
            SetActive(achievementBtn, IsPremiumFeaturesEnabled());
        }
        if constexpr (Game::config.socialButtonsFollowManager) {
            static_assert(requires(typename Game::GameManager& m) { bool(m.enablePremiumFeatures); },
                          "this game's manager has its own premium-features flag");
            auto* m = Manager();
            bool premium = m && m->enablePremiumFeatures;
            SetActive(leaderboardBtn, premium);
            SetActive(shareBtn, premium);
        }
        if (Game::config.resetShowsLoading) SetActive(loadingUI, true);
        shareShown_ = false;
    }

    void ShowStartUI() {
        SetActive(settingsUI, false);
        SetActive(blackPanel, false);
        SetActive(header, true);
        SetActive(title, true);
        SetActive(tapToStart, true);
        SetActive(characterSelectBtn, true);
        SetActive(helpBtn, true);
        if (Game::config.playRestartButtons) {
            SetActive(playBtn, true);
            SetActive(menuButtons, true);
            for (Ref* b : {&restartBtn, &characterBtn, &shareBtn}) SetActive(*b, false);
        }
        // The gift is offered on the start panel only before the first ended game.
        SetActive(dailyRewardBtn, Game::config.startPanelOffersReward && Game::GameManager::GameCount == 0 &&
                                      RewardOffered());
        if (Game::config.showsInstructions && engine::Prefs::GetInt("HYPERKIT_INSTRUCTIONS_SHOWN", 0) == 0)
            Invoke("ShowInstructions", 0.5f);
    }
    void ShowGameUI() {
        SetActive(blackPanel, false);
        SetActive(header, true);
        if (score) score->sceneObject().SetActive(true);
        for (Ref* panel : {&title, &tapToStart, &characterSelectBtn, &dailyRewardBtn, &helpBtn, &playBtn})
            SetActive(*panel, false);
        if (Game::config.playRestartButtons) SetActive(menuButtons, false);
        CloseInstructions();
    }
    void ShowGameOverUI() {
        if (Game::config.canvasLayout) {
            ShowCanvas(mainCanvas);
            SetActive(blackPanel, true);
        }
        SetActive(header, true);
        if (score) score->sceneObject().SetActive(true);
        SetActive(title, false);
        SetActive(tapToStart, false);
        SetActive(menuButtons, true);
        if (Game::config.playRestartButtons) {
            SetActive(playBtn, false);
            SetActive(restartBtn, true);
        }
        if (Game::config.showsNewBestScore) {
            auto* bank = ScoreBank<Game>::Instance.Get();
            SetActive(newBestScore, bank && bank->HasNewHighScore);
        }
        ShowInterstitial();
        SetActive(settingsUI, false);
        SetActive(dailyRewardBtn, RewardOffered());
        if (!IsPremiumFeaturesEnabled()) return;
        switch (Game::config.gameOverShare) {
            case GameOverShare::Delayed: StartRoutine(CRShowShareUI(Game::config.shareDelay)); break;
            case GameOverShare::AtOnce: OpenSharePanel(); break;
            case GameOverShare::HandOverOnly: HandOverScreenshot(); break;
            case GameOverShare::Never: break;
        }
    }

    // Shows the share panel (Didireri after its delay; Duve Rezo toggles it).
    void ShowShareUI() {
        switch (Game::config.gameOverShare) {
            case GameOverShare::Delayed: StartRoutine(CRShowShareUI(Game::config.shareDelay)); break;
            case GameOverShare::AtOnce: OpenSharePanel(true); break;
            case GameOverShare::HandOverOnly:
                shareShown_ = !shareShown_;
                SetActive(shareUI, shareShown_);
                break;
            case GameOverShare::Never: break;
        }
    }
    void HideShareUI() {
        if (Game::config.gameOverShare == GameOverShare::Never) return;
        shareShown_ = false;
        SetActive(shareUI, false);
    }
    // Divuvu Vizovo's instructions, shown once after installation.
    void ShowInstructions() {
        SetActive(instructions, true);
        engine::Prefs::SetInt("HYPERKIT_INSTRUCTIONS_SHOWN", 999);
    }
    void CloseInstructions() {
        CancelInvoke("ShowInstructions");
        SetActive(instructions, false);
    }
    // Comet's in-scene character panel.
    void CloseCharacterSelectionScene() {
        SetActive(characterSelectionUI, false);
        SetActive(mainCanvas, true);
    }
    // Rad Oder's loading panel, for the game manager.
    void ShowLoadingUI() { SetActive(loadingUI, true); }
    void HideLoadingUI() { SetActive(loadingUI, false); }

    void GameManager_GameStateChanged(GameState newState, GameState oldState) {
        if (newState == GameState::Playing) ShowGameUI();
        else if (newState == GameState::GameOver) Invoke("ShowGameOverUI", Game::config.gameOverPanelDelay);
    }
    void OnScoreUpdated(int newScore) {
        if (Game::config.scoreUpdateAnimates && scoreAnimator) scoreAnimator->Play("NewScore");
    }

    // Button handlers.
    void StartGame() {
        if (auto* m = Manager()) m->StartGame();
    }
    void EndGame() {
        if (auto* m = Manager()) m->GameOver();
        if (Game::config.endControlShowsAd) ShowInterstitial();
    }
    // Through the manager's RestartGame, so a game that starts by itself after a
    // restart (Comet) gets its flag.
    void RestartGame() {
        if (auto* m = Manager()) m->RestartGame(0.2f);
    }
    void ShowSettingsUI() {
        if (Game::config.canvasLayout) ShowCanvas(settingsCanvas);
        else SetActive(settingsUI, true);
    }
    void HideSettingsUI() {
        if (Game::config.canvasLayout) ShowCanvas(mainCanvas);
        else SetActive(settingsUI, false);
    }
    void ToggleSound() {
        auto* s = Game::SoundManager::Instance.Get();
        if (!s) return;
        if constexpr (requires { s->IsSoundOff(); })
            s->ToggleSound();
        else
            s->ToggleMute();
    }
    void ToggleMusic() {
        if (auto* s = Game::SoundManager::Instance.Get()) s->ToggleMusic();
    }
    // Takes the daily reward: the coins are paid and the next wait stored at once,
    // then the panel shows the gift.
    void GrabDailyReward() {
        auto* timer = DailyRewardController<Game>::Instance.Get();
        if (!timer || !timer->CanRewardNow()) return;
        int reward = timer->TakeReward(CoinBank<Game>::Instance.Get());
        ShowRewardUI(reward);
    }
    void ShowRewardUI(int reward) {
        SetActive(rewardUI, true);
        if (rewardPanel) rewardPanel->Reward(reward);
    }
    void HideRewardUI() {
        if (rewardPanel) rewardPanel->Close();
    }
    void ShowCharacterSelectionScene() {
        if (Game::config.characterScene.empty()) {
            SetActive(mainCanvas, false);
            SetActive(characterSelectionUI, true);
            return;
        }
        if (Game::config.selectionStopsMusic)
            if (auto* s = Game::SoundManager::Instance.Get()) s->StopMusic();
        engine::SceneManager::LoadScene(Game::config.characterScene);
    }
    void ButtonClickSound() { Utilities<Game>::ButtonClickSound(); }
    void RateApp() { utilities::RateApp(); }
    void OpenTwitterPage() { utilities::OpenTwitterPage(); }
    void OpenFacebookPage() { utilities::OpenFacebookPage(); }
    // Back to the launcher: the persistent framework objects go first, so the next
    // visit starts with fresh ones.
    void menu() {
        // A restart asked for just before leaving must not start the next visit by itself.
        Game::GameManager::isRestart = false;
        for (const PersistentObject& object : Game::config.persistentObjects) {
            if (object.name.empty()) break;
            if (!object.destroyedOnMenu) continue;
            // Destroy every live object of the name (a bounded loop: each pass removes one).
            for (int i = 0; i < 8; ++i) {
                engine::SceneObject* o = engine::SceneObject::Find(object.name);
                if (!o) break;
                engine::DestroyNow(o);
            }
        }
        engine::SceneManager::LoadScene("menu");
    }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"ShowGameOverUI", &UIManager::ShowGameOverUI},
            {"StartGame", &UIManager::StartGame},
            {"EndGame", &UIManager::EndGame},
            {"RestartGame", &UIManager::RestartGame},
            {"menu", &UIManager::menu},
            {"GrabDailyReward", &UIManager::GrabDailyReward},
            {"ShowRewardUI", &UIManager::ShowRewardUI},
            {"HideRewardUI", &UIManager::HideRewardUI},
            {"ShowSettingsUI", &UIManager::ShowSettingsUI},
            {"HideSettingsUI", &UIManager::HideSettingsUI},
            {"ToggleSound", &UIManager::ToggleSound},
            {"ToggleMusic", &UIManager::ToggleMusic},
            {"ShowCharacterSelectionScene", &UIManager::ShowCharacterSelectionScene},
            {"CloseCharacterSelectionScene", &UIManager::CloseCharacterSelectionScene},
            {"ShowShareUI", &UIManager::ShowShareUI},
            {"HideShareUI", &UIManager::HideShareUI},
            {"ShowInstructions", &UIManager::ShowInstructions},
            {"CloseInstructions", &UIManager::CloseInstructions},
            {"ShowLoadingUI", &UIManager::ShowLoadingUI},
            {"HideLoadingUI", &UIManager::HideLoadingUI},
        }};
        return &table;
    }

protected:
    // Shows "BEST n" on the game-over panel; a UI manager with other best labels
    // shows it there too.
    virtual void ShowBest(const std::string& text) {
        if (finalBest) finalBest->SetText(text);
    }

    typename Game::GameManager* Manager() const {
        if (auto* m = gameManager.Get()) return m;
        return Game::GameManager::Instance.Get();
    }
    bool RewardOffered() const {
        auto* timer = DailyRewardController<Game>::Instance.Get();
        return Game::config.offersDailyReward && timer && !timer->disable;
    }
    void ShowInterstitial() {
        if (ControllerAds) ControllerAds->ShowBanner();
    }
    // Comet's sound manager switches the effects on and off instead of muting
    // everything: its sound buttons follow that switch.
    template <class Sound>
    static bool EffectsOff(const Sound& sound) {
        if constexpr (requires { sound.IsSoundOff(); })
            return sound.IsSoundOff();
        else
            return sound.IsMuted();
    }
    // Dorude: one of its canvases at a time; the dimming panel goes with any change.
    void ShowCanvas(const Ref& canvas) {
        for (Ref* c : {&mainCanvas, &settingsCanvas, &storeCanvas}) SetActive(*c, *c == canvas);
        SetActive(blackPanel, false);
    }

    // Hands the sharer's last picture to the panel; false without a sharer that allows it.
    bool HandOverScreenshot() {
        auto* sharer = ScreenshotSharer::Instance.Get();
        if (!sharer || !sharer->SharingEnabled()) return false;
        if (shareUIController) shareUIController->ImgTex = sharer->CapturedScreenshot;
        return true;
    }
    // The classic share panel: shown with the sharer's picture when sharing is allowed;
    // `always` shows it (with the no-image message) even without a sharer.
    void OpenSharePanel(bool always = false) {
        if (!HandOverScreenshot() && !always) return;
        if (!IsPremiumFeaturesEnabled()) return;
        SetActive(shareUI, true);
    }

private:
    // The run's score every frame; the best formatted only when it changes.
    void ShowFinalScore() {
        auto* bank = ScoreBank<Game>::Instance.Get();
        if (!bank) return;
        if (finalScore) finalScore->SetText(bank->Score);
        if (bank->HighScore == shownBest_) return;
        shownBest_ = bank->HighScore;
        ShowBest(fmt::format("BEST {}", shownBest_));
    }

    engine::Routine CRShowShareUI(float delay) {
        co_await engine::WaitForSeconds(delay);
        OpenSharePanel();
    }

    engine::EventToken stateToken_ = 0, scoreToken_ = 0;
    bool shareShown_ = false;
    int shownBest_ = -1;
};

}  // namespace framework
