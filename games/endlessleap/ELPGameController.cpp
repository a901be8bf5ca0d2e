/*
 * Runs a round from Start to the game-over screen. Each frame Update reads the buttons, steers the
 * camera, scrolls the backdrops, adds columns ahead and drops those far behind. Landings come back
 * as ChangeScore messages; the points raise levelProgress, and each level reached changes the
 * ranges that CreateColumns draws from. Power-ups and the end of the game are routines that wait
 * across frames, sharing the duration fields. isPaused and isGameOver decide which input counts,
 * so code that changes them must also switch the canvases.
 */
#include "games/endlessleap/ELPGameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "games/endlessleap/ELPColumn.h"
#include "games/endlessleap/ELPLoadLevel.h"

namespace games::endlessleap {

using namespace engine;

namespace {
// The first object called `name` under root, depth first.
Transform* FindDeep(Transform& root, std::string_view name) {
    // The root itself is not tested, and a child is checked before its own subtree.
    for (Transform* child : root.children()) {
        if (child->sceneObject().name == name) return child;
        if (Transform* t = FindDeep(*child, name)) return t;
    }
    return nullptr;
}

// Stores `value` under an int key when it beats what is stored there.
void StoreIfHigher(const char* key, int value) {
    // A missing key reads as 0, so a zero result is never written.
    if (Prefs::GetInt(key, 0) < value) Prefs::SetInt(key, value);
}
}  // namespace

SceneObject* ELPGameController::Player() const {
    // Checked before indexing, since the list may be empty; callers must handle null.
    if (currentPlayer < 0 || size_t(currentPlayer) >= playerObjects.size()) return nullptr;
    return playerObjects[size_t(currentPlayer)].Get();
}

void ELPGameController::Start() {
    ControllerAds = shell::FindAdService();
    UpdateScore();
    if (gameOverCanvas) gameOverCanvas->SetActive(false);
    highScore = kHighScore.Get();
    if (highScoreText) highScoreText->SetText("BEST " + std::to_string(highScore));
    // A stored index from a build with more characters must not select nothing.
    int characters = std::max(int(playerObjects.size()), 1);
    // With four characters a stored 6 becomes 3. With none, the minimum of 1 above keeps the
    // bounds valid at 0 to 0.
    currentPlayer = std::clamp(Prefs::GetInt(kCurrentPlayerKey, currentPlayer), 0, characters - 1);
    totalPowerups = Prefs::GetInt(kTotalPowerupsKey, 0);
    longestDistance = Prefs::GetInt(kLongestDistanceKey, 0);
    longestStreak = Prefs::GetInt(kLongestStreakKey, 0);
    longestPowerUpStreak = Prefs::GetInt(kLongestPowerupKey, 0);
    for (size_t i = 0; i < playerObjects.size(); ++i)
        if (playerObjects[i]) playerObjects[i]->SetActive(int(i) == currentPlayer);
    if (!cameraObject) cameraObject = SceneObject::FindWithTag("MainCamera");
    if (cameraObject) cameraBody_ = cameraObject->GetComponent<Rigidbody2D>();
    for (LoopingBackground& b : loopingBackground)
        if (b.backgroundObject) b.backgroundObject->transform().SetLocalPosition({b.animationOffset, 0, 0});

    // The first column gives no bonus and is recorded as the last landed one, so a continue has a
    // place to put the player before any landing has scored.
    CreateColumns(1, false);
    CreateColumns(precreateColumns, true);

    if (SceneObject* source = SceneObject::FindWithTag(soundSourceTag)) soundSource = source->GetComponent<AudioSource>();
    for (Powerup& p : powerups) {
        // The configured duration moves to durationMax because duration is the time left from here
        // on, and 0 means not active.
        p.durationMax = p.duration;
        p.duration = 0;
        if (p.icon) p.icon->sceneObject().SetActive(false);
    }
    if (!powerups.empty()) Pause();
}

void ELPGameController::CreateColumns(int count, bool giveBonus) {
    for (int i = 0; i < count; ++i) {
        bool moving = !movingColumns.empty() && Random::Value() < movingColumnChance;
        // Either pool stands in when the other is empty; only with both empty is nothing built.
        const std::vector<Prefab>& pool = moving || columns.empty() ? movingColumns : columns;
        if (pool.empty()) return;
        // Relies on the integer Range leaving out its upper bound, or the index could run past the
        // end.
        const Prefab& pick = pool[size_t(Random::Range(0, int(pool.size())))];
        SceneObject* column = Instantiate(pick, Vec3(nextColumnPosition, 0));
        liveColumns_.push_back(column);
        if (!giveBonus) {
            lastLandedObject = column;
            if (auto* c = column->GetComponent<ELPColumn>()) c->NoBonus();
        }
        // Advanced after building, so nextColumnPosition is where the next column goes. Gaps run
        // from position to position, not edge to edge.
        nextColumnPosition.x += Random::Range(columnGapRange.x, columnGapRange.y);
        nextColumnPosition.y = Random::Range(columnHeightRange.x, columnHeightRange.y);
        // Every column gets the range, but only a moving one uses it. It is a copy, so later
        // level-ups leave columns already built unchanged.
        if (auto* c = column->GetComponent<ELPColumn>()) c->SetMoveRange(columnHeightRange);
        // Items ride on their column, and go when it goes.
        if (++itemRateCount >= itemRate && !items.empty()) {
            // With itemRate 8, the 8th, 16th and 24th columns carry an item, counting the first
            // column that gives no bonus.
            itemRateCount = 0;
            Instantiate(items[size_t(Random::Range(0, int(items.size())))], &column->transform());
        }
    }
}

void ELPGameController::RemoveColumnsBehind(float cameraX) {
    std::erase_if(liveColumns_, [&](const Ref<SceneObject>& column) {
        // An object already destroyed elsewhere only needs its entry dropped.
        if (!column) return true;
        // With the camera at 50 and a distance of 20, columns at x 30 or less are removed.
        if (column->transform().position().x > cameraX - removeBehindDistance) return false;
        // The player may still stand on it (a continue puts it back there): keep the
        // column it last landed on.
        if (column == lastLandedObject) return false;
        Destroy(column.Get());
        return true;
    });
}

void ELPGameController::Update() {
    // Once the game is over, only restart and menu are read; the camera, columns and backdrops
    // stop being updated here.
    if (isGameOver) {
        if (Input::GetButtonDown(confirmButton)) Restart();
        else if (Input::GetButtonDown(pauseButton)) MainMenu();
        return;
    }
    // On the pause screen the confirm button plays on, so the keyboard alone plays.
    if (isPaused && Input::GetButtonDown(confirmButton)) {
        Unpause();
        // Ends the frame here, so a key bound to both confirm and jump does not also start a jump.
        return;
    }
    if (Input::GetButtonDown(pauseButton)) {
        if (isPaused) Unpause();
        else Pause();
    }
    SceneObject* player = Player();
    if (player && !isPaused) {
        if (cameraBody_) {
            // The speed is proportional to the gap: at cameraSpeed 10, a player 0.5 units ahead
            // pulls the camera at 5 units per second, easing off as it catches up.
            float dx = player->transform().position().x - cameraObject->transform().position().x;
            cameraBody_->SetVelocity({cameraSpeed * dx, cameraBody_->velocity().y});
        }
        if (Input::GetButtonDown(jumpButton)) StartJump();
        if (Input::GetButtonUp(jumpButton)) EndJump();
        if (player->transform().position().y < deathLineHeight) player->SendMessage("Die");
    }
    float cameraX = cameraObject ? cameraObject->transform().position().x : 0;
    float cameraSpeedX = cameraBody_ ? cameraBody_->velocity().x : 0;
    for (LoopingBackground& b : loopingBackground) {
        if (!b.backgroundObject) continue;
        // The backdrop scrolls a little slower than the world: it stays in view but
        // drifts back by animationSpeed per unit the camera travels.
        Vec3 p = b.backgroundObject->transform().localPosition();
        float x = p.x - b.animationSpeed * cameraSpeedX * Time::DeltaTime();
        // fmod keeps the sign: with a width of 20, -20.3 becomes -0.3, a jump of one full width
        // that the repeating picture hides. The check above also keeps a zero divisor out.
        if (b.loopWidth > 0) x = std::fmod(x, b.loopWidth);
        b.backgroundObject->transform().SetLocalPosition({x, p.y, p.z});
    }
    // With precreateColumns at 20, the world is kept built 100 units ahead, adding at most one
    // column per frame.
    if (nextColumnPosition.x - cameraX < float(precreateColumns) * 5) CreateColumns(1, true);
    RemoveColumnsBehind(cameraX);
}

void ELPGameController::StartJump() {
    // The same checks as in Update are needed here because the touch button reaches this by
    // message, whatever the state.
    if (SceneObject* player = Player(); player && !isPaused && !isGameOver) player->SendMessage("StartJump", playerAutoJump);
}

void ELPGameController::EndJump() {
    if (SceneObject* player = Player(); player && !isPaused && !isGameOver) player->SendMessage("EndJump");
}

void ELPGameController::ChangeScore(SceneObject* column) {
    SceneObject* player = Player();
    if (!column || !player) return;
    // Continue puts the player back on this column, and RemoveColumnsBehind spares it.
    lastLandedObject = column;
    ++currentDistance;
    // Only the horizontal offset matters, as the column's height varies.
    float d = std::fabs(column->transform().position().x - player->transform().position().x);
    for (size_t i = 0; i < landingBonuses.size(); ++i) {
        const LandingBonus& bonus = landingBonuses[i];
        // The first entry wide enough wins, so entries must run from narrowest to widest. A
        // landing outside them all still counts towards the distance but earns no points.
        if (d > bonus.landDistance) continue;
        int gain;
        if (i == 0) {
            ++currentStreak;
            // Perfect landings grow with the streak: the third in a row, worth 100 at multiplier
            // 2, gives 3 * 100 * 2 = 600.
            gain = int(scoreMultiplier * float(currentStreak * bonus.bonusValue));
            player->SendMessage("PerfectLanding", currentStreak);
            longestStreak = std::max(longestStreak, currentStreak);
        } else {
            // Saved before the reset below, which would otherwise lose the streak.
            StoreIfHigher(kLongestStreakKey, currentStreak);
            currentStreak = 0;
            gain = int(float(bonus.bonusValue) * scoreMultiplier);
        }
        score += gain;
        levelProgress += gain;
        ShowBonus(gain);
        break;
    }
    UpdateScore();
}

void ELPGameController::ShowBonus(int gain) {
    if (!bonusText) return;
    bonusText->SetActive(true);
    std::string text = "+" + std::to_string(gain);
    // A third perfect landing shows "+300 3X"; after a lesser landing the streak is already 0, so
    // only the points appear.
    if (currentStreak > 1) text += " " + std::to_string(currentStreak) + "X";
    if (Transform* child = bonusText->transform().Find("Text"))
        if (auto* label = child->sceneObject().GetComponent<Text>()) label->SetText(text);
    if (auto* animator = bonusText->GetComponent<Animator>()) animator->SetTrigger("Pop");
}

void ELPGameController::UpdateScore() {
    if (scoreText) scoreText->SetText(score);
    // A loop, since one gain can span several levels: progress 2300 at 1000 per level levels up
    // twice and leaves 300. The first test lets 0 turn levelling off and keeps the loop from
    // running forever.
    while (levelUpEveryScore > 0 && levelProgress >= levelUpEveryScore) {
        levelProgress -= levelUpEveryScore;
        LevelUp();
    }
}

void ELPGameController::LevelUp() {
    columnHeightRange += columnHeightIncrease;
    // The increase is applied first and then limited: with the defaults, -4 to 0 becomes -4.2 to
    // 0.2, and the floor returns to -4.
    columnHeightRange.x = std::max(columnHeightRange.x, columnHeightMax.x);
    columnHeightRange.y = std::min(columnHeightRange.y, columnHeightMax.y);
    // Not capped: at 0.05 a level, about twenty levels take it from 0 to 1, where every pick comes
    // from the moving pool if it has entries.
    movingColumnChance += increaseMovingColumnChance;
    if (soundSource && soundLevelUp) soundSource->PlayOneShot(soundLevelUp);
}

void ELPGameController::GameOver(float delay) {
    if (isGameOver) return;
    StartRoutine(CRGameOver(delay));
}

void ELPGameController::SaveStatistics() {
    StoreIfHigher(kLongestDistanceKey, currentDistance);
    // A streak still running when the game ends counts too.
    StoreIfHigher(kLongestStreakKey, currentStreak);
    // Written without comparing, because Start loaded the stored total and this run only added to
    // it.
    Prefs::SetInt(kTotalPowerupsKey, totalPowerups);
    StoreIfHigher(kLongestPowerupKey, currentPowerUpStreak);
    longestDistance = std::max(longestDistance, currentDistance);
}

Routine ELPGameController::CRGameOver(float delay) {
    // A running CRPowerup sees this on its next frame, leaves its loop and sends its end message,
    // so effects do not outlast the run.
    for (Powerup& p : powerups) p.duration = 0;
    // Saved before the wait, so leaving during the delay does not lose the statistics.
    SaveStatistics();
    co_await WaitForSeconds(delay);
    if (soundSource && soundGameOver) soundSource->PlayOneShot(soundGameOver);
    // Set only after the delay; until then Update keeps moving the camera and building columns.
    isGameOver = true;
    if (pauseCanvas) pauseCanvas->SetActive(false);
    if (gameCanvas) gameCanvas->SetActive(false);
    if (gameOverCanvas) {
        gameOverCanvas->SetActive(true);
        auto setText = [&](const char* name, const std::string& text) {
            if (Transform* t = FindDeep(gameOverCanvas->transform(), name))
                if (auto* label = t->sceneObject().GetComponent<Text>()) label->SetText(text);
        };
        setText("TextScore", "SCORE " + std::to_string(score));
        // Submitted before the label is written, so a new record shows at once.
        highScore = kHighScore.Submit(score);
        setText("TextHighScore", "HIGH SCORE " + std::to_string(highScore));
        // Shown under the same condition that Continue checks, so a visible button has a continue
        // to spend.
        if (Transform* t = FindDeep(gameOverCanvas->transform(), "ButtonContinue")) t->sceneObject().SetActive(continues > 0);
    } else {
        highScore = kHighScore.Submit(score);
    }
    framework::standalone::ShowGameOverAd(ControllerAds);
}

void ELPGameController::Continue() {
    if (continues <= 0 || !isGameOver) return;
    SceneObject* player = Player();
    if (player && lastLandedObject) {
        Vec3 at = lastLandedObject->transform().position();
        if (auto* column = lastLandedObject->GetComponent<ELPColumn>()) at.y += column->topHeight;
        // Just above the top, so it lands there again.
        at.y += 0.5f;
        // Detached first, so the player no longer moves with the column it was riding.
        player->transform().SetParent(nullptr);
        player->transform().SetPosition(at);
        if (auto* body = player->GetComponent<Rigidbody2D>()) {
            // The body and the transform get the same place, so physics and scene agree, and the
            // fall's speed is cleared.
            body->SetPosition({at.x, at.y});
            body->SetVelocity({0, 0});
        }
        player->SendMessage("NotDead");
    }
    // Lets Update run the game again from the next frame.
    isGameOver = false;
    if (gameCanvas) gameCanvas->SetActive(true);
    if (gameOverCanvas) gameOverCanvas->SetActive(false);
    --continues;
}

void ELPGameController::ChangeContinues(int change) { continues += change; }

void ELPGameController::Pause() {
    isPaused = true;
    // Update still runs while paused and reads the buttons; power-up timers stand still because
    // they count scaled frame time.
    Time::SetTimeScale(0);
    if (pauseCanvas) pauseCanvas->SetActive(true);
    if (gameCanvas) gameCanvas->SetActive(false);
}

void ELPGameController::Unpause() {
    isPaused = false;
    // Returns to gameSpeed rather than 1, so a faster game stays fast after a pause.
    Time::SetTimeScale(gameSpeed);
    if (pauseCanvas) pauseCanvas->SetActive(false);
    if (gameCanvas) gameCanvas->SetActive(true);
}

void ELPGameController::Restart() {
    // The time scale is global, so a restart from the pause screen would otherwise begin frozen.
    Time::SetTimeScale(1);
    framework::standalone::RestartScene(kSceneName);
}

void ELPGameController::MainMenu() { ELPLoadLevel::LoadLevel(mainMenuLevelName); }

void ELPGameController::SetScoreMultiplier(float multiplier) { scoreMultiplier = multiplier; }

void ELPGameController::RescalePlayer(float scale) {
    if (SceneObject* player = Player()) player->SendMessage("Rescale", scale);
}

void ELPGameController::ActivatePowerup(int index) {
    if (index < 0 || size_t(index) >= powerups.size()) return;
    Powerup& p = powerups[size_t(index)];
    // Every pickup counts once, whether it starts the power-up or renews it.
    ++totalPowerups;
    ++currentPowerUpStreak;
    longestPowerUpStreak = std::max(longestPowerUpStreak, currentPowerUpStreak);
    if (p.running) {
        // Refills the timer that the running routine is counting down. A second routine would send
        // the start and end messages twice.
        p.duration = p.durationMax;
        return;
    }
    StartRoutine(CRPowerup(index));
}

Routine ELPGameController::CRPowerup(int index) {
    // This reference is held across waits, so powerups must not be resized while a routine runs.
    Powerup& p = powerups[size_t(index)];
    p.running = true;
    if (p.icon) p.icon->sceneObject().SetActive(true);
    // Sent by name to this same object, so a power-up can start any function listed in Methods,
    // such as RescalePlayer.
    sceneObject().SendMessage(p.startFunction, p.startParamater);
    p.duration = p.durationMax;
    while (p.duration > 0) {
        co_await NextFrame{};
        p.duration -= Time::DeltaTime();
        // Clamped because the last step can go below zero. durationMax is above 0 here, or the
        // loop would not have been entered.
        if (p.icon) p.icon->fillAmount = std::max(p.duration, 0.f) / p.durationMax;
    }
    sceneObject().SendMessage(p.endFunction, p.endParamater);
    if (p.icon) p.icon->sceneObject().SetActive(false);
    p.running = false;
    StoreIfHigher(kLongestPowerupKey, currentPowerUpStreak);
    // The streak ends when any power-up runs out, even if another is still active.
    currentPowerUpStreak = 0;
}

void ELPGameController::SetPlayer(int index) {
    if (index < 0 || size_t(index) >= playerObjects.size()) return;
    // Changes the choice for this scene only; the stored CurrentPlayer is not written here.
    currentPlayer = index;
    for (size_t i = 0; i < playerObjects.size(); ++i)
        if (playerObjects[i]) playerObjects[i]->SetActive(int(i) == currentPlayer);
}

const MethodTable* ELPGameController::Methods() const {
    // Buttons, columns and power-ups call these by string, so a renamed method must keep its old
    // entry name or its callers must change too.
    static const MethodTable table{{
        {"Pause", &ELPGameController::Pause},
        {"Unpause", &ELPGameController::Unpause},
        {"Restart", &ELPGameController::Restart},
        {"MainMenu", &ELPGameController::MainMenu},
        {"Continue", &ELPGameController::Continue},
        {"ChangeContinues", &ELPGameController::ChangeContinues},
        {"SetScoreMultiplier", &ELPGameController::SetScoreMultiplier},
        {"RescalePlayer", &ELPGameController::RescalePlayer},
        {"ActivatePowerup", &ELPGameController::ActivatePowerup},
        {"SetPlayer", &ELPGameController::SetPlayer},
        {"ChangeScore", &ELPGameController::ChangeScore},
        {"GameOver", &ELPGameController::GameOver},
        {"StartJump", &ELPGameController::StartJump},
        {"EndJump", &ELPGameController::EndJump},
    }};
    return &table;
}

}  // namespace games::endlessleap
