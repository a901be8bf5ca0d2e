#pragma once
// The Line game's controller: the start panel frozen at time scale 0, the run (score
// in physics steps, a time scale that rises every second), the two path segments the
// player travels, the game-over panel with the best score, pause and the audio switch.
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/standalone/GameFlow.h"
#include "framework/standalone/LiveComponent.h"

namespace games::line {

class LineManager;

// The best score, stored under "Highscore".
inline constexpr framework::standalone::BestScore kBest{"Highscore"};
// The audio switch, stored under "Audio": 1 on, 0 off.
inline constexpr const char* kAudioKey = "Audio";
// Where the first segment starts, heading straight up.
inline constexpr engine::Vec3 kPathStart{0, -10, 0};
inline constexpr float kPathStartAngle = 90;
// Segments drawn are counted up to this.
inline constexpr int kMaxLineCount = 6;

class GameManager final : public framework::standalone::LiveComponent<GameManager> {
public:
    // The name this game reaches the live manager by.
    static inline engine::Ref<GameManager>& Instance = instance;

    // The segment being travelled and the one ahead.
    engine::Ref<LineManager> currentLineSegment, bufferLineSegment;
    // True right after the two were swapped, until the next segment is requested.
    bool BottomBuffer = false;
    // Segments drawn so far, counted up to kMaxLineCount.
    int LineCount = 0;
    // Set in the scene: time-scale increase per second, in hundredths.
    float increaseInSpeed = 2;
    // Set in the scene: the highest time scale the speed-up reaches, and the most
    // physics steps one frame may run while this game is open. The path is laid a
    // point a frame; together they keep the ball behind it at 60 frames a second, and
    // slow frames hold the ball back instead of letting it leap ahead.
    float maxTimeScale = 1.6f;
    int maxPhysicsStepsPerFrame = 2;
    // Physics steps of this run (shown divided by 10), and the best score.
    int score = 0, highscore = 0;
    bool GameActive = false, pause = false;
    // Set in the scene.
    engine::Ref<engine::SceneObject> canvas, GameOverCanvas, PausePanel;
    engine::Ref<engine::Text> scoreText, gameOverScoreText, gameOverHighScoreText;
    engine::Ref<engine::AudioSource> GameOverAudio;
    engine::Ref<engine::Image> PauseImage;
    engine::SpriteRef PauseIcon, ResumeIcon;
    // The audio switch: the image on "AudioButtonImg", its two sprites, 1 on / 0 off.
    engine::Ref<engine::Image> AudioImage;
    engine::SpriteRef AudioOn, AudioOff;
    int AudioEnabled = 1;
    // Looked up at start: the ad service's object and the service.
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;

    // The live manager's LineCount (0 without one).
    static int DrawnLines() { return OnLive(&GameManager::LineCount, 0); }
    // A segment has been drawn.
    static void CountLine();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The path point at `index` of the travelled segment; moves on to the next segment
    // (setting index to 0) past the end, once that one is laid, and asks for the one
    // after it half way along. Until the next segment is laid the ball waits at the end.
    engine::Vec3 GetPoint(int& index);
    // Times the ball has had to wait at the end of a segment for the next one.
    int pathWaits = 0;

    // Button handlers.
    void PlayButton();
    void PauseButton();
    void Restart();
    void ExitButton();
    void AudioButton();
    // The ball hit an obstacle: ends the run, once.
    void GameOver();

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRSpeedUp();
    LineManager* NewSegment(engine::Vec3 start, float lastAngle);
    void ReturnSegment(LineManager* segment);

    int enginePhysicsStepsPerFrame_ = 0;
};

}  // namespace games::line
