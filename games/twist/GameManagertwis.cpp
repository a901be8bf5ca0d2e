/*
 * Lays the tube's platforms and drifts their colour in two endless routines, both started one
 * frame after Start. SpawnPlatform takes an inactive platform from the pool, places it by
 * spawnCount and tilts it by positionCube; deactivating a platform is all it takes to return it.
 * The generator seeded in Awake serves both routines.
 */
#include "games/twist/GameManagertwis.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/standalone/GameFlow.h"
#include "games/twist/AdsManager.h"
#include "games/twist/AnimationCube.h"

namespace games::twist {

using namespace engine;

namespace {
constexpr float kFirstColorDelay = 5, kColorFadeSeconds = 3, kColorPeriod = 10;
constexpr float kSpawnInterval = 0.2f;
// Platforms 1 to 4 lie straight ahead.
constexpr int kStraightPlatforms = 4;
}  // namespace

int GameManagertwis::GetPlayerLife() { return Prefs::GetInt(kLifeKey, 0); }

// Stores the number unchecked, so a caller taking lives away must first make sure there are some.
void GameManagertwis::SetPlayerLife(int lives) {
    Prefs::SetInt(kLifeKey, lives);
    Prefs::Save();
}

void GameManagertwis::menu() { framework::standalone::BackToLauncher(); }

int GameManagertwis::ActivePlatforms() const {
    return int(std::count_if(listPlatform.begin(), listPlatform.end(),
                             [](const Ref<SceneObject>& p) { return p && p->activeSelf(); }));
}

void GameManagertwis::Awake() {
    instance = this;
    rand.seed(Random::Next());
    for (int i = 0; i < kPooledPlatforms; ++i) {
        SceneObject* p = Instantiate(platform, &transform());
        p->SetActive(false);
        listPlatform.push_back(p);
    }
    // The ads object survives scene loads, so a restarted scene finds the earlier one and makes no
    // other.
    if (!FindObjectOfType<AdsManager>()) Instantiate(adsManager)->SetActive(true);
}

void GameManagertwis::Start() {
    ResetColor();
    Application::SetTargetFrameRate(60);
    StartRoutine(CRStart());
}

void GameManagertwis::Update() {
    if (Input::BackPressed()) menu();
}

void GameManagertwis::OnDisable() { ResetColor(); }

void GameManagertwis::OnApplicationQuit() { ResetColor(); }

void GameManagertwis::ResetColor() {
    // The material is shared by every run: a quit mid-fade must not keep its tint.
    if (platformMaterial && !colors.empty()) platformMaterial->SetColor(colors[0]);
}

Routine GameManagertwis::CRStart() {
    co_await NextFrame();
    StartRoutine(CRSpawnPlatforms());
    StartRoutine(CRCycleColors());
}

Routine GameManagertwis::CRSpawnPlatforms() {
    while (spawnCount <= kStraightPlatforms) SpawnPlatform(0);
    // Idles while more than 20 platforms are out, so this loop lays at most 21 at a time, within
    // the 31 pooled.
    for (;;) {
        while (ActivePlatforms() > kMaxActivePlatforms) co_await NextFrame();
        co_await WaitForSeconds(kSpawnInterval);
        // The step wanders without bounds, which is harmless as an angle: step 9 is 405 degrees,
        // the same tilt as step 1.
        int step = std::uniform_int_distribution<int>(0, 1)(rand) == 0 ? positionCube - 1 : positionCube + 1;
        SpawnPlatform(step);
    }
}

// Returns a platform that is still inactive; the caller must activate it, or the next call hands
// out the same one.
SceneObject* GameManagertwis::FreePlatform() {
    for (const Ref<SceneObject>& p : listPlatform)
        if (p && !p->activeSelf()) return p.Get();
    SceneObject* p = Instantiate(platform, &transform());
    p->SetActive(false);
    listPlatform.push_back(p);
    return p;
}

void GameManagertwis::SpawnPlatform(int step) {
    SceneObject* p = FreePlatform();
    p->transform().SetParent(&transform(), true);
    // spawnCount starts at 1, so the first platform lies at z = 2 and the fifth, the first tilted
    // one, at z = 10.
    p->transform().SetPosition({0, 0, kPlatformSpacing * float(spawnCount)});
    p->transform().SetRotation(Euler(0, 0, float(step) * kTiltStep));
    positionCube = step;
    ++spawnCount;
    // The count has already moved on, so the platform at z = 2 is named "2".
    p->name = std::to_string(spawnCount);
    p->SetActive(true);
    // Must follow the activation: AnimationCube's OnEnable stops its routines and hides the cube,
    // which would cancel a fly-in started earlier.
    if (auto* fly = p->GetComponent<AnimationCube>()) fly->DoAnimIn();
}

Routine GameManagertwis::CRCycleColors() {
    co_await WaitForSeconds(kFirstColorDelay);
    for (;;) {
        if (!platformMaterial || colors.empty()) co_return;
        Color from = platformMaterial->color();
        // The draw may pick the present colour again, and then nothing visibly changes for that
        // period.
        Color to = colors[size_t(std::uniform_int_distribution<size_t>(0, colors.size() - 1)(rand))];
        float waited = 0;
        for (float t = 0; t < kColorFadeSeconds; t += Time::DeltaTime()) {
            platformMaterial->SetColor(Lerp(from, to, std::clamp(t / kColorFadeSeconds, 0.0f, 1.0f)));
            co_await NextFrame();
            // Counts the fade's real length, which overshoots 3 s by part of a frame: after 3.01 s
            // the wait below is 6.99 s.
            waited += Time::DeltaTime();
        }
        platformMaterial->SetColor(to);
        // A new fade starts every period, counted from this one's start.
        co_await WaitForSeconds(std::max(0.0f, kColorPeriod - waited));
    }
}

const MethodTable* GameManagertwis::Methods() const {
    // Scene buttons reach the method through this name, so renaming the entry would break their
    // binding.
    static const MethodTable table{{{"menu", &GameManagertwis::menu}}};
    return &table;
}

}  // namespace games::twist
