/*
 * The game is a state machine over _mode, and SetMode carries out each change. Button1 leaves the
 * start and record screens, AddPoint scores during "Game", and "GameOver" passes after a delay
 * through DelayedEndGame to the record or start screen. Score changes go through SetScore, which
 * caps, shows and stores them. Skins follow the best score: CheckUnlocks raises the unlock level,
 * and Button2 steps through the skins reached so far.
 */
#include "games/pixelbounce/PB_GameController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Activation.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/standalone/GameFlow.h"
#include "games/pixelbounce/PB_Camera.h"
#include "games/pixelbounce/PB_Controller.h"
#include "games/pixelbounce/PB_NewRecord.h"
#include "games/pixelbounce/PB_Player.h"
#include "games/pixelbounce/PB_Spawner.h"
#include "games/pixelbounce/SoundController.h"

namespace games::pixelbounce {

namespace {
// The skins' unlock thresholds: level L needs a best score of 10 x L.
int UnlockLevelFor(int highScore) {
    // Tested from the top so the highest level wins: 25 fails 40 and 30, passes 20 and gives level
    // 2. Scores above 40 stay at level 4.
    if (highScore >= 40) return 4;
    if (highScore >= 30) return 3;
    if (highScore >= 20) return 2;
    if (highScore >= 10) return 1;
    return 0;
}

void DisableInput(float seconds) {
    if (PB_Controller* input = PB_Controller::instance.Get()) input->DisableController(seconds);
}
}  // namespace

void DestroyPersistentObjects() {
    if (SoundController* sound = SoundController::instance.Get()) sound->Destroysound();
    if (PB_Camera* camera = PB_Camera::instance.Get()) camera->destroycamera();
    if (PB_Spawner* spawner = PB_Spawner::instance.Get()) spawner->destroyspawner();
    // The input controller goes too: one kept for a later visit would still point at
    // this visit's buttons and hero, which die with the scene.
    if (PB_Controller* input = PB_Controller::instance.Get()) input->destroycontroller();
}

void PB_GameController::Awake() {
    if (!ClaimInstance(true)) return;
    // The hero's mass is scaled by 2 - speed and the wave pace divides by the speed.
    if (!(_gameSpeed > 0 && _gameSpeed < 2)) {
        engine::Log::Warning(fmt::format("Game speed {} refused: it must lie between 0 and 2; using {}", _gameSpeed,
                                         kDefaultGameSpeed));
        // The negated range test also refuses NaN, which fails both comparisons.
        _gameSpeed = kDefaultGameSpeed;
    }
}

void PB_GameController::Start() {
    ControllerAds = shell::FindAdService();
    SoundController::Play(_startSound, 0.75f, 1);
    if (_title) _title->sceneObject().SetActive(true);
    engine::SetActive(_titleContainer, true);
    engine::SetActive(_startText, true);
    _highScore = engine::Prefs::GetInt(kHighScoreKey, 0);
    _totalScore = engine::Prefs::GetInt(kTotalScoreKey, 0);
    // The loaded numbers are capped here before they are shown and before CheckUnlocks reads the
    // best score.
    SetScore();
    // The hero must be known before CheckUnlocks, which may hand it a skin by way of Unlock and
    // Button2.
    if (!_player) _player = engine::FindObjectOfType<PB_Player>();
    CheckUnlocks();
}

void PB_GameController::OnApplicationQuit() {
    engine::Prefs::SetInt(kTotalScoreKey, _totalScore);
    engine::Prefs::SetInt(kHighScoreKey, _highScore);
    SingleInstance::OnApplicationQuit();
}

void PB_GameController::SetMode(const std::string& mode) {
    // Repeating the current mode does nothing, so a second "GameOver" cannot queue another
    // DelayedEndGame. An unknown mode name also leaves everything as it is.
    if (mode == _mode) return;
    if (mode == "StartScreen") {
        // The mode is set before CheckUnlocks below, because Button2 changes skins only in
        // "StartScreen".
        _mode = mode;
        DisableInput(1);
        if (_newRecord) _newRecord->sceneObject().SetActive(false);
        SoundController::Play(_startSound, 0.75f, 1);
        engine::SetActive(_totalScoreContainer, true);
        engine::SetActive(_scoreContainer, true);
        engine::SetActive(_highScoreContainer, true);
        if (_title) _title->Play("In");
        engine::SetActive(_startText, true);
        if (PB_Player* player = _player.Get()) player->Alive();
        CheckUnlocks();
    } else if (mode == "Game") {
        if (_title) _title->Play("Out");
        engine::SetActive(_startText, false);
        engine::SetActive(_totalScoreContainer, false);
        if (PB_Player* player = _player.Get()) player->StartPlaying();
        // The last game's score stays on view until this point.
        _score = 0;
        SetScore();
        // Set last, so AddPoint ignores any points until the score has been reset.
        _mode = mode;
    } else if (mode == "GameOver") {
        DisableInput(1.5f);
        _mode = mode;
        // Until this fires Button1 has no effect, as it does not act in "GameOver".
        Invoke("DelayedEndGame", 1.5f);
    } else if (mode == "NewRecord") {
        DisableInput(2);
        _mode = mode;
        SoundController::Play(_newRecordSound, 0.75f, 1);
        // SetScore has already raised _highScore to the new record during play.
        if (_newRecord) _newRecord->NewRecord(_highScore);
        engine::SetActive(_scoreContainer, false);
        engine::SetActive(_highScoreContainer, false);
    }
}

void PB_GameController::AddPoint(int point) {
    if (_mode != "Game") return;
    _score += point;
    // The total grows by one for each positive award, whatever its size: 3 points add 3 to the
    // score but 1 to the total. Penalties leave the total alone.
    if (point > 0) _totalScore += 1;
    // A penalty stops at zero: a score of 2 with -5 becomes 0.
    _score = std::max(_score, 0);
    SetScore();
}

void PB_GameController::SetScore() {
    _score = std::min(_score, kMaxScore);
    _highScore = std::min(_highScore, kMaxScore);
    _totalScore = std::min(_totalScore, kMaxTotal);
    ShowNumber(_scoreText, _scoreTextShadow, _score, 4);
    // Equalling the best is no record. Once past it, each further point raises both numbers, and
    // the flag waits for DelayedEndGame.
    if (_score > _highScore) {
        _newRecordAchieved = true;
        _highScore = _score;
        engine::Prefs::SetInt(kHighScoreKey, _highScore);
    }
    ShowNumber(_highScoreText, _highScoreTextShadow, _highScore, 4);
    ShowNumber(_totalScoreText, _totalScoreTextShadow, _totalScore, 5);
    engine::Prefs::SetInt(kTotalScoreKey, _totalScore);
}

void PB_GameController::ShowNumber(engine::Ref<engine::Text>& text, engine::Ref<engine::Text>& shadow, int value,
                                   int digits) {
    // The inner braces take the width from `digits`: 7 with 4 digits gives "0007". A longer number
    // is shown in full, not cut.
    std::string shown = fmt::format("{:0{}}", value, digits);
    if (text) text->SetText(shown);
    if (shadow) shadow->SetText(shown);
}

void PB_GameController::CheckUnlocks() { Unlock(UnlockLevelFor(_highScore)); }

void PB_GameController::Unlock(int level) {
    // The level only rises, so checking again without a new unlock keeps the skin the player
    // chose.
    if (level <= _unlockLevel) return;
    _unlockLevel = level;
    // Button2 moves on by one, so starting one below makes it land on the newly unlocked skin:
    // level 2 sets 1, and Button2 picks 2.
    _currentPlayer = level - 1;
    Button2();
}

void PB_GameController::DelayedEndGame() {
    if (_newRecordAchieved) {
        // Cleared before the mode change, so the next game must earn its own record.
        _newRecordAchieved = false;
        SetMode("NewRecord");
    } else {
        SetMode("StartScreen");
    }
    framework::standalone::ShowGameOverAd(ControllerAds);
}

void PB_GameController::Button1() {
    if (_mode == "StartScreen")
        SetMode("Game");
    else if (_mode == "NewRecord")
        SetMode("StartScreen");
}

void PB_GameController::Button2() {
    if (_mode != "StartScreen") return;
    int next = _currentPlayer + 1;
    // Index 0 needs no unlock. With unlock level 2 and enough skins the choice runs 0, 1, 2, 0; an
    // empty list stays at 0 and passes a null skin.
    if (next >= int(_playerSprites.size()) || next > _unlockLevel) next = 0;
    _currentPlayer = next;
    if (PB_Player* player = _player.Get()) player->SetSkin(_playerSprites.empty() ? nullptr : _playerSprites[size_t(next)]);
}

void PB_GameController::Buttonhome() {
    // Unlike Button1, this does not leave the record screen.
    if (_mode == "StartScreen") SetMode("Game");
}

void PB_GameController::menu() {
    framework::standalone::BackToLauncher();
    // Runs before anything is destroyed, since changing the mode still uses the hero, the sounds
    // and the input controller. A pending record is also dealt with here, without the usual delay.
    DelayedEndGame();
    engine::Destroy(&sceneObject());
    DestroyPersistentObjects();
}

const engine::MethodTable* PB_GameController::Methods() const {
    static const engine::MethodTable table{{
        {"SetMode", &PB_GameController::SetMode},
        {"AddPoint", &PB_GameController::AddPoint},
        {"CheckUnlocks", &PB_GameController::CheckUnlocks},
        {"Unlock", &PB_GameController::Unlock},
        {"DelayedEndGame", &PB_GameController::DelayedEndGame},
        {"Button1", &PB_GameController::Button1},
        {"Button2", &PB_GameController::Button2},
        {"Buttonhome", &PB_GameController::Buttonhome},
        {"menu", &PB_GameController::menu},
    }};
    return &table;
}

}  // namespace games::pixelbounce
