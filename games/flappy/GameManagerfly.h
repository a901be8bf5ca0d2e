#pragma once
// The game's state and score. The last manager started is `instance`; the static
// properties act on it. A bird reaching the escape zone calls Fail; the back key
// quits the app unless a game is being played.
#include "engine/audio/AudioClip.h"
#include "framework/standalone/GameFlow.h"
#include "framework/standalone/LiveComponent.h"

namespace games::flappy {

// The best score, stored under "best".
inline constexpr framework::standalone::BestScore kBest{"best"};

class GameManagerfly final : public framework::standalone::LiveComponent<GameManagerfly> {
public:
    // Pause is never entered: pausing only changes the time scale.
    enum class GameState { Menu = 0, Fail = 1, Pause = 2, Playing = 3 };

    GameState state = GameState::Menu;
    // Birds caught in this scene load, combos included.
    int score = 0;
    // Looked up at start: the ad service's object and the service (null when the
    // launcher never ran).
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;
    // Set in the scene.
    engine::AudioClipPtr soundFail, soundFlying;

    // The live manager's state (Menu without one).
    static GameState CurrentState() { return OnLive(&GameManagerfly::state, GameState::Menu); }
    static void SetCurrentState(GameState s) { SetOnLive(&GameManagerfly::state, s); }
    // The live manager's score (0 without one).
    static int Score() { return OnLive(&GameManagerfly::score, 0); }
    static void SetScore(int value) { SetOnLive(&GameManagerfly::score, value); }
    // The best score ever.
    static int Best() { return kBest.Get(); }

    void Start() override;
    void Update() override;

    // The game is lost (only while playing): the game-over panel follows in 1.5 s.
    void Fail();
    // Back to the launcher.
    void menu();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::flappy
