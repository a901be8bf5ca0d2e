#pragma once
// The Rim game's rules: a new game at scene start, the ring built, notches spawned
// ahead of the token every 0.2-0.5 s once play starts, a point per scored hop, and a
// single game over that stores the scores, shows the interstitial and reloads the
// scene by its build index.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "shell/AdsController.h"

namespace games::rim {

class PlayerRim;
class SoundManagerRim;
class CanvasManagerRim;
class CameraManager;

class GameManagerRim final : public engine::Component {
public:
    // Notches appear this far ahead of the token, degrees.
    static constexpr float kNotchLeadDegrees = 30;
    static constexpr float kMinSpawnSeconds = 0.2f, kMaxSpawnSeconds = 0.5f;

    engine::Color backgroundColor{1, 1, 1, 1};
    engine::Color circleColor{0, 0, 0, 1};
    engine::Color playerColor{1, 1, 1, 1};
    // Set in the scene.
    bool activateCameraShake = true;
    engine::Ref<engine::Text> pointText;
    engine::Prefab circleTemplate, obstacleTemplate;

    int point = 0;
    float radiusBorder = 0;
    bool isGameOver = false;
    engine::Ref<PlayerRim> player;
    engine::Ref<SoundManagerRim> soundManager;
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;

    void Awake() override;
    void Start() override;

    // The ring around the centre and the token on it; the scene's start calls it.
    void BuildCircle();
    // Starts the notch spawner.
    void DOStart();
    // A scored hop (nothing while the camera zooms or shakes).
    void Add1Point();
    void SpawnObstacle();
    // The token touched a notch: once per game.
    void GameOver();

private:
    engine::Routine CRSpawnObstacles();
    engine::Ref<CameraManager> camera_;
};

}  // namespace games::rim
