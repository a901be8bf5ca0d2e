/*
 * Takes the game from the frozen start panel through the run to the game-over panel, and hands out
 * the path point by point. Start freezes time and asks for the first segment; PlayButton releases
 * time and sets GameActive, which scoring and the speed-up both depend on until GameOver clears
 * it. GetPoint alternates between two pooled segments, the travelled one and a buffer.
 */
#include "games/line/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/line/LineManager.h"
#include "games/line/ObjectPool.h"
#include "games/line/RestartLevel.h"
#include "games/line/Scene.h"

namespace games::line {

using namespace engine;

namespace {
constexpr const char* kSegmentName = "LineSegment";
}  // namespace

void GameManager::CountLine() {
    // LineManager only asks whether the count is above 2, to decide if it spreads its work over
    // frames, so the cap must stay higher than that.
    if (GameManager* self = instance.Get()) self->LineCount = std::min(self->LineCount + 1, kMaxLineCount);
}

void GameManager::Awake() { instance = this; }

void GameManager::Start() {
    AdsController = SceneObject::Find(shell::kAdsControllerObject);
    ControllerAds = shell::FindAdService();
    // Read before it is overridden, so that OnDestroy can put it back.
    enginePhysicsStepsPerFrame_ = Time::MaximumFixedStepsPerFrame();
    Time::SetMaximumFixedStepsPerFrame(maxPhysicsStepsPerFrame);
    currentLineSegment = NewSegment(kPathStart, kPathStartAngle);
    Time::SetTimeScale(0);
    AudioEnabled = Prefs::GetInt(kAudioKey, 1);
    if (AudioEnabled != 1 && AudioImage) AudioImage->sprite = AudioOff;
    // The flag is static and so outlives the scene that Restart reloads. This has to follow the
    // freeze above, because PlayButton sets the time scale back to 1.
    if (RestartLevel::isRestated) PlayButton();
}

// The saved cap is still 0 if Start never ran, and then there is nothing to put back.
void GameManager::OnDestroy() {
    // The cap on physics steps is this game's own; the rest of the app runs as before.
    if (enginePhysicsStepsPerFrame_ > 0) Time::SetMaximumFixedStepsPerFrame(enginePhysicsStepsPerFrame_);
}

void GameManager::Update() {
    if (Input::BackPressed()) ExitButton();
}

void GameManager::FixedUpdate() {
    if (!GameActive) return;
    ++score;
    // Whole division: 57 steps show as 5.
    if (scoreText) scoreText->SetText(static_cast<long long>(score / 10));
}

LineManager* GameManager::NewSegment(Vec3 start, float lastAngle) {
    ObjectPool* pool = ObjectPool::Instance.Get();
    SceneObject* object = pool ? pool->GetObjectForType(kSegmentName, false) : nullptr;
    LineManager* segment = object ? object->GetComponent<LineManager>() : nullptr;
    // This only starts the laying; callers check Generated() before moving on to the segment.
    if (segment) segment->GenCustomPath(start, lastAngle);
    return segment;
}

void GameManager::ReturnSegment(LineManager* segment) {
    ObjectPool* pool = ObjectPool::Instance.Get();
    if (!pool) return;
    // The obstacles first: parking them moves them out of the segment.
    std::vector<Transform*> children = segment->transform().children();
    // The loop walks a copy of the child list, since parking a child changes its parent.
    for (Transform* child : children) pool->PoolObject(&child->sceneObject());
    pool->PoolObject(&segment->sceneObject());
}

Vec3 GameManager::GetPoint(int& index) {
    LineManager* current = currentLineSegment.Get();
    if (!current || current->Points.empty()) return kPathStart;
    int count = int(current->Points.size());
    // With 100 points the request falls at index 51. BottomBuffer means the buffer holds the
    // segment already travelled, which is pooled first so that it can be reused; clearing the flag
    // keeps later calls from asking again.
    if (index > count / 2 && (BottomBuffer || !bufferLineSegment)) {
        if (LineManager* old = bufferLineSegment.Get()) ReturnSegment(old);
        bufferLineSegment = NewSegment(current->Points.back(), current->last_Angle);
        BottomBuffer = false;
    }
    if (index < count) return current->Points[size_t(index)];
    LineManager* next = bufferLineSegment.Get();
    if (!next || !next->Generated()) {
        // The next segment is still being laid: wait at the end rather than run off it.
        ++pathWaits;
        // Stepping back to the last point lets a later call run past the end and try the
        // change-over again.
        index = count - 1;
        return current->Points.back();
    }
    // The finished segment stays in the scene as the buffer until the request half way along the
    // next one.
    bufferLineSegment = current;
    currentLineSegment = next;
    BottomBuffer = true;
    index = 0;
    return next->Points.front();
}

void GameManager::PlayButton() {
    if (GameActive) return;  // a second press would start a second speed-up
    Time::SetTimeScale(1);
    if (canvas) canvas->SetActive(false);
    // Set before the routine starts, because CRSpeedUp loops only while it is true.
    GameActive = true;
    StartRoutine(CRSpeedUp());
}

Routine GameManager::CRSpeedUp() {
    while (GameActive) {
        // The default increase of 2 adds 0.02 a pass, the first straight away, so a scale of 1
        // reaches the 1.6 cap in about 30 passes.
        Time::SetTimeScale(std::min(Time::TimeScale() + increaseInSpeed / 100, maxTimeScale));
        co_await WaitForSeconds(1);
    }
}

void GameManager::PauseButton() {
    pause = !pause;
    // Resuming starts again at normal speed: the speed-up so far is lost.
    Time::SetTimeScale(pause ? 0 : 1);
    if (PausePanel) PausePanel->SetActive(pause);
    if (PauseImage) PauseImage->sprite = pause ? ResumeIcon : PauseIcon;
}

void GameManager::Restart() {
    RestartLevel::isRestated = true;
    framework::standalone::RestartScene(kBuildIndex);
}

void GameManager::ExitButton() { framework::standalone::BackToLauncher(); }

void GameManager::AudioButton() {
    AudioEnabled = AudioEnabled == 1 ? 0 : 1;
    Prefs::SetInt(kAudioKey, AudioEnabled);
    if (AudioImage) AudioImage->sprite = AudioEnabled == 1 ? AudioOn : AudioOff;
}

void GameManager::GameOver() {
    // Several obstacle parts can be touched in one step: the run ends once.
    if (!GameActive) return;
    GameActive = false;
    if (GameOverCanvas) GameOverCanvas->SetActive(true);
    if (AudioEnabled == 1 && GameOverAudio) GameOverAudio->Play();
    // Turns steps into points in place, so 1234 becomes 123 and matches the live display; it must
    // come before the score is submitted.
    score /= 10;
    if (gameOverScoreText) gameOverScoreText->SetText("SCORE:" + std::to_string(score));
    highscore = kBest.Submit(score);
    if (gameOverHighScoreText) gameOverHighScoreText->SetText("HIGHSCORE:" + std::to_string(highscore));
    framework::standalone::ShowGameOverAd(ControllerAds);
}

const MethodTable* GameManager::Methods() const {
    // BallScript sends "GameOver" as a string, so that key must keep its spelling.
    static const MethodTable table{{
        {"PlayButton", &GameManager::PlayButton},
        {"PauseButton", &GameManager::PauseButton},
        {"Restart", &GameManager::Restart},
        {"ExitButton", &GameManager::ExitButton},
        {"AudioButton", &GameManager::AudioButton},
        {"GameOver", &GameManager::GameOver},
    }};
    return &table;
}

}  // namespace games::line
