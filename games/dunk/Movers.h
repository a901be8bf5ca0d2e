#pragma once
// Small movers for segments and screens.
#include "engine/core/Component.h"

namespace games::dunk {

// Slides to and fro between its start and a point `distance` away along y (if `y`)
// or x, on the clock since the app started.
class movement final : public engine::Component {
public:
    int distance = 0;
    bool y = false;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 start_{0}, end_{0};
};

// Turns about the view axis, `speed` degrees per second.
class rotation final : public engine::Component {
public:
    float speed = 1;
    void Update() override;
};

// Sits at the ball's position plus (x, y), at depth 0.
class follow final : public engine::Component {
public:
    float x = 0, y = 0;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> ball_;
};

// Copies the ball's rotation.
class followRotation final : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> ball_;
};

// Glides from where it starts to `position` in the first 1/1.2 s of the app's clock.
class animate final : public engine::Component {
public:
    engine::Vec3 position{0};
    void Start() override;
    void Update() override;

private:
    engine::Vec3 start_{0};
};

}  // namespace games::dunk
