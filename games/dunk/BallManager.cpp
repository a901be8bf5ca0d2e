#include "games/dunk/BallManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "games/dunk/Progress.h"

namespace games::dunk {

void BallManager::Awake() {
    for (const engine::Prefab& b : balls) engine::Log::Message(b.name());
    if (balls.empty()) return;
    // A stored index past the catalogue (a ball of a newer build) plays the first ball.
    int selected = engine::Prefs::GetInt(kBallKey);
    if (selected < 0 || selected >= int(balls.size())) selected = 0;
    engine::SceneObject* clone = engine::Instantiate(balls[size_t(selected)], kStart);
    clone->name = "ball";
    ball = clone;
    vpower = {3.5f, 6};
    r = clone->GetComponent<engine::Rigidbody2D>();
}

void BallManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) Kick();
    if (engine::Input::GetMouseButtonDown(0)) Kick();
}

void BallManager::Kick() {
    // A lost ball is hidden; taps on the lose panel do not move it.
    if (!r || !ball->activeInHierarchy()) return;
    if (hint) hint->SetActive(false);
    r->SetIsKinematic(false);
    r->SetVelocity({0, 0});
    r->AddForce(vpower, engine::ForceMode2D::Impulse);
    vpower.x = vpower.x > 0 ? -kSideKick : kSideKick;
}

void BallManager::FixedUpdate() {
    if (!r) return;
    engine::Vec2 v = r->velocity();
    if (glm::length(v) > kMaxSpeed) r->SetVelocity(glm::normalize(v) * kMaxSpeed);
}

}  // namespace games::dunk
