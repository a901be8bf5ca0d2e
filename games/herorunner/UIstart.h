#pragma once
// The selection screen ("start"): a carousel of heroes moved two units a step, the
// price of the next unlock (doubling with each one), the coin bank and the best run.
// GO plays an unlocked hero or buys a locked one.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "framework/standalone/LiveComponent.h"

namespace games::herorunner {

class UIstart final : public framework::standalone::LiveComponent<UIstart> {
public:
    engine::Ref<engine::SceneObject> carousel;  // set in the scene: the heroes' parent
    std::vector<engine::Ref<engine::SceneObject>> heroList;
    int heroIndex = 0;  // carousel position: 0, -2, -4 ...
    int heroPrice = 200;
    int yourCoin = 0;
    bool isPress = false;  // a carousel move is running
    std::vector<engine::AudioClipPtr> sound;  // set in the scene: 0 click, 1 unlock
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Text> heroPriceText, coinText, meterRun;
    engine::Ref<engine::SceneObject> BuyText, playIm, hasbuytext;
    float moveSeconds = 0.3f;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void ShowLeft();
    void ShowRight();
    void Go();
    // A try of the hero on the carousel, locked or not (the reward of an ad).
    void SeeADTry();
    // Leaves for the launcher.
    void menu();

    // The hero at a carousel position (0 -> 1 ... -10 -> 6), or 0 for none.
    static int HeroAt(int index);
    static bool Unlocked(int hero);

    const engine::MethodTable* Methods() const override;

private:
    void Buy();
    void UpdateLabels();
    void Play(int clip);
    engine::Routine Move(float by);
};

}  // namespace games::herorunner
