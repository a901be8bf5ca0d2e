/*
 * Runs a match from the opening pause to the game-over screen. Start fills the weighted lists,
 * picks the player, lays the first lanes and pauses; from then on Update adds lanes ahead of the
 * camera, removes those behind, trails the player and pushes the death line. Other objects can
 * call the controller by method name through Methods, and it passes moves to the player by message
 * too. GameOver waits, then ShowGameOver sets isGameOver, after which Update just listens for
 * restart and menu.
 */
#include "games/lanedash/LDGGameController.h"

#include <algorithm>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/lanedash/SoundSource.h"

namespace games::lanedash {

using namespace engine;

namespace {
// The camera rig closes this fraction of its distance to the player per second.
constexpr float kCameraCatchUp = 3;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

Text* FindText(const Ref<SceneObject>& root, std::string_view name) {
    if (!root) return nullptr;
    for (Text* text : root->GetComponentsInChildren<Text>(true))
        if (text->sceneObject().name == name) return text;
    return nullptr;
}
}  // namespace

void LDGGameController::Start() {
    ControllerAds = shell::FindAdService();
    if (scoreText) scoreText->SetText(0);
    SetActive(gameOverCanvas, false);
    highScore = kBest.Get();
    if (highScoreText) highScoreText->SetText("BEST " + std::to_string(highScore));

    // A lane is copied in once per point of laneChance, so a plain random index becomes a weighted
    // draw: chances of 3 and 1 give the first lane 3 picks in 4, and a chance of 0 leaves a lane
    // out.
    for (const Lane& lane : lanes)
        for (int i = 0; i < lane.laneChance; ++i) lanesList.push_back(lane);
    for (const ObjectDrop& drop : objectDrops)
        for (int i = 0; i < drop.dropChance; ++i) objectDropList.push_back(drop.droppedObject);

    // The chosen player is switched on before the tag lookup, so that player_ is the one in play.
    SetPlayer(Prefs::GetInt(kCurrentPlayerKey, 0));
    player_ = SceneObject::FindWithTag("Player");
    if (!cameraObject) cameraObject = SceneObject::FindWithTag("MainCamera");
    CreateLane(precreateLanes);
    Pause();
}

void LDGGameController::Update() {
    if (isGameOver) {
        if (Input::GetButtonDown(confirmButton)) Restart();
        else if (Input::GetButtonDown(pauseButton)) MainMenu();
        return;
    }
    if (Input::GetButtonDown(pauseButton)) {
        if (isPaused) Unpause();
        else Pause();
    }
    if (swipeControls) ReadSwipes();
    // With precreateLanes at 20, a lane is added when the laid road ends less than 20 units ahead
    // of the camera, at most one a frame.
    if (cameraObject && nextLanePosition - cameraObject->transform().position().x < float(precreateLanes))
        CreateLane(1);
    RemoveLanesBehind();
    FollowPlayer();
    PushDeathLine();
}

void LDGGameController::ReadSwipes() {
    swipeTimeoutCount -= Time::DeltaTime();
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            swipeStart = swipeEnd = touch.position;
            swipeTimeoutCount = swipeTimeout;
        } else if (touch.phase == TouchPhase::Moved) {
            swipeEnd = touch.position;
        } else if (touch.phase == TouchPhase::Ended && swipeTimeoutCount > 0) {
            // Swipes are diagonal: up-right is forward, up-left is left.
            float dx = swipeStart.x - swipeEnd.x, dy = swipeStart.y - swipeEnd.y, d = swipeDistance;
            // dx and dy are start minus end, so their signs are opposite to the finger's motion.
            // With swipeDistance 50, a swipe from (100, 100) to (160, 170) gives dx -60 and dy
            // -70, a forward move. A straight swipe leaves one of them near 0 and matches none of
            // the four.
            if (dx > d && dy < -d) MovePlayer("left");
            else if (dx < -d && dy > d) MovePlayer("right");
            else if (dx < -d && dy < -d) MovePlayer("forward");
            else if (dx > d && dy > d) MovePlayer("backward");
        }
    }
}

void LDGGameController::CreateLane(int count) {
    for (int n = 0; n < count && !lanesList.empty(); ++n) {
        const Lane& pick = lanesList[size_t(Random::Range(0, int(lanesList.size())))];
        SceneObject* lane = Instantiate(pick.laneObject, {nextLanePosition, 0, 0});
        if (!lane) return;
        lanes_.push_back(lane);
        if (!objectDropList.empty() && Random::Value() < pick.itemChance) {
            const Prefab& drop = objectDropList[size_t(Random::Range(0, int(objectDropList.size())))];
            // The upper bound is left out, as in the index draws above: an offset of 4 gives -4 to
            // 3.
            int k = Random::Range(-objectDropOffset, objectDropOffset);
            // Under the lane, so it goes when the lane does.
            Instantiate(drop, lane->transform().position() + Vec3(0, 0, float(k)), IdentityRotation,
                        &lane->transform());
        }
        nextLanePosition += pick.laneWidth;
    }
}

