#pragma once
// A loss trigger: whatever enters it hides the ball and its light, ends the run
// through the manager and plays the loss sound. A ball already hidden has lost already.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::dunk {

class gameManagerdunk;

class destructor final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::SceneObject> ball, light;
    engine::Ref<gameManagerdunk> manager;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace games::dunk
