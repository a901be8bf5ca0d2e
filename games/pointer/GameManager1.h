#pragma once
// The Pointer game, on the head: the menu, the steering of the head towards the
// pointer, the snake's step-by-step follow, the free circles and the score, and the
// game over (a shake, a fade and a reload of the scene).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/AdsController.h"

namespace games::pointer {

class Circle;

class GameManager1 final : public engine::Component {
public:
    // The head closes this share of the remaining way to the pointer each frame.
    static constexpr float kSteerShare = 0.12f;
    // Free circles keep this far from the head, and this far inside the screen's edges.
    static constexpr float kMinDistanceFromHead = 3;
    static constexpr float kEdgeMargin = 0.5f;
    // The snake's step: each circle in turn, then a pause.
    static constexpr float kStepGapSeconds = 0.01f, kStepPauseSeconds = 0.35f;
    static constexpr float kShakeSeconds = 2;
    static constexpr float kFadeSeconds = 0.3f;
    // After five points a capture may bring a second free circle this much later.
    static constexpr float kSecondCircleSeconds = 2;

    // Set in the scene.
    engine::Prefab circle;
    engine::AudioClipPtr soundPoint, soundGameOver;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::SceneObject> home;
    std::vector<engine::Ref<engine::CanvasGroup>> menu_canvasGroups, instruction_canvasGroups;
    engine::MaterialRef spriteMaterial, lineMaterial;
    engine::Ref<engine::Text> textScore, textLastScore, textBestScore, textStart;
    std::vector<engine::Ref<engine::SpriteRenderer>> headSprites;

    // The snake in order, head first.
    std::vector<engine::Ref<Circle>> listCirles;
    engine::Vec3 mousePosition{0};
    engine::Vec2 touchPos{0};
    engine::Ref<engine::Camera> cam;
    float height = 0, width = 0;
    engine::Ref<engine::Rigidbody2D> rg;
    int point = 0;
    engine::Ref<shell::AdsController> ControllerAds;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void OnClickedStart();
    // Home button: back to the launcher, with the banner.
    void menu();
    Circle* GetLastFollow() const;
    void AddToList(Circle* c);
    Circle* InstantiateCircle();
    // The head touched something not a circle (null) or a circle of its snake.
    void GameOver(Circle* other);
    // The head crossed this connecting line.
    void GameOver(engine::LineRenderer* line);
    // The replay recorder is not part of this build.
    void StartRecording() {}
    void StopRecording() {}

    bool isGameOver() const { return isGameOver_; }
    bool playing() const { return playing_; }
    const engine::MethodTable* Methods() const override;

    // The snake's step, for ever: each circle in turn moves to the one ahead.
    engine::Routine _Start();

private:
    engine::Routine CRSteer();
    void SecondCircle();
    // The steps every game over shares; false when the game is already over.
    bool BeginGameOver();
    void FadeOutAndReload();
    void SetMaterialsAlpha(float alpha);

    bool playing_ = false;
    bool isGameOver_ = false;
};

}  // namespace games::pointer
