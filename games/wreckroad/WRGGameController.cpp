/*
 * Runs the drive from Start to game over. Each frame Update moves the car, reads the turn button,
 * counts down the distance to the next placement, drops objects left behind and handles pause;
 * LateUpdate then brings the camera and street along. Touches arrive as named messages through
 * Methods and change score, health or fuel. A fatal hit or an empty tank leads to StartGameOver,
 * whose routine shows the result and saves a new best. The car's own fields hold speed, health and
 * fuel, so much of this does nothing without a car.
 */
#include "games/wreckroad/WRGGameController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"

namespace games::wreckroad {

using namespace engine;

namespace {

// How far inside the edge a bounce puts the car, units.
constexpr float kBounceInset = 0.2f;
// Fuel burnt per unit driven.
constexpr float kFuelPerUnit = 0.2f;

// Without an event system the answer is false, so the turn button keeps working.
bool PointerOverUi() {
    auto* events = EventSystem::current();
    return events && events->IsPointerOverUI();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Plays the widget's animation, when it has one.
void Animate(Component* widget) {
    if (!widget) return;
    if (auto* animation = widget->GetComponent<Animation>()) animation->Play();
}

// A missing child or label is skipped silently, so the paths must match the canvas's object names.
void SetChildText(SceneObject& parent, const char* path, const std::string& text) {
    if (Transform* child = parent.transform().Find(path))
        if (auto* label = child->sceneObject().GetComponent<Text>()) label->SetText(text);
}

}  // namespace

// Start hides the screen again.
void WRGGameController::Awake() { SetActive(pauseCanvas, true); }

void WRGGameController::Start() {
    AdsController = SceneObject::Find(shell::kAdsControllerObject);
    ControllerAds = shell::FindAdService();
    if (!cameraObject) cameraObject = Camera::main();
    if (Camera* camera = cameraObject.Get()) cameraHolder = &camera->transform().root().sceneObject();
    if (WRGPlayer* car = playerObject.Get()) {
        turnDirection = car->turnRange;
        // The starting values count as full. This has to come before the calls below, because
        // ChangeHealth cuts health down to healthMax.
        car->healthMax = car->health;
        car->fuelMax = car->fuel;
    }
    // The engine reads every touch; the game only ever asks for the turn button.
    ChangeScore(0);
    // A change of zero is no hit; it only draws the bar. UpdateFuel does the same for the tank,
    // but would end the run at once if the car started without fuel.
    ChangeHealth(0);
    UpdateFuel();
    loseHealthDelayCount = 0;
    SetActive(gameOverCanvas, false);
    SetActive(pauseCanvas, false);
    // The scene "ZombieDriver" gives "ZombieDriverHighScore". Best() reads this key, so it is set
    // first, and renaming the scene would leave the stored score behind.
    highScoreKey_ = SceneManager::ActiveSceneName() + kHighScoreSuffix;
    highScore = Best().Get();
    spawnObstaclesList.clear();
    // Repeating a record makes a plain random pick a weighted one: chances of 4, 1 and 1 give six
    // entries, four of them the first record. A chance of 0 adds none.
    for (const Types::Spawn& spawn : spawnObstacles)
        for (index = 0; index < spawn.spawnChance; ++index) spawnObstaclesList.push_back(spawn);
    if (isSpawning && (spawnObstaclesList.empty() || spawnPickups.empty())) {
        // Placement picks from both lists; with one empty it would have nothing to place.
        Log::Error("WRGGameController: spawning needs obstacles and pick-ups; placement is off");
        isSpawning = false;
    }
    // A full count means obstacles come first: with the default of 50, the first pick-up follows
    // the fiftieth obstacle.
    spawnPickupRateCount = spawnPickupRate;
    if (SceneObject* source = SceneObject::FindWithTag(soundSourceTag)) soundSource = source->GetComponent<AudioSource>();
    spawnGapCount = Random::Range(spawnGap.x, spawnGap.y);
    if (readyGoEffect) Instantiate(readyGoEffect);
}

void WRGGameController::Update() {
    const float deltaTime = Time::DeltaTime();
    WRGPlayer* car = playerObject.Get();
    // Until the delay has run out nothing below is reached, so there is no steering, fuel use,
    // placement or pause.
    if (startDelay > 0) {
        // Straight ahead, no input, until play begins.
        startDelay -= deltaTime;
        if (car) car->transform().Translate({0, 0, car->speed * deltaTime});
        return;
    }
    // Drive is no longer called, so the car stands still, and the same two buttons now mean
    // restart and menu.
    if (isGameOver) {
        if (Input::GetButtonDown(confirmButton)) Restart();
        else if (Input::GetButtonDown(pauseButton)) MainMenu();
        return;
    }
    if (car) Drive(*car, deltaTime);
    if (loseHealthDelayCount > 0) loseHealthDelayCount -= deltaTime;
    // The button first: asking whether the pointer is over the UI lays the UI out.
    if (Input::GetButtonDown(turnButton) && !PointerOverUi()) turnDirection = -turnDirection;
    if (isSpawning) {
        // Placement is measured in distance driven: one test a frame, one object at most.
        if (spawnGapCount > 0) spawnGapCount -= (car ? car->speed : 0) * deltaTime;
        else PlaceNext();
    }
    RemovePassed();
    // Still reached while paused, which is what lets the same button end the pause.
    if (Input::GetButtonDown(pauseButton)) {
        if (isPaused) Unpause();
        else Pause(true);
    }
}

void WRGGameController::Drive(WRGPlayer& car, float deltaTime) {
    Transform& t = car.transform();
    // Moves along the car's own heading, so the yaw set below is what carries it across the
    // street.
    t.Translate({0, 0, car.speed * deltaTime});
    const float yaw = t.eulerAngles().y;
    // Repeat brings the difference into 0 to 360 and the next line into -180 to 180. From yaw 30
    // to a heading of -30 it is -60, then 300, then -60 again, so the car never swings the long
    // way round.
    float turn = Mathf::Repeat(turnDirection - yaw, 360);
    if (turn > 180) turn -= 360;
    // The smaller way round; at the default turn speed the whole turn in one frame.
    if (turn != 0) t.SetEulerAngles({0, yaw + turn * Mathf::Clamp01(car.turnSpeed * deltaTime), 0});
    if (t.position().x > streetEdge || t.position().x < -streetEdge) BounceOffRail(car);
    if (car.fuel > 0) {
        // At speed 10 a frame of 0.02 seconds covers 0.2 units and burns 0.04 fuel. The last burn
        // can end just below zero, which UpdateFuel shows as an empty bar.
        car.fuel -= kFuelPerUnit * car.speed * deltaTime;
        UpdateFuel();
    }
}

void WRGGameController::BounceOffRail(WRGPlayer& car) {
    ChangeHealth(-streetEdgeDamage);
    Transform& t = car.transform();
    const Vec3 at = t.position();
    // Back inside, heading away from the edge hit; the effect faces that edge.
    const bool right = at.x > streetEdge;
    turnDirection = right ? -car.turnRange : car.turnRange;
    // With streetEdge at 2 the car is put at 1.8 or -1.8. Left on or past the edge, it could count
    // as another bounce, with more damage, in the next frame.
    t.SetPosition({right ? streetEdge - kBounceInset : kBounceInset - streetEdge, 0, at.z});
    if (SceneObject* effect = streetEdgeEffect.Get()) {
        Vec3 scale = effect->transform().localScale();
        effect->transform().SetLocalScale({right ? 1.0f : -1.0f, scale.y, scale.z});
        if (Transform* particle = effect->transform().Find("Particle"))
            if (auto* emitter = particle->sceneObject().GetComponent<ParticleSystem>()) emitter->Emit(10);
    }
    PlayOnce(streetEdgeSound);
    // A degree off straight ahead, from which it turns to the new heading.
    t.SetEulerAngles({0, 1, 0});
}

// Draws a new gap, then places either an obstacle or, once the count is used up, the next pick-up.
// An obstacle adds its own spawnGap: a draw of 1.5 and a barrel's 2 leave 3.5 units to drive.
void WRGGameController::PlaceNext() {
    spawnGapCount = Random::Range(spawnGap.x, spawnGap.y);
    if (spawnPickupRateCount >= 1) {
        if (spawnObstaclesList.empty()) return;
        const Types::Spawn& spawn =
            spawnObstaclesList[size_t(Random::Range(0, int(spawnObstaclesList.size())))];
        Place(spawn.spawnObject);
        spawnPickupRateCount -= 1;
        spawnGapCount += float(spawn.spawnGap);
        return;
    }
    if (spawnPickups.empty()) return;
    // The index is a public field, so it is brought into range before use; the step below wraps it
    // back to the first pick-up after the last.
    spawnPickupIndex = std::clamp(spawnPickupIndex, 0, int(spawnPickups.size()) - 1);
    Place(spawnPickups[size_t(spawnPickupIndex)]);
    spawnPickupIndex = (spawnPickupIndex + 1) % int(spawnPickups.size());
    spawnPickupRateCount = spawnPickupRate;
}

// Objects appear one ground step ahead of the car, anywhere across the street, and are remembered
// so that RemovePassed can clear them.
void WRGGameController::Place(const Prefab& prefab) {
    WRGPlayer* car = playerObject.Get();
    if (!car || !prefab) return;
    // The template's own rotation; its touch component turns it when it starts.
    SceneObject* object = Instantiate(prefab);
    object->transform().SetPosition(
        {Random::Range(-streetEdge, streetEdge), 0, car->transform().position().z + groundRepeatDistance});
    placed_.push_back(object);
}

// With the car at z = 100 and a distance of 10, an object at 89 is destroyed and one at 90 stays.
// Without a car, only references to objects already gone are dropped.
void WRGGameController::RemovePassed() {
    WRGPlayer* car = playerObject.Get();
    const float behind = car ? car->transform().position().z - removeBehindDistance : 0;
    std::erase_if(placed_, [&](const Ref<SceneObject>& ref) {
        SceneObject* object = ref.Get();
        if (!object) return true;  // touched: it removed itself
        if (!car || object->transform().position().z >= behind) return false;
        Destroy(object);
        return true;
    });
}

// Runs after Update has moved the car, so the camera does not trail by a frame. The camera holder
// follows along z only and keeps its x and y.
void WRGGameController::LateUpdate() {
    WRGPlayer* car = playerObject.Get();
    if (!car) return;
    const float z = car->transform().position().z;
    if (SceneObject* holder = cameraHolder.Get()) {
        Vec3 at = holder->transform().position();
        holder->transform().SetPosition({at.x, at.y, z});
    }
    if (SceneObject* ground = groundObject.Get()) {
        Vec3 at = ground->transform().position();
        // With a step of 20 and the street at 0, passing z = 20 moves it to 20. A whole step lands
        // the repeating pattern on itself.
        if (z > at.z + groundRepeatDistance) ground->transform().SetPosition(at + Vec3(0, 0, groundRepeatDistance));
    }
}

void WRGGameController::ChangeScore(int changeValue) {
    score += changeValue;
    if (Text* text = scoreText.Get()) {
        text->SetText(score);
        Animate(text);
    }
    increaseCount += changeValue;
    // One step per change at most; the rest counts towards the next.
    if (increaseCount >= levelUpEveryScore) {
        // Subtracts instead of clearing, so points over the mark are kept: 450 plus 100 gives one
        // step and leaves 50.
        increaseCount -= levelUpEveryScore;
        LevelUp();
    }
}

void WRGGameController::LevelUp() {
    // Fuel use and placement go by distance, so a faster car also empties its tank and meets
    // obstacles sooner.
    if (WRGPlayer* car = playerObject.Get()) car->speed += levelUpSpeedIncrease;
}

// Health is capped above but not below. With 10 left and the window open, a barrel brings it to 0
// and the run goes on; the next counted hit ends it, unless a repair kit lifts health far enough
// first.
void WRGGameController::ChangeHealth(float changeValue) {
    WRGPlayer* car = playerObject.Get();
    if (!car) return;
    car->health = std::min(car->health + changeValue, car->healthMax);
    // A hit inside the window still costs health but neither ends the run nor opens a
    // new window.
    if (changeValue < 0 && loseHealthDelayCount <= 0) {
        if (car->health <= 0 && !isGameOver) {
            car->Die();
            // The one-second wait leaves the crash in view before the screen changes.
            StartGameOver(1);
        }
        loseHealthDelayCount = loseHealthDelay;
    }
    if (Image* bar = healthCanvas.Get()) {
        bar->fillAmount = car->healthMax > 0 ? car->health / car->healthMax : 0;
        Animate(bar);
    }
}

// Only the animation is started here; the bar's level follows when Drive next calls UpdateFuel.
void WRGGameController::ChangeFuel(float changeValue) {
    WRGPlayer* car = playerObject.Get();
    if (!car) return;
    car->fuel = std::min(car->fuel + changeValue, car->fuelMax);
    Animate(fuelCanvas.Get());
}

void WRGGameController::UpdateFuel() {
    WRGPlayer* car = playerObject.Get();
    if (!car) return;
    if (Image* bar = fuelCanvas.Get()) bar->fillAmount = car->fuelMax > 0 ? std::max(car->fuel, 0.0f) / car->fuelMax : 0;
    // An empty tank ends the run without Die and without a delay.
    if (car->fuel <= 0) StartGameOver(0);
}

void WRGGameController::SetScoreMultiplier(int value) { scoreMultiplier = value; }

void WRGGameController::StartGameOver(float delay) {
    // The car's death and an empty tank in one frame end the run once.
    if (isGameOver) return;
    // The guard above relies on CRGameOver setting isGameOver before its first wait.
    StartRoutine(CRGameOver(delay));
}

Routine WRGGameController::CRGameOver(float delay) {
    isGameOver = true;
    co_await WaitForSeconds(delay);
    SetActive(pauseCanvas, false);
    SetActive(gameCanvas, false);
    SetActive(gameOverCanvas, true);
    if (SceneObject* over = gameOverCanvas.Get()) SetChildText(*over, "Base/TextScore", "SCORE " + std::to_string(score));
    // The best score is updated before its label is written, so a new record shows at once. An
    // equal score is not stored again.
    if (score > highScore) {
        highScore = score;
        Best().Set(highScore);
    }
    if (SceneObject* over = gameOverCanvas.Get())
        SetChildText(*over, "Base/TextHighScore", "HIGH SCORE " + std::to_string(highScore));
    if (AudioSource* source = soundSource.Get(); source && soundGameOver) {
        source->pitch = 1;
        source->PlayOneShot(soundGameOver);
    }
    framework::standalone::ShowGameOverAd(ControllerAds);
}

void WRGGameController::PlayOnce(const AudioClipPtr& clip) {
    if (AudioSource* source = soundSource.Get(); source && clip) source->PlayOneShot(clip);
}

// With showMenu false the game freezes but the canvases stay as they are.
void WRGGameController::Pause(bool showMenu) {
    isPaused = true;
    Time::SetTimeScale(0);
    if (showMenu) {
        SetActive(pauseCanvas, true);
        SetActive(gameCanvas, false);
    }
}

void WRGGameController::Unpause() {
    isPaused = false;
    Time::SetTimeScale(1);
    SetActive(pauseCanvas, false);
    SetActive(gameCanvas, true);
}

void WRGGameController::Restart() {
    // A restart from the pause screen plays the new run at full speed.
    Time::SetTimeScale(1);
    framework::standalone::RestartScene(SceneManager::ActiveSceneName());
}

void WRGGameController::MainMenu() {
    // Leaving from the pause screen would otherwise carry the time scale of 0 into the menu.
    Time::SetTimeScale(1);
    SceneManager::LoadScene(mainMenuLevelName);
}

const MethodTable* WRGGameController::Methods() const {
    // Messages find methods by these strings, and the placeables in Templates.cpp use them too, so
    // a renamed entry must be changed in both places.
    static const MethodTable table{{
        {"ChangeScore", &WRGGameController::ChangeScore},
        {"ChangeHealth", &WRGGameController::ChangeHealth},
        {"ChangeFuel", &WRGGameController::ChangeFuel},
        {"SetScoreMultiplier", &WRGGameController::SetScoreMultiplier},
        {"Pause", &WRGGameController::Pause},
        {"Unpause", &WRGGameController::Unpause},
        {"Restart", &WRGGameController::Restart},
        {"MainMenu", &WRGGameController::MainMenu},
        {"LevelUp", &WRGGameController::LevelUp},
    }};
    return &table;
}

}  // namespace games::wreckroad
