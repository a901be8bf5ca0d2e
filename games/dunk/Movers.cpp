/*
 * Moves objects by setting their transforms every frame, without physics. Slides and glides take
 * their position from the app's clock and not from summed steps, turning adds to the current
 * angle, and the followers look up the object named "ball" once, in Start.
 */
#include "games/dunk/Movers.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::dunk {

void movement::Start() {
    start_ = transform().position();
    end_ = start_ + (y ? engine::Vec3(0, float(distance), 0) : engine::Vec3(float(distance), 0, 0));
}

void movement::Update() {
    // Half speed makes one way last 2 s: at 3 s PingPong(1.5, 1) is 0.5, halfway back. The clock
    // is shared, so an object made later starts mid-slide.
    transform().SetPosition(engine::Lerp(start_, end_, engine::Mathf::PingPong(engine::Time::GameTime() * 0.5f, 1)));
}

void rotation::Update() {
    engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + speed * engine::Time::DeltaTime()});
}

void follow::Start() { ball_ = engine::SceneObject::Find("ball"); }

void follow::Update() {
    if (!ball_) return;
    engine::Vec3 p = ball_->transform().position();
    transform().SetPosition({p.x + x, p.y + y, 0});
}

void followRotation::Start() { ball_ = engine::SceneObject::Find("ball"); }

void followRotation::Update() {
    if (ball_) transform().SetRotation(ball_->transform().rotation());
}

void animate::Start() { start_ = transform().localPosition(); }

void animate::Update() {
    float t = engine::Mathf::Clamp01(engine::Time::GameTime() * 1.2f);
    transform().SetLocalPosition(engine::Lerp(start_, position, t));
}

}  // namespace games::dunk
