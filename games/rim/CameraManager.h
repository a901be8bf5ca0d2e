#pragma once
// The camera: the scene's background colour, a follow of `toFollow` in x and y once
// started, the zoom in at the start of play and the small pulse of a scored hop.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace games::rim {

class GameManagerRim;

class CameraManager final : public engine::Component {
public:
    static constexpr float kZoomSeconds = 0.7f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<GameManagerRim> gameManager;
    // Set in the scene: the object whose x and y the camera copies.
    engine::Ref<engine::SceneObject> toFollow;
    // The play zoom (orthographic size).
    float orthoSize = 2.3f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Zooms in to orthoSize (out-back), then calls done.
    void DOZoom(std::function<void()> done);
    // A scored hop's pulse (when the scene asks for shakes and the camera is still).
    void DOShake();
    // A zoom or a pulse is running.
    bool IsTweening() const;

private:
    bool following_ = false;
};

}  // namespace games::rim
