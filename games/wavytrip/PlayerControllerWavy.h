#pragma once
// The dart: flies right at a constant speed and sinks at the same speed, lifted while
// the finger (or Space) is held, and points along its flight. Gold adds a coin, a ring
// scores 1 at its edge or combo + 1 through its centre, an obstacle ends the game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace games::wavytrip {

class CameraControllerWavy;
class GameManagerWavy;

class PlayerControllerWavy final : public engine::Component {
public:
    // Raised once when the dart hits an obstacle; the manager ends the game.
    static inline engine::Event<> PlayerDied;

    // Units per second, rightward and downward; lift gained or lost per second; most lift.
    float speed = 10;
    float speedFactor = 40;
    float speedLimited = 25;
    // Set in the scene: the dart's trail, the renderer that shows the chosen dart, the
    // manager and the camera.
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::MeshRenderer> dartRenderer;
    engine::Ref<GameManagerWavy> gameManager;
    engine::Ref<CameraControllerWavy> cameraController;

    // Current lift, units per second.
    float upSpeed = 0;
    // Inside a ring's outer zone, or its centre zone.
    bool hittedScore = false;
    bool hittedScoreCenter = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Raises PlayerDied when anyone listens.
    void Die();
    // The dart's velocity for the current lift.
    engine::Vec3 Velocity() const { return {speed, upSpeed - speed, 0}; }
    // The colour of the dart's material.
    engine::Color DartColor() const;

private:
    void TakeGold(engine::SceneObject& gold);
    void ScoreEdge(engine::SceneObject& ring);
    void ScoreCentre(engine::SceneObject& ring);
    void ShrinkRing(engine::SceneObject& ring);
    // A ring scores once, whichever of its zones the dart meets later.
    bool AlreadyScored(const engine::SceneObject& ring);
    engine::Routine CRDie();

    std::vector<engine::Ref<engine::SceneObject>> scoredRings_;
    bool dying_ = false;
};

}  // namespace games::wavytrip
