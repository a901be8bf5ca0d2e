/*
 * Chooses a heading once, when the missile wakes, and never steers afterwards. Awake works from
 * the ship's position and its shared orbit state, Update moves along that line until the range is
 * used up, and the trigger handler settles what a touch means. A hit on the ship only sets flags
 * and stored values; GameController sees them and runs the game-over panel.
 */
#include "games/spaceorbit/MissileController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"

namespace games::spaceorbit {

// The integer division makes the speed rise in jumps: 0.1 on level 4, 0.2 on level 5, 0.3 on level
// 10.
float MissileController::Step() { return missileSpeed * float(1 + GameController::level / 5); }

void MissileController::Awake() {
    target = engine::SceneObject::FindWithTag("Player");
    startingPosition = transform().position();
    using Ship = PlayerControllerOrbit;
    float dir = float(Ship::dir);
    // The look-ahead takes the sign of dir, so it points the way the ship is turning. X and Y draw
    // separate values, which scatters the shots.
    float r1 = engine::Random::Range(0.1f * dir, 1.8f * dir);
    float r2 = engine::Random::Range(0.1f * dir, 1.8f * dir);
    float k = Ship::SpeedFactor();
    positionPredictionX = Ship::orbitRadius * std::sin((Ship::rotationBaseTime + r1) * k * engine::Mathf::PI);
    positionPredictionY = Ship::orbitRadius * std::cos((Ship::rotationBaseTime + r2) * k * engine::Mathf::PI);
    engine::Vec3 aim = target ? target->transform().position() : engine::Vec3(0);
    // The ship's position and the predicted one are added as vectors, so from a launcher at the
    // origin the shot points between the two.
    moveDirection = aim + engine::Vec3(positionPredictionX, positionPredictionY, 0) - startingPosition;
}

void MissileController::Update() {
    float length = glm::length(moveDirection);
    // A zero direction cannot be normalised; such a missile stays where it is.
    engine::Vec3 heading = length > 0.00001f ? moveDirection / length : engine::Vec3(0);
    // A fixed step per frame, whatever the frame time.
    transform().SetPosition(transform().position() + heading * Step());
    if (glm::length(transform().position() - startingPosition) > playAreaRadius) engine::Destroy(&sceneObject());
}

void MissileController::OnTriggerEnter(engine::Collider& other) {
    // Once the game is won or lost a missile just goes, so a second hit cannot start another
    // explosion or reset.
    if (GameController::isGameFinished || GameController::isGameOver) {
        engine::Destroy(&sceneObject());
        return;
    }
    engine::SceneObject& hit = other.sceneObject();
    if (hit.tag == "Coin") {
        // It flies on through the coin (which stays) and vanishes 2 s later.
        if (fading_) return;
        fading_ = true;
        engine::Destroy(&sceneObject(), 2);
    } else if (hit.tag == "Player") {
        engine::Log::Message("Game Over...");
        engine::SceneObject* fx = engine::Instantiate(explosionFx, hit.transform().position(), engine::Euler(0, 180, 0));
        fx->name = "ExplosionFx";
        engine::Prefs::SetInt(kGameLevelKey, 1);
        engine::Prefs::SetInt(kTotalGatheredCoinKey, 0);
        // Both flags are needed: isGameFinished stops the ship and the launcher, while isGameOver
        // starts the panel and blocks a level win.
        GameController::isGameFinished = GameController::isGameOver = true;
        if (auto* ship = hit.GetComponent<PlayerControllerOrbit>()) ship->SetVisible(false);
        engine::Destroy(&sceneObject());
    }
}

}  // namespace games::spaceorbit
