#pragma once
// The character catalogue: the Character component on each character template, the
// persistent character manager that holds the templates and the selected index, and
// the selection scroller that shows the catalogue as a row of clones over a snapping
// ScrollRect. Game is the game's traits (config, CoinBank, SoundManager, Character).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

namespace framework {

template <class Self, class Game>
class Character : public engine::Component {
public:
    // The index in the catalogue; the scroller sets it on each clone.
    int characterSequenceNumber = 0;
    // Upper-cased when created: the key of the unlock flag (no game prefix).
    std::string characterName;
    int price = 0;
    bool isFree = false;

    void Awake() override {
        std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
    }

    bool IsUnlocked() const { return isFree || engine::Prefs::GetInt(characterName, 0) == 1; }

    // Unlocks with coins; false (and nothing changed) when they do not cover the price.
    bool Unlock() {
        if (IsUnlocked()) return true;
        auto* bank = Game::CoinBank::Instance.Get();
        if (!bank || bank->Coins < price) return false;
        engine::Prefs::SetInt(characterName, 1);
        engine::Prefs::Save();
        bank->RemoveCoins(price);
        return true;
    }
};

template <class Self, class Game>
class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<Self> Instance;
    // The character templates, in catalogue order (set in the scene).
    std::vector<engine::Prefab> characters;

    void Awake() override { ClaimPersistentInstance(Instance, static_cast<Self*>(this)); }

    // The stored index, clamped into the catalogue: the key is shared with games whose
    // catalogues are longer, and a damaged store may hold anything.
    int CurrentCharacterIndex() const {
        int stored = engine::Prefs::GetInt(Game::config.currentCharacterKey, 0);
        if (characters.empty()) return 0;
        return std::clamp(stored, 0, int(characters.size()) - 1);
    }
    void SetCurrentCharacterIndex(int index) {
        engine::Prefs::SetInt(Game::config.currentCharacterKey, index);
        engine::Prefs::Save();
    }
    // The selected template, or null for an empty catalogue.
    const engine::Prefab* CurrentCharacter() const {
        return characters.empty() ? nullptr : &characters[size_t(CurrentCharacterIndex())];
    }
};

// Shows every renderer of a character in its own colours, or all in one tint.
void TintCharacter(engine::SceneObject& character, const engine::Color* tint);

// Switches an object only when its own flag differs (no OnEnable/OnDisable churn).
inline void SetActiveIfChanged(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o && o->activeSelf() != active) o->SetActive(active);
}

// 1 for a character at the centre of a selection row, falling to 0 half a space away:
// how much it is scaled up and brought forward.
inline float CentreCloseness(float distance, float space) {
    return distance < space / 2 ? std::clamp(1 - distance / (space / 2), 0.0f, 1.0f) : 0.0f;
}

// The coin total, price and unlock/select/lock buttons of a selection scroller (row or
// ring) for its current character.
template <class Game, class Scroller>
void RefreshSelectionPanel(Scroller& s) {
    auto* bank = Game::CoinBank::Instance.Get();
    int coins = bank ? bank->Coins : 0;
    if (s.totalCoins) s.totalCoins->SetText(coins);
    auto* c = s.currentCharacter.Get();
    if (!c) return;
    SetActiveIfChanged(s.priceImg, !c->isFree);
    if (s.priceText) {
        SetActiveIfChanged(engine::Ref<engine::SceneObject>(&s.priceText->sceneObject()), !c->isFree);
        s.priceText->SetText(c->price);
    }
    bool unlocked = c->IsUnlocked();
    SetActiveIfChanged(s.selectButon, unlocked);
    SetActiveIfChanged(s.unlockButton, !unlocked && coins >= c->price);
    SetActiveIfChanged(s.lockButton, !unlocked && coins < c->price);
}

template <class Self, class Game>
class CharacterScroller : public engine::Component {
public:
    using CharacterT = typename Game::Character;

    // Scale of side and centre characters; spacing of the row, units.
    float minScale = 1, maxScale = 1.5f;
    float characterSpace = 3;
    // How far the centre character comes toward the viewer (along -Z, the camera's side).
    float moveForwardAmount = 2;
    // Degrees per second of the centre character's spin.
    float rotateSpeed = 30;
    engine::Vec3 centerPoint{0};
    engine::Vec3 originalScale{1}, originalRotation{0};
    // Locked characters show as silhouettes of this colour.
    engine::Color lockColor{0, 0, 0, 1};
    // Set in the scene: the snapping scroll view whose items stand for the characters
    // (one per character, `slotWidth` canvas units apart), the labels and buttons.
    engine::Ref<engine::ScrollRect> scrollView;
    float slotWidth = 300;
    engine::Ref<engine::Text> totalCoins, priceText;
    engine::Ref<engine::SceneObject> priceImg, selectButon, unlockButton, lockButton;

