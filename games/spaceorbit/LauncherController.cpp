/*
 * Alternates between a reload routine and a shot. The routine waits and raises canCreateMissile;
 * Update lowers it, fires and starts the next wait. Turning is separate and goes on whether or not
 * the game has started.
 */
#include "games/spaceorbit/LauncherController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"
#include "games/spaceorbit/Sfx.h"

namespace games::spaceorbit {

namespace {
// The shortest reload wait, seconds (reached from level 5 on).
constexpr float kShortestReload = 0.35f;
}  // namespace

// Level 1 waits about 0.67 s and level 4 about 0.42 s; level 5 would give 0.33 s and is held at
// 0.35 s.
float LauncherController::ReloadDelay() const {
    return std::max(kShortestReload, missileCreationBaseDelay - float(GameController::level) / 12);
}

void LauncherController::Start() {
    canCreateMissile = false;
    rotationZ = 0;
    StartRoutine(CRReload());
}

engine::Routine LauncherController::CRReload() {
    missileCreationDelay = ReloadDelay();
    co_await engine::WaitForSeconds(missileCreationDelay);
    canCreateMissile = true;
}

void LauncherController::Update() {
    // The flag stays up while the game has not started, so a launcher that is already loaded fires
    // as soon as it does.
    if (canCreateMissile && GameController::isGameStarted && !GameController::isGameFinished) {
        canCreateMissile = false;
        engine::SceneObject* m = engine::Instantiate(missile, transform().position(), engine::Euler(0, 180, 0));
        m->name = "Missile";
        PlayClip(sceneObject(), shootSfx);
        StartRoutine(CRReload());
    }
    // About half a degree a frame, turning with the ship's sense, faster each level.
    float dir = float(PlayerControllerOrbit::dir);
    // The direction outweighs the frame time: on level 1 at 60 frames a second, dir 1 gives about
    // -0.61 degrees and dir -1 about +0.59.
    rotationZ += -0.5f * (engine::Time::DeltaTime() + dir) * (1 + float(GameController::level) / 5);
    transform().SetEulerAngles({0, 0, rotationZ});
}

}  // namespace games::spaceorbit
