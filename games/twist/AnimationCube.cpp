/*
 * Hides the cube until a fly-in is asked for, then slides it to the resting place read in Awake.
 * Enabling and disabling both stop the routine and hide the cube, so DoAnimIn must come after the
 * platform is activated.
 */
#include "games/twist/AnimationCube.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::twist {

using namespace engine;

namespace {
constexpr float kFlyInDistance = 50;
}  // namespace

void AnimationCube::Awake() {
    if (cube) position = cube->transform().localPosition();
    HideCube();
}

void AnimationCube::OnEnable() {
    StopAllRoutines();
    HideCube();
}

void AnimationCube::OnDisable() {
    StopAllRoutines();
    HideCube();
}

void AnimationCube::HideCube() {
    if (cube) cube->SetActive(false);
}

void AnimationCube::DoAnimIn() {
    StopAllRoutines();
    StartRoutine(CRAnimIn());
}

Routine AnimationCube::CRAnimIn() {
    if (!cube) co_return;
    HideCube();
    Transform& t = cube->transform();
    Vec3 from{kFlyInDistance * position.x, kFlyInDistance * position.y, 0};
    t.SetLocalPosition(from);
    cube->SetActive(true);
    for (float elapsed = 0; elapsed < animTime; elapsed += Time::DeltaTime()) {
        // With a resting y of -1 the cube starts at -50; 1 s into a 2 s fly-in it is at -25.5.
        t.SetLocalPosition(Lerp(from, position, Mathf::Clamp01(elapsed / animTime)));
        co_await NextFrame();
    }
    t.SetLocalPosition(position);
}

}  // namespace games::twist
