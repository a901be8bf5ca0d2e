/*
 * Runs the hero selection. The carousel slides along x in steps of 2, and its target x is kept as
 * heroIndex, which HeroAt turns into a hero number for starting, buying and labels. Unlocked
 * heroes, the next price and the chosen hero are kept in Prefs, so they carry over to the run and
 * to later visits.
 */
#include "games/herorunner/UIstart.h"

#include <string>

#include "engine/core/Method.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/standalone/GameFlow.h"
#include "games/herorunner/Bank.h"
#include "games/herorunner/EventTriggerListener.h"

namespace games::herorunner {

using namespace engine;

namespace {
constexpr int kFirstPrice = 200;
constexpr int kHeroes = 6;

Text* FindText(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    return o ? o->GetComponent<Text>() : nullptr;
}

std::string HeroKey(int hero) { return "hero" + std::to_string(hero); }

// With no price saved yet, or one of zero or less, the first price of 200 applies.
int StoredPrice() {
    int price = Prefs::GetInt("heroPrice");
    return price > 0 ? price : kFirstPrice;
}
}  // namespace

// Maps the carousel's x to a hero: 0 gives 1, -2 gives 2 and -10 gives 1 + 5 = 6. Positive, odd or
// lower values such as -12 give 0, meaning no hero.
int UIstart::HeroAt(int index) {
    if (index > 0 || index % 2 != 0 || index < -2 * (kHeroes - 1)) return 0;
    return 1 - index / 2;
}

// Hero 1 is open without a saved key; 0 and numbers above 6 count as locked.
bool UIstart::Unlocked(int hero) { return hero == 1 || (hero >= 2 && hero <= kHeroes && Prefs::GetInt(HeroKey(hero)) == 1); }

void UIstart::Start() {
    heroList.clear();
    if (carousel)
        for (int i = 0; i < carousel->transform().childCount(); ++i)
            heroList.emplace_back(&carousel->transform().GetChild(i)->sceneObject());
    audioSource = GetComponent<AudioSource>();
    heroPriceText = FindText("heroPriceText");
    coinText = FindText("coinText");
    meterRun = FindText("meterRun");
    BuyText = SceneObject::Find("BuyText");
    playIm = SceneObject::Find("playIm");
    hasbuytext = SceneObject::Find("hasbuytext");
    auto onDown = [](const char* name, auto call) {
        if (SceneObject* o = SceneObject::Find(name)) EventTriggerListener::Get(*o)->onDown = [call](SceneObject&) { call(); };
    };
    onDown("goButton", [this] { Go(); });
    onDown("btShowL", [this] { ShowLeft(); });
    onDown("btShowR", [this] { ShowRight(); });
    if (BuyText) BuyText->SetActive(false);
    if (hasbuytext) hasbuytext->SetActive(false);
    heroPrice = StoredPrice();
    if (meterRun) meterRun->SetText(Prefs::GetInt("score"));
    if (heroPriceText) heroPriceText->SetText(heroPrice);
    yourCoin = Prefs::GetInt("coin");
    if (coinText) coinText->SetText(yourCoin);
}

void UIstart::Update() {
    if (Input::BackPressed()) menu();
}

// The clip must not be negative; one beyond the list plays nothing.
void UIstart::Play(int clip) {
    if (audioSource && clip < int(sound.size())) audioSource->PlayOneShot(sound[size_t(clip)]);
}

void UIstart::ShowLeft() {
    Play(0);
    if (!carousel) return;
    float x = carousel->transform().localPosition().x;
    // With six heroes the limit is 2 - 12 = -10, the last hero's place. While isPress is set a
    // slide is under way, and a second one would start from a position between heroes.
    if (x > 2.0f - 2.0f * float(heroList.size()) && !isPress) StartRoutine(Move(-2));
}

void UIstart::ShowRight() {
    Play(0);
    if (!carousel) return;
    float x = carousel->transform().localPosition().x;
    // The exact comparison with 0 relies on Move ending precisely on its target.
    if (x != 0 && !isPress) StartRoutine(Move(2));
}

Routine UIstart::Move(float by) {
    isPress = true;
    Vec3 target = carousel->transform().localPosition() + Vec3(by, 0, 0);
    // Index and labels change before the slide starts, so a press on Go during it already means
    // the hero arriving.
    heroIndex = int(target.x);
    UpdateLabels();
    for (float t = 0; t < moveSeconds; t += Time::DeltaTime()) {
        if (!carousel) co_return;
        // Each frame covers a share t of the distance still left, so the slide eases instead of
        // running evenly.
        carousel->transform().SetLocalPosition(Lerp(carousel->transform().localPosition(), target, Mathf::Clamp01(t)));
        co_await NextFrame();
    }
    // The loop can end short of the target, so this sets the exact place.
    if (carousel) carousel->transform().SetLocalPosition(target);
    isPress = false;
}

void UIstart::Go() {
    Play(0);
    int hero = HeroAt(heroIndex);
    if (hero == 0) return;
    Prefs::SetInt("hero", hero);
    // Buying does not start the run; that takes another press once the hero is open.
    if (Unlocked(hero)) framework::standalone::RestartScene("lv");
    else Buy();
}

void UIstart::SeeADTry() {
    int hero = HeroAt(heroIndex);
    if (hero != 0) Prefs::SetInt("hero", hero);
    framework::standalone::RestartScene("lv");
}

void UIstart::Buy() {
    int hero = HeroAt(heroIndex);
    if (hero == 0 || Unlocked(hero)) return;
    // Payment comes first, and a refusal leaves lock and price untouched.
    if (!shopcube::spendCoin(heroPrice)) return;
    Play(1);
    Prefs::SetInt(HeroKey(hero), 1);
    yourCoin = Prefs::GetInt("coin");
    if (coinText) coinText->SetText(yourCoin);
    // Prices double with each purchase: 200, 400, 800 and so on. Saving the new one lets
    // StoredPrice pick it up next time.
    heroPrice *= 2;
    Prefs::SetInt("heroPrice", heroPrice);
    if (heroPriceText) heroPriceText->SetText(heroPrice);
    UpdateLabels();
}

void UIstart::UpdateLabels() {
    bool open = Unlocked(HeroAt(heroIndex));
    if (BuyText) BuyText->SetActive(!open);
    if (hasbuytext) hasbuytext->SetActive(open);
    if (playIm) playIm->SetActive(open);
}

void UIstart::menu() {
    if (SceneObject* seeker = SceneObject::Find("rewardSeeke")) Destroy(seeker);
    framework::standalone::BackToLauncher();
}

const MethodTable* UIstart::Methods() const {
    static const MethodTable table{{{"menu", &UIstart::menu}}};
    return &table;
}

}  // namespace games::herorunner
