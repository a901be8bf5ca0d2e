#pragma once
// The chase camera: keeps its offset from the craft (taken when it finds the craft, and
// again after a character change), smoothed and kept inside the tunnel, and shakes on
// the crash.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace games::comet {

class CameraControllerShip final : public engine::Component {
public:
    static inline engine::Ref<CameraControllerShip> Instance;

    // The craft followed (its object: a handle reads null once it is destroyed).
    engine::Ref<engine::SceneObject> playerTransform;
    engine::Vec3 velocity{0};
    // Camera minus craft position when the craft was found.
    engine::Vec3 originalDistance{0};
    float smoothTime = 0.01f;
    // The shake: its length (lowered by frame time x decreaseFactor) and reach, units.
    float shakeDuration = 0.1f, shakeAmount = 0.2f, decreaseFactor = 0.3f;
    engine::Vec3 originalPos{0};
    float currentShakeDuration = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    void FixPosition();
    void ShakeCamera();
    void ChangeCharacter(int index);

private:
    engine::Routine CRFindPlayer();
    engine::Routine Shake();
    engine::Ref<engine::SceneObject> roadObject_;
    engine::EventToken changeToken_ = 0;
    bool shaking_ = false;
};

}  // namespace games::comet