    std::vector<engine::Ref<CharacterT>> listCharacter;
    engine::Ref<CharacterT> currentCharacter, lastCurrentCharacter;

    void Start() override {
        using namespace engine;
        lockColor.a = 0;
        auto* manager = Game::CharacterManager::Instance.Get();
        if (!manager) return;
        int count = int(manager->characters.size());
        int index = manager->CurrentCharacterIndex();
        for (int i = 0; i < count; ++i) {
            SceneObject* clone = Instantiate(manager->characters[size_t(i)], centerPoint, Euler(originalRotation),
                                             &transform());
            auto* c = clone->GetComponent<CharacterT>();
            if (!c) continue;
            c->characterSequenceNumber = i;
            clone->transform().SetLocalScale(originalScale);
            Tint(*c);
            listCharacter.push_back(c);
        }
        if (scrollView) scrollView->ScrollToIndex(index, true);
        if (index < int(listCharacter.size())) currentCharacter = listCharacter[size_t(index)];
        PlaceRow();
        if (scrollView)
            scrollView->onSnapped.Add("Snapped", this, [this](int i) { OnSnapped(i); });
    }

    void Update() override {
        PlaceRow();
        if (currentCharacter)
            currentCharacter->transform().Rotate({0, rotateSpeed * engine::Time::DeltaTime(), 0}, engine::Space::World);
        RefreshPanel();
    }

    // The row's position: the scroll view's content offset in items.
    float ScrollPosition() const {
        if (!scrollView || !scrollView->content || slotWidth <= 0) return 0;
        float first = scrollView->ContentPositionFor(0).x;
        return (first - scrollView->content->anchoredPosition().x) / slotWidth;
    }

    // Unlocks the centre character with coins and offers Select.
    void UnlockButton() {
        if (!currentCharacter || !currentCharacter->Unlock()) return;
        Tint(*currentCharacter);
        SetActive(unlockButton, false);
        SetActive(selectButon, true);
    }
    // Selects the centre character and goes back to the game.
    void SelectButton() {
        if (currentCharacter)
            if (auto* manager = Game::CharacterManager::Instance.Get())
                manager->SetCurrentCharacterIndex(currentCharacter->characterSequenceNumber);
        Exit();
    }
    void Exit() { engine::SceneManager::LoadScene(Game::config.gameScene); }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"UnlockButton", &CharacterScroller::UnlockButton},
            {"SelectButton", &CharacterScroller::SelectButton},
            {"Exit", &CharacterScroller::Exit},
        }};
        return &table;
    }

private:
    void OnSnapped(int index) {
        if (index < 0 || index >= int(listCharacter.size())) return;
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->tick);
        if (listCharacter[size_t(index)] == currentCharacter) return;
        if (currentCharacter) currentCharacter->transform().SetLocalEulerAngles(originalRotation);
        lastCurrentCharacter = currentCharacter;
        currentCharacter = listCharacter[size_t(index)];
    }

    // Places each clone by the scroll position; the one nearest the centre grows and
    // comes forward.
    void PlaceRow() {
        float at = ScrollPosition();
        for (size_t i = 0; i < listCharacter.size(); ++i) {
            auto* c = listCharacter[i].Get();
            if (!c) continue;
            float x = characterSpace * (float(i) - at);
            float k = CentreCloseness(std::fabs(x), characterSpace);
            c->transform().SetLocalPosition(centerPoint + engine::Vec3(x, 0, -k * moveForwardAmount));
            c->transform().SetLocalScale(originalScale * (minScale + k * (maxScale - minScale)));
        }
    }

    void RefreshPanel() { RefreshSelectionPanel<Game>(*this); }

    void Tint(CharacterT& c) {
        engine::Color silhouette{lockColor.r, lockColor.g, lockColor.b, 1};
        TintCharacter(c.sceneObject(), c.IsUnlocked() ? nullptr : &silhouette);
    }

    static void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) { SetActiveIfChanged(o, active); }
};

}  // namespace framework
