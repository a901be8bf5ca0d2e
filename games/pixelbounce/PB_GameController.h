#pragma once
// The game's mode machine ("StartScreen", "Game", "GameOver", "NewRecord"), its
// score, best and total, the hero skins that the best score unlocks, and the way
// back to the launcher. Kept across scene loads as a single instance.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "games/pixelbounce/SingleInstance.h"
#include "shell/AdsController.h"

namespace games::pixelbounce {

class PB_Player;
class PB_NewRecord;

// Stored under these keys (ints): the best score and the enemies killed ever.
inline constexpr const char* kHighScoreKey = "HighScore";
inline constexpr const char* kTotalScoreKey = "TotalScore";

class PB_GameController final : public SingleInstance<PB_GameController> {
public:
    static constexpr float kDefaultGameSpeed = 1.5f;
    static constexpr int kMaxScore = 9999;
    static constexpr int kMaxTotal = 99999;

    std::string _mode = "StartScreen";
    int _score = 0, _highScore = 0, _totalScore = 0;
    bool _newRecordAchieved = false;
    // Scales gravity, enemy speed and the wave pace. Only 0 < speed < 2 works (the
    // hero's mass is scaled by 2 - speed); anything else is refused for the default.
    float _gameSpeed = kDefaultGameSpeed;
    int _enemiesOnScreen = 0;
    int _unlockLevel = 0;
    int _currentPlayer = 0;
    // Set in the scene: one animation controller per hero skin.
    std::vector<engine::ControllerPtr> _playerSprites;
    engine::Ref<PB_Player> _player;
    engine::Ref<engine::Text> _scoreText, _scoreTextShadow, _highScoreText, _highScoreTextShadow, _totalScoreText,
        _totalScoreTextShadow;
    engine::Ref<engine::SceneObject> _scoreContainer, _highScoreContainer, _totalScoreContainer, _titleContainer,
        _startText;
    engine::Ref<engine::Animator> _title;
    engine::Ref<PB_NewRecord> _newRecord;
    engine::AudioClipPtr _startSound, _newRecordSound;
    engine::Ref<shell::AdsController> ControllerAds;

    // The live controller's mode ("" without one) and game speed (the default without one).
    static std::string Mode() { return OnLive(&PB_GameController::_mode, std::string()); }
    static bool InMode(std::string_view mode) { return Mode() == mode; }
    static float GameSpeed() { return OnLive(&PB_GameController::_gameSpeed, kDefaultGameSpeed); }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void SetMode(const std::string& mode);
    // Adds points in a game: a kill counts once towards the total; the score stays >= 0.
    void AddPoint(int point);
    void CheckUnlocks();
    void Unlock(int level);
    // The end of a lost game: the new-record screen or the start screen, then the ad.
    void DelayedEndGame();
    // Button messages: the right button starts a game or leaves the new-record
    // screen; the left button picks the next unlocked skin on the start screen.
    void Button1();
    void Button2();
    void Buttonhome();
    // Leaves for the launcher with the game's persistent objects.
    void menu();

    const engine::MethodTable* Methods() const override;

private:
    void SetScore();
    void ShowNumber(engine::Ref<engine::Text>& text, engine::Ref<engine::Text>& shadow, int value, int digits);
};

// Destroys the game's objects that outlive a scene load (all but the controller,
// which each way out handles itself).
void DestroyPersistentObjects();

}  // namespace games::pixelbounce
