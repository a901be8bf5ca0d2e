/*
 * Runs a game from the opening countdown through death to revival or the final panel. Start
 * publishes the instance, which the static methods look up on each call, so other components can
 * report coins, steps and sounds without holding a reference. The isOver flag is what the enemies
 * watch: Countdown clears it and Gameover sets it. After a death, timed routines drive the panels
 * until they run out or Revive stops them and counts down again.
 */
#include "games/herorunner/GameManger.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/standalone/GameFlow.h"
#include "games/herorunner/Bank.h"
#include "games/herorunner/Helpers.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/UImain.h"
#include "games/herorunner/heroContrl.h"

namespace games::herorunner {

using namespace engine;

namespace {
constexpr int kDeathSound = 9;

void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// The result is always a usable hero number: a stored 0 or 11 becomes 1.
int GameManger::HeroModel(int stored) { return stored >= 1 && stored <= 10 ? stored : 1; }

void GameManger::Start() {
    ControllerAds = shell::FindAdService();
    audicomp = GetComponent<AudioSource>();
    if (BGM* music = BGM::instance.Get()) bgmComp = music->audioComp;
    instance = this;
    creatPoint = SceneObject::Find("creatPoint");
    ranCretFirstfloor();
    // The order matters: CreateHero needs creatPoint from above and the stored "hero" value, which
    // is set back to 1 at the end, and the search for the "hero" tag can find the new hero only
    // after this.
    CreateHero();
    StartRoutine(Countdown(startCountdown));
    heroGo = SceneObject::FindWithTag("hero");
    Prefs::SetInt("hero", 1);
}

void GameManger::CreateHero() {
    int model = HeroModel(Prefs::GetInt("hero"));
    // Templates are indexed by hero number, so hero 10 needs a list of at least 11. A short list
    // or an empty slot creates no hero.
    if (size_t(model) >= heroTemplates.size() || !heroTemplates[size_t(model)]) return;
    Vec3 at = creatPoint ? creatPoint->transform().position() : Vec3(0, 0, 0.5f);
    Instantiate(heroTemplates[size_t(model)], at);
}

void GameManger::Update() {
    if (Input::BackPressed()) framework::standalone::BackToLauncher();
}

bool GameManger::Over() { return OnLive(&GameManger::isOver, true); }

SceneObject* GameManger::HeroObject() {
    GameManger* game = instance.Get();
    return game ? game->heroGo.Get() : nullptr;
}

void GameManger::playSound(int id) {
    GameManger* game = instance.Get();
    // With no live game, no audio source or an id outside the list, the call is silent, so callers
    // need no checks.
    if (!game || !game->audicomp || id < 0 || size_t(id) >= game->sound.size()) return;
    game->audicomp->PlayOneShot(game->sound[size_t(id)]);
}

void GameManger::setCoin(int n) {
    GameManger* game = instance.Get();
    if (!game) return;
    // The total changes even when there is no UI; the text merely follows it.
    game->youCoin += n;
    if (UImain* ui = UImain::instance.Get()) SetText(ui->Coin.Get(), std::to_string(game->youCoin));
}

void GameManger::setMeter(int n) {
    GameManger* game = instance.Get();
    if (!game) return;
    game->countMeter += n;
    if (UImain* ui = UImain::instance.Get()) SetText(ui->CountMeter.Get(), std::to_string(game->countMeter));
}

void GameManger::setSound(float volume) {
    if (bgmComp) bgmComp->volume = volume;
}

void GameManger::ranCretFirstfloor() {
    static constexpr const char* floors[] = {"floorFirst01", "floorFirst02", "floorFirst03", "floorFirst04",
                                             "floorFirst04"};
    // The last floor is listed twice, which gives it two chances in five. The range must match the
    // length of the list.
    spawnObject::CreatFx(floors[Random::Range(0, 5)], Vec3(0.5f, -1, 10));
}

Vec3 GameManger::GetTouchPosion() const {
    Camera* camera = Camera::main();
    if (!camera) return {0, 0, 0};
    Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // The point lies one step along the ray, just in front of its origin, not on anything in the
    // scene.
    return ray.origin + ray.direction * 1.0f;
}

// ---- the start and the countdowns ------------------------------------------------------

// Shows the whole seconds left, and "Go!" for the last one, then starts the run.
Routine GameManger::Countdown(float seconds) {
    float t = 0;
    for (;;) {
        if (t >= seconds) break;
        Text* text = UImain::instance ? UImain::instance->CountDonwText.Get() : nullptr;
        // The fraction is cut off, so "Go!" covers the last second: a countdown of 1.5 shows "1"
        // for half a second, then "Go!" for one. isOver stays set until the loop ends, which holds
        // the enemies still meanwhile.
        int left = int(seconds - t);
        SetText(text, left >= 1 ? std::to_string(left) : "Go!");
        co_await NextFrame();
        t += Time::DeltaTime();
    }
    isOver = false;
    if (UImain* ui = UImain::instance.Get()) SetText(ui->CountDonwText.Get(), "");
}

// ---- game over and revival -------------------------------------------------------------

void GameManger::Gameover() {
    playSound(kDeathSound);
    // Both routines start at the same death. The offer appears after offerDelay while the other
    // already counts decideSeconds, so the player has the difference between them to choose.
    StartRoutine(OfferRevival());
    isOver = true;
    save::Save(youCoin, "coin");
    save::Save2(countMeter, "runMeter");
    StartRoutine(DeathCountdown());
}

Routine GameManger::OfferRevival() {
    co_await WaitForSeconds(offerDelay);
    if (UImain* ui = UImain::instance.Get()) ui->ShowPanel(0, true);
}

Routine GameManger::DeathCountdown() {
    framework::standalone::ShowGameOverAd(ControllerAds);
    float t = 0;
    while (t < decideSeconds) {
        // Whole seconds are shown rounded down: with 5 to decide, the text soon reads 4 and stays
        // at 0 for the last second.
        if (UImain* ui = UImain::instance.Get()) SetText(ui->AgainCountDonwText.Get(), std::to_string(int(decideSeconds - t)));
        co_await NextFrame();
        t += Time::DeltaTime();
    }
    if (UImain* ui = UImain::instance.Get()) {
        SetText(ui->AgainCountDonwText.Get(), "");
        ui->ShowPanel(0, false);
    }
    co_await NextFrame();
    // The final panel opens only if the run is still over after the extra frame.
    if (isOver)
        if (UImain* ui = UImain::instance.Get()) ui->ShowPanel(1, true);
}

void GameManger::spend200Glive() {
    heroContrl* hero = heroContrl::instance.Get();
    // The checks come before the payment, so a refused revival costs nothing: the hero must be
    // dead and isAliveOnce not set.
    if (!hero || hero->isAliveOnce || !hero->dead()) return;
    if (!shopcube::spendCoin(reviveCost)) return;
    Revive(1.5f);
}

void GameManger::seeAdReset() {
    heroContrl* hero = heroContrl::instance.Get();
    // This way takes no coins and does not look at isAliveOnce; its countdown is 4 seconds instead
    // of 1.5.
    if (!hero || !hero->dead()) return;
    Revive(4);
}

void GameManger::Revive(float countdown) {
    heroContrl* hero = heroContrl::instance.Get();
    if (!hero) return;
    // The death routines must stop first, or they would bring the panels back during the new run.
    // Stopping them after the next StartRoutine would end the new countdown as well.
    StopAllCroti();
    if (UImain* ui = UImain::instance.Get()) {
        ui->ShowPanel(0, false);
        ui->ShowPanel(1, false);
    }
    StartRoutine(Countdown(countdown));
    SceneObject& body = hero->sceneObject();
    body.SetActive(true);
    Vec3 at = hero->diePos;
    // A hero that died against a wall returns one unit away from it: x = -2 at the left wall
    // becomes -1. The flag is cleared so that a later death elsewhere is not shifted.
    if (hero->hitLwall) {
        at += Vec3(1, 0, 0);
        hero->hitLwall = false;
    } else if (hero->hitRwall) {
        at += Vec3(-1, 0, 0);
        hero->hitRwall = false;
    }
    body.transform().SetPosition(at);
    body.transform().SetRotation(IdentityRotation);
    hero->activeGravityKinemati(false);
    hero->liveKillAll();
}

}  // namespace games::herorunner
