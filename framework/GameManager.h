#pragma once
// The game manager's skeleton, shared by the seven framework games. Each game derives
// its own manager from it (class GameManagerbran final : public
// framework::GameManager<Branches>, named as Branches::GameManager), so each has its
// own Instance, event and counter, and adds its world at the hooks.
//
//   scene start   Prepare, then OnPrepare() (the game builds its world)
//   StartGame()   Playing (Comet: at the end of the frame), then OnGameStarted()
//   GameOver()    OnGameEnding(), then sound, counter and GameOver in the game's order,
//                 then OnGameOver()
//   restart       CRRestartGame(delay): waits `delay` game seconds, reloads the scene
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/GameState.h"

namespace framework {

template <class Game>
class GameManager : public engine::Component {
public:
    using Self = typename Game::GameManager;
    static constexpr const GameConfig& config = Game::config;

    // The live manager of this game, or null.
    static inline engine::Ref<Self> Instance;
    // Raised with (new state, old state) on every real change of the state.
    static inline engine::Event<GameState, GameState> GameStateChanged;
    // Games ended since the program started; survives restarts and launcher visits.
    static inline int GameCount = 0;
    // Set by a restart of a game that starts by itself after the reload (Comet).
    static inline bool isRestart = false;

    GameState gameState() const { return gameState_; }
    // Stores the state, then raises GameStateChanged(new, old); the same value does nothing.
    void SetGameState(GameState state) {
        if (state == gameState_) return;
        GameState old = gameState_;
        gameState_ = state;
        GameStateChanged.Raise(state, old);
    }

    void Awake() override {
        // A manager left over from an earlier scene life gives way to the new one.
        if (Instance && Instance.Get() != this) engine::DestroyNow(&Instance->sceneObject());
        Instance = static_cast<Self*>(this);
    }

    void Start() override {
        if (config.targetFrameRate > 0) engine::Application::SetTargetFrameRate(config.targetFrameRate);
        PrepareGame();
        OnPrepare();
        if (config.autoStartAfterRestart && isRestart) {
            isRestart = false;
            StartGame();
        }
    }

    // Enters Prepare.
    void PrepareGame() { SetGameState(GameState::Prepare); }

    // Enters Playing.
    void StartGame() {
        if (config.startWaitsEndOfFrame) {
            StartRoutine(CRStartAtEndOfFrame());
            return;
        }
        SetGameState(GameState::Playing);
        OnGameStarted();
    }

    // Ends the game: the game's own steps, the game-over sound, the counter and the
    // state GameOver, in the game's order. A second report in the same game does
    // nothing, so a game is counted (and its sound played) once.
    void GameOver() {
        if (gameState_ == GameState::GameOver) return;
        OnGameEnding();
        switch (config.endOrder) {
            case EndOrder::SoundCountState:
                OnGameOverSound();
                ++GameCount;
                SetGameState(GameState::GameOver);
                break;
            case EndOrder::SoundStateCount:
                OnGameOverSound();
                SetGameState(GameState::GameOver);
                ++GameCount;
                break;
            case EndOrder::StateCount:
                SetGameState(GameState::GameOver);
                ++GameCount;
                break;
            case EndOrder::StateOnly:
                SetGameState(GameState::GameOver);
                break;
        }
        OnGameOver();
    }

    // Reloads the game scene after `delay` seconds of game time.
    void RestartGame(float delay) {
        if (config.autoStartAfterRestart) isRestart = true;
        StartRoutine(CRRestartGame(delay));
    }

    // Waits `delay` seconds of game time (never while time stands still), then loads
    // the active scene again by its name.
    engine::Routine CRRestartGame(float delay) {
        co_await engine::WaitForSeconds(delay);
        engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
    }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"StartGame", &GameManager::StartGame},
            {"GameOver", &GameManager::GameOver},
            {"RestartGame", &GameManager::RestartGame},
        }};
        return &table;
    }

protected:
    // The game's additions at the skeleton's steps.
    virtual void OnPrepare() {}
    virtual void OnGameStarted() {}
    // Before anything else at the end (music stops here).
    virtual void OnGameEnding() {}
    // The game-over sound, where the game has one.
    virtual void OnGameOverSound() {}
    // After the state change and the count (music stops and the ad shows here).
    virtual void OnGameOver() {}

private:
    engine::Routine CRStartAtEndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        SetGameState(GameState::Playing);
        OnGameStarted();
    }

    GameState gameState_ = GameState::Prepare;
};

}  // namespace framework
