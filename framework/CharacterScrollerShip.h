#pragma once
// Comet's character scroller: a panel inside the game scene that shows the catalogue
// either as the classic row (Line) or on a ring around the centre (Circle), turned by
// horizontal swipes of the primary pointer and snapped to the nearest character on
// release. Selecting tells the game through ChangeCharacter instead of loading a scene.
// Game is the game's traits (config, CoinBank, SoundManager, Character, CharacterManager).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/CharacterRing.h"
#include "framework/Characters.h"

namespace framework {

enum class ScrollerStyle { Line = 0, Circle = 1 };

template <class Self, class Game>
class CharacterScrollerShip : public engine::Component {
public:
    using CharacterT = typename Game::Character;

    // The live scroller; a new one destroys the object of the one before.
    static inline engine::Ref<Self> Instance;
    // Raised by SelectCharacter with the stored index.
    static inline engine::Event<int> ChangeCharacter;

    float minScale = 1, maxScale = 1.5f;
    // Spacing of the row (Line), units.
    float characterSpace = 3;
    // How far the centre character of the row comes toward the camera (along -Z).
    float moveForwardAmount = 2;
    // Pixels: least horizontal movement of a swipe step.
    float swipeThresholdX = 5;
    // Degrees per second: the centre character's spin, and turning a character back.
    float rotateSpeed = 30, resetRotateSpeed = 180;
    // Seconds of a snap; swipe-to-scroll factor.
    float snapTime = 0.3f, scrollSpeedFactor = 0.25f;
    // The centre, in the scroller's local space.
    engine::Vec3 centerPoint{0};
    engine::Vec3 originalScale{1}, originalRotation{0};
    engine::Ref<engine::Text> totalCoins, priceText;
    engine::Ref<engine::SceneObject> priceImg, selectButon, unlockButton, lockButton;

    engine::Ref<engine::Camera> characterScrollerCamera;
    ScrollerStyle scrollerStyle = ScrollerStyle::Circle;
    float characterScrollerRadius = 100;
    // Radians between two neighbours on the ring, and the ring's turn.
    float characterAngleSpace = 1;
    float currentAngle = 0;

    std::vector<engine::Ref<CharacterT>> listCharacter;
    engine::Ref<CharacterT> currentCharacter, lastCurrentCharacter;

    bool Snapping() const { return snapping_; }
    bool Spinning() const { return spinning_; }

    void Awake() override {
        if (Instance && Instance.Get() != static_cast<Self*>(this)) engine::Destroy(&Instance->sceneObject());
        Instance = static_cast<Self*>(this);
    }

    void OnEnable() override {
        if (currentCharacter) spinning_ = true;
    }

    void Start() override {
        using namespace engine;
        auto* manager = Game::CharacterManager::Instance.Get();
        if (!manager || manager->characters.empty()) return;
        int count = int(manager->characters.size());
        int index = manager->CurrentCharacterIndex();
        if (characterScrollerCamera) characterScrollerCamera->orthographic = scrollerStyle == ScrollerStyle::Line;
        ring_ = CharacterRing{count, characterScrollerRadius};
        characterAngleSpace = ring_.AngleSpace();
        currentAngle = ring_.AngleOf(index);
        Vec3 worldCentre = transform().TransformPoint(centerPoint);
        for (int i = 0; i < count; ++i) {
            SceneObject* clone = Instantiate(manager->characters[size_t(i)], worldCentre, Euler(originalRotation),
                                             &transform());
            auto* c = clone->GetComponent<CharacterT>();
            if (!c) {
                DestroyNow(clone);
                continue;
            }
            c->characterSequenceNumber = i;
            clone->transform().SetLocalScale(originalScale);
            if (scrollerStyle == ScrollerStyle::Line)
                clone->transform().SetLocalPosition(centerPoint + Vec3(characterSpace * float(i - index), 0, 0));
            listCharacter.push_back(c);
        }
        if (listCharacter.empty()) return;
        currentCharacter = listCharacter[size_t(std::clamp(index, 0, int(listCharacter.size()) - 1))];
        if (scrollerStyle == ScrollerStyle::Circle) {
            PlaceRing();
        } else {
            currentCharacter->transform().SetLocalScale(originalScale * maxScale);
            currentCharacter->transform().SetLocalPosition(currentCharacter->transform().localPosition() +
                                                           Vec3(0, 0, -moveForwardAmount));
        }
        lastCurrentCharacter = {};
        spinning_ = true;
    }

