#pragma once
// On every ball template and every shop display: the ball's place in the catalogue and
// how it is unlocked, and its bounce sound (found on "soundManager2"), played on
// every collision.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::dunk {

class ball final : public engine::Component {
public:
    int price = 0;
    // Its index in the catalogue (and in the "balls" templates).
    int number = 0;
    // Unlocked by `numberAds` presses of "watch" instead of coins.
    bool ads = false;
    int numberAds = 5;
    engine::Ref<engine::AudioSource> sound;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace games::dunk
