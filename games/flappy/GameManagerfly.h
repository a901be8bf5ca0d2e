#pragma once
// The game's state and score. The last manager started is `instance`; the static
// properties act on it. A bird reaching the escape zone calls Fail; the back key
// quits the app unless a game is being played.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "shell/AdsController.h"

namespace games::flappy {

class GameManagerfly final : public engine::Component {
public:
    // Pause is never entered: pausing only changes the time scale.
    enum class GameState { Menu = 0, Fail = 1, Pause = 2, Playing = 3 };

    static inline engine::Ref<GameManagerfly> instance;

    GameState state = GameState::Menu;
    // Birds caught in this scene load, combos included.
    int score = 0;
    // Looked up at start: the ad service's object and the service.
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;
    // Set in the scene.
    engine::AudioClipPtr soundFail, soundFlying;

    // The live manager's state (Menu without one).
    static GameState CurrentState();
    static void SetCurrentState(GameState s);
    // The live manager's score (0 without one).
    static int Score();
    static void SetScore(int value);
    // The best score ever, stored under "best".
    static int Best();
    static void SetBest(int value);

    void Start() override;
    void Update() override;

    // The game is lost (only while playing): the game-over panel follows in 1.5 s.
    void Fail();
    // Back to the launcher.
    void menu();
};

// The preference key of the best score.
inline constexpr const char* kBestKey = "best";

}  // namespace games::flappy
