#pragma once
// A hoop's scoring trigger, on the hoop's root (`dad`): the ball passing through scores
// once. A pass after a rim touch scores 1 and the combo stays broken; a clean pass
// raises the combo and scores it. 0.2 s later the hoop bursts.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::dunk {

class ringManager final : public engine::Component {
public:
    // 1 for a second after the ball touched any rim (shared by every hoop).
    static inline int tch = 0;

    // Set in the scene.
    engine::Ref<engine::SceneObject> bound, dad, explosion;
    // Found on "soundManager" at start.
    engine::Ref<engine::AudioSource> sound;

    static constexpr float kBurstDelay = 0.2f;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CRBurst();
    bool scored_ = false;
};

}  // namespace games::dunk
