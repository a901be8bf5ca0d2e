/*
 * Runs one game from wake to reload. Awake resets the score and sizes the ring from the camera,
 * Start builds the ring with the token on it, and DOStart launches the spawn loop. PlayerRim
 * reports back through Add1Point for a landed hop and GameOver for a hit. isGameOver is the latch
 * they share: once it is set, no spawner starts and no point counts until Awake clears it.
 */
#include "games/rim/GameManagerRim.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/standalone/GameFlow.h"
#include "games/rim/CameraManager.h"
#include "games/rim/CanvasManagerRim.h"
#include "games/rim/CircleRim.h"
#include "games/rim/ObstacleLogic.h"
#include "games/rim/PlayerRim.h"
#include "games/rim/Scene.h"
#include "games/rim/SoundManagerRim.h"
#include "games/rim/UtiRim.h"

namespace games::rim {

void GameManagerRim::Awake() {
    player = engine::FindObjectOfType<PlayerRim>();
    soundManager = engine::FindObjectOfType<SoundManagerRim>();
    camera_ = engine::FindObjectOfType<CameraManager>();
    // A reload starts from still: nothing of the last game keeps moving.
    engine::Tween::KillAll();
    point = 0;
    isGameOver = false;
    if (pointText) pointText->SetText("0");
    if (player) player->transform().SetLocalEulerAngles({0, 0, 0});
    engine::Application::SetTargetFrameRate(60);
    // 80 % of half the visible width, at the scene's starting zoom.
    if (engine::Camera* cam = engine::Camera::main())
        radiusBorder = 2 * cam->orthographicSize * cam->aspect() * 0.8f * 0.5f;
}

void GameManagerRim::Start() {
    AdsController = engine::SceneObject::Find(shell::kAdsControllerObject);
    ControllerAds = shell::FindAdService();
    // The ring exists and the token sits on it before play.
    BuildCircle();
}

void GameManagerRim::BuildCircle() {
    engine::SceneObject* ring = engine::Instantiate(circleTemplate, engine::Vec3{0, 0, 98});
    auto* circle = ring ? ring->GetComponent<CircleRim>() : nullptr;
    // The token is placed even when the template gives no ring.
    if (player) player->DOPosition(radiusBorder, 0, circle ? circle->width : 0);
    if (!circle) return;
    // DOStart turns the radius into line points, so it has to be set first; it would otherwise
    // draw with 0.
    circle->radius = radiusBorder;
    circle->DOStart();
}

void GameManagerRim::DOStart() {
    if (!isGameOver) StartRoutine(CRSpawnObstacles());
}

engine::Routine GameManagerRim::CRSpawnObstacles() {
    for (;;) {
        SpawnObstacle();
        co_await engine::WaitForSeconds(UtiRim::GetRandomNumber(kMinSpawnSeconds, kMaxSpawnSeconds));
    }
}

void GameManagerRim::SpawnObstacle() {
    if (!player) return;
    engine::SceneObject* notch = engine::Instantiate(obstacleTemplate);
    auto* logic = notch ? notch->GetComponent<ObstacleLogic>() : nullptr;
    if (!logic) return;
    // The token turns clockwise, so its z angle falls and a smaller angle lies ahead: at z = 350
    // the notch goes to 320. At 36 degrees a second the token gets there in about 0.83 s.
    float rot = player->transform().eulerAngles().z - kNotchLeadDegrees;
    bool isDown = UtiRim::GetRandomNumber(0.0f, 100.0f) < 50;
    logic->Place(rot, isDown);
}

void GameManagerRim::Add1Point() {
    if (isGameOver || (camera_ && camera_->IsTweening())) return;
    ++point;
    if (pointText) pointText->SetText(point);
    if (soundManager) soundManager->PlayTouch();
}

void GameManagerRim::GameOver() {
    if (isGameOver) return;
    // Set before the rest, so a second contact returns above and the score and ad are handled
    // once.
    isGameOver = true;
    if (player) player->DeactivateTouchControl();
    engine::Tween::KillAll();
    UtiRim::SetLastScore(point);
    framework::standalone::ShowGameOverAd(ControllerAds);
    // The spawn loop has no exit of its own; this is what ends it.
    StopAllRoutines();
    engine::Tween::KillAll();
    if (soundManager) soundManager->PlayFail();
    // With a canvas the reload is left to ShowGameOver; without one it happens here at once.
    if (auto* canvas = engine::FindObjectOfType<CanvasManagerRim>()) canvas->ShowGameOver();
    else framework::standalone::RestartScene(kBuildIndex);
}

}  // namespace games::rim