    void Update() override {
        Swipe();
        Snap();
        Turn();
        RefreshPanel();
    }

    // Unlocks the centre character with coins and offers Select.
    void UnlockCharacter() {
        if (!currentCharacter || !currentCharacter->Unlock()) return;
        SetActive(unlockButton, false);
        SetActive(selectButon, true);
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->unlock);
    }
    // Stores the centre character as the current one and tells the game.
    void SelectCharacter() {
        auto* manager = Game::CharacterManager::Instance.Get();
        if (!currentCharacter || !manager) return;
        manager->SetCurrentCharacterIndex(currentCharacter->characterSequenceNumber);
        ChangeCharacter.Raise(manager->CurrentCharacterIndex());
    }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"UnlockCharacter", &CharacterScrollerShip::UnlockCharacter},
            {"SelectCharacter", &CharacterScrollerShip::SelectCharacter},
        }};
        return &table;
    }

private:
    struct TurnBack {
        engine::Ref<CharacterT> character;
        engine::Vec3 from{0};
        float duration = 0, elapsed = 0;
    };

    CharacterRing ring_;
    bool spinning_ = false, snapping_ = false, pressed_ = false, hasMoved_ = false;
    engine::Vec3 startPos_{0};
    float startTime_ = 0;
    // Line: the distance of the snap and how much of it is done. Circle: the target angle.
    float snapDistance_ = 0, snapDone_ = 0, snapTarget_ = 0;
    TurnBack turnBack_;

    void Swipe() {
        using namespace engine;
        if (Input::GetMouseButtonDown(0)) {
            pressed_ = true;
            hasMoved_ = false;
            startPos_ = Input::mousePosition();
            startTime_ = Time::GameTime();
            return;
        }
        if (pressed_ && Input::GetMouseButton(0)) {
            Vec3 endPos = Input::mousePosition();
            float endTime = Time::GameTime();
            float dx = startPos_.x - endPos.x;
            if (std::fabs(dx) < swipeThresholdX || endTime <= startTime_) return;
            hasMoved_ = true;
            snapping_ = false;
            if (spinning_) StopSpin();
            float speed = std::fabs(dx) / (endTime - startTime_) / 10;
            float step = (dx < 0 ? 1.0f : -1.0f) * speed * scrollSpeedFactor * Time::DeltaTime();
            if (scrollerStyle == ScrollerStyle::Circle) {
                currentAngle = ring_.Swipe(currentAngle, step);
                PlaceRing();
            } else {
                MoveRow(step);
            }
            startPos_ = endPos;
            startTime_ = endTime;
            return;
        }
        if (pressed_ && !Input::GetMouseButton(0)) {
            pressed_ = false;
            if (hasMoved_) Release();
        }
    }

    void Release() {
        lastCurrentCharacter = currentCharacter;
        if (scrollerStyle == ScrollerStyle::Circle) {
            int index = ring_.NearestIndex(currentAngle);
            currentCharacter = listCharacter[size_t(std::min(index, int(listCharacter.size()) - 1))];
            // The nearest multiple of the angle space without wrapping, so a ring just
            // short of a full turn finishes it instead of turning back the whole way.
            snapTarget_ = characterAngleSpace * std::nearbyint(currentAngle / characterAngleSpace);
        } else {
            size_t nearest = 0;
            float best = INFINITY;
            for (size_t i = 0; i < listCharacter.size(); ++i) {
                float d = glm::length(listCharacter[i]->transform().localPosition() - centerPoint);
                if (d < best) best = d, nearest = i;
            }
            currentCharacter = listCharacter[nearest];
            snapDistance_ = centerPoint.x - currentCharacter->transform().localPosition().x;
            snapDone_ = 0;
        }
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->tick);
        snapping_ = true;
    }

    void Snap() {
        if (!snapping_) return;
        float dt = engine::Time::DeltaTime();
        bool done = false;
        if (scrollerStyle == ScrollerStyle::Circle) {
            // A fixed share of what is left each frame; never more than all of it.
            float share = std::min(1.0f, dt / snapTime * 10 * characterAngleSpace);
            currentAngle += share * (snapTarget_ - currentAngle);
            if (CharacterRing::Snapped(currentAngle, snapTarget_)) {
                currentAngle = CharacterRing::Wrap(snapTarget_);
                if (currentAngle > CharacterRing::kTwoPi - 1e-4f) currentAngle = 0;
                done = true;
            }
            PlaceRing();
        } else {
            float left = std::fabs(snapDistance_) - snapDone_;
            float move = std::min(left, std::fabs(snapDistance_) / snapTime * dt);
            MoveRow(std::copysign(move, snapDistance_));
            snapDone_ += move;
            done = snapDone_ >= std::fabs(snapDistance_);
        }
        if (!done) return;
        snapping_ = false;
        if (currentCharacter == lastCurrentCharacter && spinning_) return;
        if (lastCurrentCharacter && lastCurrentCharacter != currentCharacter) StartTurnBack(*lastCurrentCharacter);
        spinning_ = true;
    }

    void StopSpin() {
        spinning_ = false;
        if (currentCharacter) StartTurnBack(*currentCharacter);
    }

    void StartTurnBack(CharacterT& c) {
        engine::Vec3 from = c.transform().localEulerAngles();
        for (int k = 0; k < 3; ++k) from[k] = from[k] < 0 ? from[k] + 360 : from[k];
        float duration = resetRotateSpeed > 0 ? std::fabs(originalRotation.y - from.y) / resetRotateSpeed : 0;
        turnBack_ = {&c, from, duration, 0};
    }

    void Turn() {
        float dt = engine::Time::DeltaTime();
        if (auto* c = turnBack_.character.Get()) {
            turnBack_.elapsed += dt;
            float t = turnBack_.duration > 0 ? std::min(1.0f, turnBack_.elapsed / turnBack_.duration) : 1.0f;
            c->transform().SetLocalEulerAngles(turnBack_.from + (originalRotation - turnBack_.from) * t);
            if (t >= 1) turnBack_.character = {};
        }
        if (spinning_ && currentCharacter && turnBack_.character != currentCharacter)
            currentCharacter->transform().Rotate({0, rotateSpeed * dt, 0}, engine::Space::World);
    }

    // Every clone at its place on the ring, the one toward the camera largest.
    void PlaceRing() {
        for (size_t i = 0; i < listCharacter.size(); ++i) {
            auto* c = listCharacter[i].Get();
            if (!c) continue;
            c->transform().SetLocalPosition(ring_.Place(centerPoint, int(i), currentAngle));
            c->transform().SetLocalScale(originalScale * ring_.ScaleFactor(int(i), currentAngle, minScale, maxScale));
        }
    }

    // Moves the row along X; the clone nearest the centre grows and comes forward.
    void MoveRow(float offsetX) {
        for (auto& ref : listCharacter) {
            auto* c = ref.Get();
            if (!c) continue;
            engine::Vec3 p = c->transform().localPosition() + engine::Vec3(offsetX, 0, 0);
            float k = CentreCloseness(std::fabs(p.x - centerPoint.x), characterSpace);
            p.z = centerPoint.z - k * moveForwardAmount;
            c->transform().SetLocalPosition(p);
            c->transform().SetLocalScale(originalScale * (minScale + k * (maxScale - minScale)));
        }
    }

    void RefreshPanel() { RefreshSelectionPanel<Game>(*this); }

    static void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) { SetActiveIfChanged(o, active); }
};

}  // namespace framework
