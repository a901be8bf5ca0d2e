/*
 * Browses the ball displays and keeps ownership, coins and watch counts in the store. Start
 * gathers the displays and loads or seeds the ownership list; next and prev hide the current
 * display and hand its neighbour to Show, which picks the buttons. buying, and watch on its final
 * press, go through Own and store the ball as the selected one. A display's number must equal its
 * position in the list, because it is used as the index.
 */
#include "games/dunk/shop.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "games/dunk/Progress.h"
#include "games/dunk/Scene.h"
#include "shell/prefsarray/PrefsArrayStore.h"

namespace games::dunk {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void shop::Start() {
    ball.clear();
    for (engine::Transform* child : transform().children())
        if (auto* display = child->sceneObject().GetComponent<dunk::ball>()) ball.push_back(display);

    init = engine::Prefs::GetInt(kInitKey);
    // Seeds the list once; the stored flag keeps later visits from overwriting what was unlocked.
    if (init == 0 && addBall) {
        owned.assign(ball.size(), 0);
        if (!owned.empty()) owned[0] = 1;  // the first ball is free
        shell::PrefsArrayStore::SetIntArray(kOwnKey, owned);
        engine::Prefs::SetInt(kInitKey, 1);
        init = 1;
    } else {
        owned = shell::PrefsArrayStore::GetIntArray(kOwnKey);
    }
    if (addBall) {
        // A stored list of 5 with 7 displays gains two zeros, so the new balls start out not
        // owned.
        owned.resize(ball.size(), 0);
        shell::PrefsArrayStore::SetIntArray(kOwnKey, owned);
    }

    if (!ball.empty()) current = ball.front().Get();
    for (size_t i = 1; i < ball.size(); ++i) ball[i]->sceneObject().SetActive(false);
    crd = engine::Prefs::GetInt(kCreditKey);
    SetText(credit, std::to_string(crd));
    // Set directly rather than through Show: the shop opens on the first ball, which is taken as
    // owned.
    SetText(price, "owned");
    SetActive(buy, false);
    SetActive(play, true);
    SetActive(prevs, false);
}

void shop::Update() {
    if (engine::Input::BackPressed()) back();
}

void shop::Show(size_t i) {
    dunk::ball* display = ball[i].Get();
    display->sceneObject().SetActive(true);
    if (IsOwned(int(i))) {
        SetActive(buy, false);
        SetActive(play, true);
        SetActive(watchb, false);
        SetText(price, "owned");
    } else if (display->ads) {
        SetActive(watchb, true);
        SetActive(buy, false);
        SetActive(play, false);
        int left = engine::Prefs::GetInt(WatchKey(display->number));
        // A stored 0 means no press yet, so the full count is shown.
        SetText(adst, "X " + std::to_string(left != 0 ? left : display->numberAds));
        SetText(price, "");
    } else {
        SetActive(watchb, false);
        SetActive(buy, true);
        SetActive(play, false);
        SetText(price, std::to_string(display->price));
    }
    current = display;
}

void shop::next() {
    SetActive(prevs, true);
    if (!current) return;
    int n = current->number;
    int count = int(ball.size());
    if (n < 0 || n >= count - 1) return;
    // With 3 displays, moving on from number 1 reaches the last one, so the button goes.
    if (n + 2 == count) SetActive(nextb, false);
    ball[size_t(n)]->sceneObject().SetActive(false);
    Show(size_t(n + 1));
}

void shop::prev() {
    SetActive(nextb, true);
    if (!current) return;
    int n = current->number;
    if (n <= 0 || n >= int(ball.size())) return;
    if (n == 1) SetActive(prevs, false);
    ball[size_t(n)]->sceneObject().SetActive(false);
    Show(size_t(n - 1));
}

void shop::Own(int n) {
    if (n < 0) return;
    // Any gap is filled with zeros, leaving the balls in between not owned.
    if (size_t(n) >= owned.size()) owned.resize(size_t(n) + 1, 0);
    owned[size_t(n)] = 1;
    shell::PrefsArrayStore::SetIntArray(kOwnKey, owned);
}

void shop::buying() {
    if (!current) return;
    // Coins equal to the price are enough.
    if (crd < current->price) {
        engine::Log::Message("not enogh money");
        return;
    }
    int n = current->number;
    Own(n);
    engine::Prefs::SetInt(kBallKey, n);
    crd -= current->price;
    // The play scene reads its coins from this key when it starts, so the new balance has to be
    // stored.
    engine::Prefs::SetInt(kCreditKey, crd);
    SetText(credit, std::to_string(crd));
    SetText(price, "owned");
    SetActive(play, true);
    SetActive(buy, false);
}

void shop::watch() {
    if (!current) return;
    int n = current->number;
    std::string key = WatchKey(n);
    int stored = engine::Prefs::GetInt(key);
    // With numberAds at 5, the first press stores 4; the fifth finds 1, reaches 0 and unlocks the
    // ball.
    int left = stored != 0 ? stored - 1 : current->numberAds - 1;
    engine::Prefs::SetInt(key, left);
    if (left != 0) {
        SetText(adst, "X " + std::to_string(left));
        return;
    }
    Own(n);
    engine::Prefs::SetInt(kBallKey, n);
    SetText(price, "owned");
    SetActive(play, true);
    SetActive(buy, false);
    // A further press would find 0 stored and start the count over.
    SetActive(watchb, false);
}

void shop::playing() {
    // Stores the number without checking ownership, relying on Show to hide the play button for a
    // ball not owned.
    if (current) engine::Prefs::SetInt(kBallKey, current->number);
    engine::SceneManager::LoadScene(kMainScene);
}

void shop::back() { engine::SceneManager::LoadScene(kHomeScene); }

const engine::MethodTable* shop::Methods() const {
    static const engine::MethodTable table{{
        {"next", &shop::next},
        {"prev", &shop::prev},
        {"buying", &shop::buying},
        {"watch", &shop::watch},
        {"playing", &shop::playing},
        {"back", &shop::back},
    }};
    return &table;
}

}  // namespace games::dunk