void LDGGameController::RemoveLanesBehind() {
    if (!cameraObject) return;
    float behind = cameraObject->transform().position().x - removeLanesBehind;
    // Lanes are queued in the order they were laid, so the front one is the furthest back and the
    // loop can stop at the first lane still in range. An emptied handle is popped as well.
    while (!lanes_.empty() && (!lanes_.front() || lanes_.front()->transform().position().x < behind)) {
        Destroy(lanes_.front().Get());
        lanes_.pop_front();
    }
}

void LDGGameController::FollowPlayer() {
    // A dead player is gone: the rig stays where the death happened.
    if (!cameraObject || !player_) return;
    Transform& rig = cameraObject->transform();
    Vec3 from = rig.position(), to = player_->transform().position();
    // At 0.02 s a frame this closes 6% of the gap; the clamp keeps a frame longer than a third of
    // a second from overshooting.
    float t = Mathf::Clamp01(kCameraCatchUp * Time::DeltaTime());
    rig.SetPosition({from.x + (to.x - from.x) * t, 0, from.z + (to.z - from.z) * t});
}

void LDGGameController::PushDeathLine() {
    if (!deathLineObject || !cameraObject) return;
    Transform& line = deathLineObject->transform();
    Vec3 at = line.position();
    // The line is first pulled up to the camera and then advanced, so it doesn't drop behind a
    // moving camera and still creeps on when the camera stands.
    at.x = std::max(at.x, cameraObject->transform().position().x) + deathLineSpeed * Time::DeltaTime();
    line.SetPosition(at);
}

void LDGGameController::Pause() {
    isPaused = true;
    Time::SetTimeScale(0);
    SetActive(pauseCanvas, true);
    SetActive(gameCanvas, false);
}

void LDGGameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(gameSpeed);
    SetActive(pauseCanvas, false);
    SetActive(gameCanvas, true);
}

void LDGGameController::Restart() { framework::standalone::RestartScene(SceneManager::ActiveSceneName()); }

void LDGGameController::MainMenu() {
    // The launcher would be frozen when left from the pause screen.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(mainMenuLevelName);
}

void LDGGameController::MovePlayer(std::string direction) {
    if (player_) player_->SendMessage("Move", std::move(direction));
}

void LDGGameController::SetPlayer(int index) {
    if (playerObjects.empty()) return;
    currentPlayer = std::clamp(index, 0, int(playerObjects.size()) - 1);
    for (size_t i = 0; i < playerObjects.size(); ++i) SetActive(playerObjects[i], int(i) == currentPlayer);
}

void LDGGameController::ChangeScore(int amount) {
    score += amount;
    if (scoreText) scoreText->SetText(score);
    increaseCount += amount;
    if (increaseCount >= levelUpEveryCoins) {
        // Subtracting keeps the surplus: with a level every 10 coins, a count of 13 leaves 3. The
        // death line speeds up only while the sum stays below the maximum, but the level-up sound
        // plays either way.
        increaseCount -= levelUpEveryCoins;
        if (deathLineSpeed + deathLineSpeedIncrease < deathLineSpeedMax) deathLineSpeed += deathLineSpeedIncrease;
        PlayOnTagged(soundSourceTag, soundLevelUp);
    }
}

void LDGGameController::GameOver(float delay) {
    // One death, one game over: the coins are banked and the ad shown once.
    if (gameOverStarted_) return;
    gameOverStarted_ = true;
    StartRoutine(CRGameOver(delay));
}

Routine LDGGameController::CRGameOver(float delay) {
    co_await WaitForSeconds(delay);
    ShowGameOver();
}

void LDGGameController::ShowGameOver() {
    isGameOver = true;
    // Destroyed, not hidden; the null test in SetActive lets a later Pause or Unpause pass over
    // them.
    if (pauseCanvas) Destroy(pauseCanvas.Get());
    if (gameCanvas) Destroy(gameCanvas.Get());
    Prefs::SetInt(kCoinsKey, Prefs::GetInt(kCoinsKey, 0) + score);
    SetActive(gameOverCanvas, true);
    if (Text* text = FindText(gameOverCanvas, "TextScore")) text->SetText("SCORE " + std::to_string(score));
    highScore = std::max(highScore, kBest.Submit(score));
    if (Text* text = FindText(gameOverCanvas, "TextHighScore"))
        text->SetText("HIGH SCORE " + std::to_string(highScore));
    PlayOnTagged(soundSourceTag, soundGameOver);
    framework::standalone::ShowGameOverAd(ControllerAds);
}

const MethodTable* LDGGameController::Methods() const {
    // Callers reach these methods by string, so a name changed here must change in the scene
    // objects that send it.
    static const MethodTable table{{
        {"Pause", &LDGGameController::Pause},
        {"Unpause", &LDGGameController::Unpause},
        {"Restart", &LDGGameController::Restart},
        {"MainMenu", &LDGGameController::MainMenu},
        {"MovePlayer", &LDGGameController::MovePlayer},
        {"SetPlayer", &LDGGameController::SetPlayer},
        {"ChangeScore", &LDGGameController::ChangeScore},
        {"GameOver", &LDGGameController::GameOver},
    }};
    return &table;
}

}  // namespace games::lanedash
