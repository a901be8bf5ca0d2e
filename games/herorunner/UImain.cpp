/*
 * Connects the in-run screen to the game. Start finds texts and buttons by name and attaches
 * handlers, which set movement flags on the current heroContrl, call the current GameManger or
 * switch panels. Both are looked up at each press and checked, so a press while either is absent
 * skips that part. Panels are addressed by their place in UIGo, whose order the scene sets.
 */
#include "games/herorunner/UImain.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Method.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/standalone/GameFlow.h"
#include "games/herorunner/EventTriggerListener.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/heroContrl.h"

namespace games::herorunner {

using namespace engine;

namespace {
constexpr int kSkillSound = 11;

// Gives null both when the object is missing and when it has no Text, so callers need a single
// check.
Text* FindText(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    return o ? o->GetComponent<Text>() : nullptr;
}

// The string must match kStartSceneName in Scene.h.
void LoadStart() { framework::standalone::RestartScene("start"); }
}  // namespace

// A missing object or one without a Button is passed over silently, so a misspelt name shows up
// only as a dead button.
void UImain::OnClick(const char* button, std::function<void()> handler) {
    SceneObject* o = SceneObject::Find(button);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (b) b->onClick.Add(button, this, std::move(handler));
}

void UImain::Start() {
    CountMeter = FindText("CountMeter");
    Coin = FindText("Coin");
    CountDonwText = FindText("countdownText");
    AgainCountDonwText = FindText("deadCount");
    // The left button moves at the press, so a quick tap feels instant; the others on click.
    if (SceneObject* left = SceneObject::Find("ButtonL")) {
        EventTriggerListener::Get(*left)->onDown = [](SceneObject&) {
            if (heroContrl* hero = heroContrl::instance.Get()) {
                hero->isLeft = true;
                hero->forward = false;
                hero->sMove = false;
            }
        };
    }
    OnClick("ButtonR", [] {
        if (heroContrl* hero = heroContrl::instance.Get()) {
            hero->isLeft = false;
            hero->isRight = true;
            hero->forward = false;
            hero->sMove = false;
        }
    });
    OnClick("ButtonQ", LoadStart);
    OnClick("btSet", LoadStart);
    OnClick("btSpendCoinLive", [] {
        if (GameManger* game = GameManger::instance.Get()) game->spend200Glive();
    });
    // Showing panel 1 also fills in its figures, so the steps are read before StopAllCroti runs.
    OnClick("btLoadlostMenu", [this] {
        ShowPanel(0, false);
        ShowPanel(1, true);
        if (GameManger* game = GameManger::instance.Get()) game->StopAllCroti();
    });
    OnClick("btSkill", [] {
        if (heroContrl* hero = heroContrl::instance.Get()) hero->useSkill();
        // The button hides itself after one use and stays unusable until something activates it
        // again.
        if (SceneObject* skill = SceneObject::Find("btSkill")) skill->SetActive(false);
        GameManger::playSound(kSkillSound);
        if (GameManger* game = GameManger::instance.Get())
            spawnObject::CreatFx("skillExplosion", game->GetTouchPosion());
    });
    for (const char* ad : {"SeeAdGet23G", "gameoverSeeAd"}) OnClick(ad, [] { LogMessage("here to set you ad"); });
    for (Text* text : {CountMeter.Get(), Coin.Get(), CountDonwText.Get()})
        if (text) text->SetText("0");
    ShowPanel(0, false);
    ShowPanel(1, false);
}

// An index out of range or an empty entry is ignored. The range is tested first, as the later
// tests read the entry.
void UImain::ShowPanel(int index, bool shown) {
    if (index < 0 || size_t(index) >= UIGo.size() || !UIGo[size_t(index)]) return;
    UIGo[size_t(index)]->SetActive(shown);
    if (index == 1 && shown) {
        // The lost-game panel shows the run and the best.
        int steps = GameManger::instance ? GameManger::instance->countMeter : 0;
        // The panel is already active here, so the lookup works whether or not Find sees inactive
        // objects.
        if (Text* meter = FindText("lostMeter")) meter->SetText(steps);
        if (Text* best = FindText("lostBest")) best->SetText("BEST " + std::to_string(Prefs::GetInt("score")));
    }
}

bool UImain::PanelShown(int index) const {
    return index >= 0 && size_t(index) < UIGo.size() && UIGo[size_t(index)] && UIGo[size_t(index)]->activeSelf();
}

void UImain::menu() { framework::standalone::BackToLauncher(); }

// The table is built once and shared by all instances, so the returned pointer stays valid.
const MethodTable* UImain::Methods() const {
    static const MethodTable table{{{"menu", &UImain::menu}}};
    return &table;
}

}  // namespace games::herorunner
