#pragma once
// What every character scroller shares: the catalogue cloned into a row under the
// scroller, swiped by the primary pointer (a step counts when it moves at least
// swipeThresholdX pixels sideways and at most swipeThresholdY up or down), snapped onto
// the centre on release, the centre character spinning and the one it replaced turning
// back to its rest, and the coins, price and buttons of the centre character.
// CharacterScroller (a scene of its own) and Comet's CharacterScrollerShip (a ring or a
// row in the game scene) derive from it; positions are in the scroller's local space.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Activation.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/Banks.h"
#include "framework/Characters.h"

namespace framework {

template <class Game>
class CharacterRow : public engine::Component, public SelectionPanelRefs {
public:
    using CharacterT = Character<Game>;

    // Scale of side and centre characters.
    float minScale = 1, maxScale = 1.5f;
    // Spacing of the row, units.
    float characterSpace = 3;
    // How far the centre character comes toward the viewer (along -Z, the camera's side).
    float moveForwardAmount = 2;
    // Pixels: least horizontal and most vertical movement of a swipe step.
    float swipeThresholdX = 5, swipeThresholdY = 30;
    // Degrees per second: the centre character's spin, and turning a character back.
    float rotateSpeed = 30, resetRotateSpeed = 180;
    // Seconds of a snap; swipe-to-scroll factor.
    float snapTime = 0.3f, scrollSpeedFactor = 0.25f;
    // The centre of the row, in the scroller's local space.
    engine::Vec3 centerPoint{0};
    engine::Vec3 originalScale{1}, originalRotation{0};

    std::vector<engine::Ref<CharacterT>> listCharacter;
    engine::Ref<CharacterT> currentCharacter, lastCurrentCharacter;

    bool Snapping() const { return snapping_; }
    bool Spinning() const { return spinning_; }

    void Update() override {
        Swipe();
        Snap();
        Turn();
        RefreshPanel();
    }

protected:
    // The ring of a derived scroller: whether it is used, a swipe step, the release
    // (picks currentCharacter and the target) and a snap frame (true when done).
    virtual bool OnRing() const { return false; }
    virtual void TurnRing(float stepX) {}
    virtual void ReleaseRing() {}
    virtual bool SnapRing(float dt) { return true; }
    // How far a clone at local position p is from the centre, for the release's pick.
    virtual float DistanceToCentre(engine::Vec3 p) const { return std::fabs(p.x - centerPoint.x); }

    // Clones every template of the catalogue under the scroller, numbered, at the
    // centre in `rotation`; a template without a Character is skipped. The stored index,
    // clamped into the catalogue.
    int MakeClones(engine::Vec3 worldCentre) {
        auto* manager = CharacterManager<Game>::Instance.Get();
        if (!manager) return 0;
        int index = manager->CurrentCharacterIndex();
        for (size_t i = 0; i < manager->characters.size(); ++i) {
            engine::SceneObject* clone = engine::Instantiate(manager->characters[i], worldCentre,
                                                             engine::Euler(originalRotation), &transform());
            auto* c = clone ? clone->GetComponent<CharacterT>() : nullptr;
            if (!c) {
                if (clone) engine::DestroyNow(clone);
                continue;
            }
            c->characterSequenceNumber = int(i);
            clone->transform().SetLocalScale(originalScale);
            listCharacter.push_back(c);
        }
        return std::clamp(index, 0, std::max(0, int(listCharacter.size()) - 1));
    }

    // The row's start: clone i at characterSpace x (i - index) from the centre, the
    // centre character large and forward, spinning.
    void PlaceRowAround(int index) {
        for (size_t i = 0; i < listCharacter.size(); ++i)
            listCharacter[i]->transform().SetLocalPosition(centerPoint +
                                                           engine::Vec3(characterSpace * float(int(i) - index), 0, 0));
        currentCharacter = listCharacter[size_t(index)];
        currentCharacter->transform().SetLocalScale(originalScale * maxScale);
        currentCharacter->transform().SetLocalPosition(currentCharacter->transform().localPosition() +
                                                       engine::Vec3(0, 0, -moveForwardAmount));
        StartSpin();
    }

    void StartSpin() {
        lastCurrentCharacter = {};
        spinning_ = true;
    }

private:
    struct TurnBack {
        engine::Ref<CharacterT> character;
        engine::Vec3 from{0};
        float duration = 0, elapsed = 0;
    };

    bool spinning_ = false, snapping_ = false, pressed_ = false, hasMoved_ = false;
    engine::Vec3 startPos_{0};
    float startTime_ = 0;
    // The distance of the row's snap and how much of it is done.
    float snapDistance_ = 0, snapDone_ = 0;
    TurnBack turnBack_;

    void Swipe() {
        using namespace engine;
        if (listCharacter.empty()) return;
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
            // A steep drag is no swipe step: it moves nothing and keeps its start.
            if (std::fabs(dx) < swipeThresholdX || std::fabs(startPos_.y - endPos.y) > swipeThresholdY ||
                endTime <= startTime_)
                return;
            hasMoved_ = true;
            snapping_ = false;
            if (spinning_) StopSpin();
            float speed = std::fabs(dx) / (endTime - startTime_) / 10;
            float step = (dx < 0 ? 1.0f : -1.0f) * speed * scrollSpeedFactor * Time::DeltaTime();
            if (OnRing())
                TurnRing(step);
            else
                MoveRow(step);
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
        if (OnRing()) {
            ReleaseRing();
        } else {
            // The clone nearest the centre; the first one wins a tie.
            size_t nearest = 0;
            float best = INFINITY;
            for (size_t i = 0; i < listCharacter.size(); ++i) {
                float d = DistanceToCentre(listCharacter[i]->transform().localPosition());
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
        bool done;
        if (OnRing()) {
            done = SnapRing(dt);
        } else {
            float left = std::fabs(snapDistance_) - snapDone_;
            float move = snapTime > 0 ? std::min(left, std::fabs(snapDistance_) / snapTime * dt) : left;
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

    // From the character's angles (as positive degrees) back to originalRotation, all
    // three blended linearly, over the yaw to go at resetRotateSpeed.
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

    // The coin total, the price of the centre character and the button it offers.
    void RefreshPanel() {
        auto* bank = CoinBank<Game>::Instance.Get();
        int coins = bank ? bank->Coins : 0;
        if (totalCoins) totalCoins->SetText(coins);
        auto* c = currentCharacter.Get();
        if (!c) return;
        engine::SetActive(priceImg, !c->isFree);
        if (priceText) {
            engine::SetActive(priceText, !c->isFree);
            priceText->SetText(c->price);
        }
        bool unlocked = c->IsUnlocked();
        engine::SetActive(selectButon, unlocked);
        engine::SetActive(unlockButton, !unlocked && coins >= c->price);
        engine::SetActive(lockButton, !unlocked && coins < c->price);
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
};

}  // namespace framework
