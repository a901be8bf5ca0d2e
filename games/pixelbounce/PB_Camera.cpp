/*
 * Shake stores the amount left and starts CRShake, which jumps to a new random offset on each pass
 * until the amount runs out, then returns to rest. Both share _shake and shaking_, so a call
 * during a shake resets the amount for the running routine instead of starting a second one.
 */
#include "games/pixelbounce/PB_Camera.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace games::pixelbounce {

namespace {
constexpr engine::Vec3 kRest{0, 0, -10};
// The shake runs down by this much per 0.01 s.
constexpr float kShakeDecayPerSecond = 2;

engine::Vec3 InsideUnitSphere() {
    // Rejection sampling; the cube's corners are rare enough that a few tries do.
    for (int i = 0; i < 8; ++i) {
        engine::Vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                       engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
    // Eight misses in a row are about a 0.3% chance; the camera then sits at rest for one step.
    return engine::Vec3(0);
}
}  // namespace

void PB_Camera::Shake(float shakeTime) {
    _shake = shakeTime;
    if (!shaking_) StartRoutine(CRShake());
}

engine::Routine PB_Camera::CRShake() {
    shaking_ = true;
    while (_shake > 0) {
        engine::Vec3 p = InsideUnitSphere() * _shakeAmount;
        // The offset's z is dropped, so the camera's depth stays at -10.
        transform().SetLocalPosition({p.x, p.y, kRest.z});
        co_await engine::WaitForSeconds(0.01f);
        _shake -= kShakeDecayPerSecond * engine::Time::DeltaTime();
    }
    _shake = 0;
    shaking_ = false;
    transform().SetLocalPosition(kRest);
}

void PB_Camera::destroycamera() { engine::Destroy(&sceneObject()); }

const engine::MethodTable* PB_Camera::Methods() const {
    static const engine::MethodTable table{{{"Shake", &PB_Camera::Shake}, {"destroycamera", &PB_Camera::destroycamera}}};
    return &table;
}

}  // namespace games::pixelbounce
