#pragma once
// Comet's character scroller: a panel inside the game scene that shows the catalogue
// either as the classic row (Line) or on a ring around the centre (Circle), turned by
// horizontal swipes of the primary pointer and snapped to the nearest character on
// release. Selecting tells the game through ChangeCharacter instead of loading a scene.
#include <algorithm>
#include <cmath>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "framework/CharacterRing.h"
#include "framework/CharacterRow.h"

namespace framework {

enum class ScrollerStyle { Line = 0, Circle = 1 };

template <class Game>
class CharacterScrollerShip final : public CharacterRow<Game> {
public:
    // The live scroller; a new one destroys the object of the one before.
    static inline engine::Ref<CharacterScrollerShip> Instance;
    // Raised by SelectCharacter with the stored index.
    static inline engine::Event<int> ChangeCharacter;

    engine::Ref<engine::Camera> characterScrollerCamera;
    ScrollerStyle scrollerStyle = ScrollerStyle::Circle;
    float characterScrollerRadius = 100;
    // Radians between two neighbours on the ring, and the ring's turn.
    float characterAngleSpace = 1;
    float currentAngle = 0;

    CharacterScrollerShip() {
        // Only the horizontal threshold applies to this scroller's swipes.
        this->swipeThresholdY = INFINITY;
    }

    void Awake() override {
        if (Instance && Instance.Get() != this) engine::Destroy(&Instance->sceneObject());
        Instance = this;
    }

    void OnEnable() override {
        if (this->currentCharacter) this->StartSpin();
    }

    void Start() override {
        auto* manager = CharacterManager<Game>::Instance.Get();
        if (!manager || manager->characters.empty()) return;
        if (characterScrollerCamera) characterScrollerCamera->orthographic = scrollerStyle == ScrollerStyle::Line;
        int index = this->MakeClones(this->transform().TransformPoint(this->centerPoint));
        if (this->listCharacter.empty()) return;
        ring_ = CharacterRing{int(manager->characters.size()), characterScrollerRadius};
        characterAngleSpace = ring_.AngleSpace();
        currentAngle = ring_.AngleOf(index);
        if (scrollerStyle == ScrollerStyle::Circle) {
            this->currentCharacter = this->listCharacter[size_t(index)];
            PlaceRing();
            this->StartSpin();
        } else {
            this->PlaceRowAround(index);
        }
    }

    // Unlocks the centre character with coins and offers Select.
    void UnlockCharacter() {
        auto* c = this->currentCharacter.Get();
        if (!c || !c->Unlock()) return;
        engine::SetActive(this->unlockButton, false);
        engine::SetActive(this->selectButon, true);
        if (auto* sound = Game::SoundManager::Instance.Get()) sound->PlaySound(sound->unlock);
    }
    // Stores the centre character as the current one and tells the game.
    void SelectCharacter() {
        auto* manager = CharacterManager<Game>::Instance.Get();
        if (!this->currentCharacter || !manager) return;
        manager->SetCurrentCharacterIndex(this->currentCharacter->characterSequenceNumber);
        ChangeCharacter.Raise(manager->CurrentCharacterIndex());
    }

    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"UnlockCharacter", &CharacterScrollerShip::UnlockCharacter},
            {"SelectCharacter", &CharacterScrollerShip::SelectCharacter},
        }};
        return &table;
    }

protected:
    bool OnRing() const override { return scrollerStyle == ScrollerStyle::Circle; }

    void TurnRing(float stepX) override {
        currentAngle = ring_.Swipe(currentAngle, stepX);
        PlaceRing();
    }

    void ReleaseRing() override {
        int index = ring_.NearestIndex(currentAngle);
        auto& list = this->listCharacter;
        this->currentCharacter = list[size_t(std::min(index, int(list.size()) - 1))];
        // The nearest multiple of the angle space without wrapping, so a ring just short
        // of a full turn finishes it instead of turning back the whole way.
        snapTarget_ = characterAngleSpace * std::nearbyint(currentAngle / characterAngleSpace);
    }

    bool SnapRing(float dt) override {
        // A fixed share of what is left each frame; never more than all of it.
        float share = std::min(1.0f, dt / this->snapTime * 10 * characterAngleSpace);
        currentAngle += share * (snapTarget_ - currentAngle);
        bool done = CharacterRing::Snapped(currentAngle, snapTarget_);
        if (done) {
            currentAngle = CharacterRing::Wrap(snapTarget_);
            if (currentAngle > CharacterRing::kTwoPi - 1e-4f) currentAngle = 0;
        }
        PlaceRing();
        return done;
    }

    // The row's pick is by distance in space, forward offset included.
    float DistanceToCentre(engine::Vec3 p) const override { return glm::length(p - this->centerPoint); }

private:
    CharacterRing ring_;
    float snapTarget_ = 0;

    // Every clone at its place on the ring, the one toward the camera largest.
    void PlaceRing() {
        for (size_t i = 0; i < this->listCharacter.size(); ++i) {
            auto* c = this->listCharacter[i].Get();
            if (!c) continue;
            c->transform().SetLocalPosition(ring_.Place(this->centerPoint, int(i), currentAngle));
            c->transform().SetLocalScale(this->originalScale *
                                         ring_.ScaleFactor(int(i), currentAngle, this->minScale, this->maxScale));
        }
    }
};

}  // namespace framework
