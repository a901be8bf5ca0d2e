// The scenes "Wavytrip" and "CharacterSelection": the corridor, the dart with its trail
// and the camera moving along with it under a night sky, the framework's persistent
// objects and panels, and the sounds. Every number set on a component lives here; the
// templates and their art are in Templates.cpp.
#include "games/wavytrip/Scene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "framework/GameScreens.h"
#include "framework/Panels.h"
#include "framework/PersistentObjects.h"
#include "framework/Sounds.h"
#include "games/wavytrip/CameraControllerWavy.h"
#include "games/wavytrip/Framework.h"
#include "games/wavytrip/GameManagerWavy.h"
#include "games/wavytrip/PlayerControllerWavy.h"
#include "games/wavytrip/Templates.h"
#include "games/wavytrip/UIManagerWavy.h"

namespace games::wavytrip {

using namespace engine;

namespace {

Palette UiPalette() {
    return {
        .background = colors::skyBottom,
        .panel = Rgb255(34, 28, 74),
        .primary = Rgb255(255, 96, 150),
        .onPrimary = Colors::White,
        .secondary = Rgb255(64, 54, 130),
        .onSecondary = Rgb255(240, 236, 255),
        .accent = colors::gold,
        .text = Rgb255(240, 236, 255),
        .shadow = {0.02f, 0.0f, 0.08f, 0.5f},
    };
}

// A soft two-bar arpeggio, A minor then F major, that loops under the flight.
AudioClipPtr Background() {
    const float notes[] = {220.0f, 261.6f, 329.6f, 392.0f, 329.6f, 261.6f, 220.0f, 261.6f,
                           174.6f, 220.0f, 261.6f, 329.6f, 261.6f, 220.0f, 174.6f, 220.0f};
    std::vector<AudioClipPtr> steps;
    for (float f : notes)
        steps.push_back(AudioClip::Tone("backgroundNote", {.wave = Waveform::Triangle, .frequency = f,
                                                           .endFrequency = f, .seconds = 0.2f, .amplitude = 0.12f}));
    return AudioClip::Concat("background", steps);
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<WavyTrip>({
        .sounds =
            [](SoundManagerWavy& sound) {
                sound.button = {AudioClip::Preset("click")};
                sound.score = framework::Tone("score", 660, 880, 0.12f, Waveform::Sine);
                sound.bigScore = framework::Tone("bigScore", 880, 1760, 0.22f);
                sound.coin = {AudioClip::Preset("coin")};
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.background = {Background()};
                sound.tick = framework::Tone("tick", 1400, 1400, 0.02f, Waveform::Square, 0.2f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    RenderSettings::fog = false;
    RenderSettings::ambientLight = colors::ambient;
    // From the viewer's upper left, so block faces and the hoops read.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({35, 25, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 246, 236);
    light->intensity = 1.1f;
}

// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManagerWavy* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();

    framework::BuildTapToStart(*ui, kit, root, {.sub = "hold to rise, let go to dive",
                                                .backColor = Color(0.05f, 0.03f, 0.16f, 0.45f), .y = -360});
    framework::BuildTitle(*ui, kit, root, {.text = "DUVE REZO", .y = -360});
    SceneObject* header = framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .coinColor = colors::gold});
    ui->comboText = kit.Text(header, {.name = "ComboText", .text = "PERFECT", .color = colors::flash, .fontSize = 54,
                                      .bold = true, .size = Vec2{600, 70}, .position = {0, -140}});
    ui->endGameButton = kit.IconButton(header, {.name = "EndGameButton", .icon = Icon::Close, .size = 110,
                                                .position = {-450, 70}, .onClick = {ui, "EndGame"}})
                            .object;
    framework::BuildCharacterButton(*ui, kit, root, {.label = "DARTS", .size = {460, 140}, .position = {0, -600}});

    // Game over: the run's score big, the best and a new-best marker under it, then
    // two rows of buttons; the share panel comes in below when asked for.
    framework::BuildGameOverPanel(*ui, kit, root,
                                  {.size = {820, 700}, .position = {0, 120}, .top = 275,
                                   .newBest = framework::NewBestDef{.color = colors::gold, .size = {600, 60},
                                                                    .position = {0, -55}},
                                   .buttonsY = -145, .shareButton = true});

    framework::BuildSharePanel(*ui, kit, root, {.title = "SHARE YOUR FLIGHT", .frameTextColor = Rgb255(34, 28, 74), .position = {0, -520}});
    framework::BuildSettingsPanel(*ui, kit, root, {.position = {0, 250}});
}

// The dart: a trigger with a kinematic body, the chosen dart's look on "Model" (its
// tip turned to +X) and a trail behind.
PlayerControllerWavy* BuildDart(const Shapes& shapes) {
    SceneObject* dart = CreateObject("Player");
    dart->tag = "Player";
    dart->transform().SetPosition({-3, 0, 0});
    auto* player = dart->AddComponent<PlayerControllerWavy>();
    physics3d::AddBody(*dart, {.isKinematic = true, .useGravity = false});
    physics3d::AddSphere(*dart, {.radius = 0.3f, .isTrigger = true});
    SceneObject* model = CreateObject("Model", &dart->transform());
    model->transform().SetLocalEulerAngles({0, 0, -90});
    model->transform().SetLocalScale({0.65f, 1.5f, 0.65f});
    player->dartRenderer = model->AddComponent<MeshRenderer>(LookMesh(shapes, Looks()[0].shape),
                                                             MakeMaterial("Dart", Looks()[0].color));
    auto* trail = dart->AddComponent<TrailRenderer>();
    trail->time = 0.7f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0;
    trail->minVertexDistance = 0.15f;
    trail->SetSharedMaterial(MakeMaterial("Trail", Colors::White, ShaderKind::Unlit, BlendMode::Additive));
    player->trailRenderer = trail;
    return player;
}

void BuildWavytrip() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    // Space taps the screen's centre (it starts the game); held, it lifts the dart.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    SceneObject* managerObject = CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManagerWavy>();
    manager->pathObjects = PathTemplates(shapes);
    manager->scoreCircle = ScoreCircleTemplate(shapes);
    manager->gold = GoldTemplate(shapes);
    manager->scoreParticle = ScoreParticleTemplate(shapes);
    manager->playerDie = PlayerDieTemplate();
    manager->hitGold = HitGoldTemplate();
    manager->scoreCircleScaleSmaller = ScoreCircleScaleSmaller();
    manager->scoreParticleScale = ScoreParticleScale();
    manager->initialPath = 3;
    manager->totalPathOnScene = 6;
    manager->scoreCircleFrequency = 0.6f;
    manager->pathColors = {colors::coral, colors::teal, colors::amber, colors::violet, colors::lime};
    manager->firstPath = Instantiate(FirstPathTemplate(shapes), Vec3(0), IdentityRotation);

    PlayerControllerWavy* player = BuildDart(shapes);
    player->gameManager = manager;
    manager->player = &player->sceneObject();

    // Side on, the dart a quarter in from the left edge, the corridor's height filling
    // the screen.
    Camera* camera = CreateCamera({.position = {0.5f, 0, -22}, .fieldOfView = 60, .farClipPlane = 80,
                                   .clearFlags = CameraClearFlags::Skybox, .backgroundColor = colors::skyBottom,
                                   .skyTop = colors::skyTop, .skyBottom = colors::skyBottom});
    auto* follow = camera->sceneObject().AddComponent<CameraControllerWavy>();
    follow->playerController = player;
    follow->gameManager = manager;
    follow->player = &player->sceneObject();
    player->cameraController = follow;

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagerWavy>();
    ui->gameManager = manager;
    manager->uIManager = ui;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    CreateCamera({.position = {0, 1.0f, -7.5f}, .eulerAngles = {6, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::skyBottom, .skyTop = colors::skyTop, .skyBottom = colors::skyBottom});
    // The arrows swipe the row along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A glowing hoop behind the centre dart.
    Part(nullptr, "Halo", shapes.torus, "Halo", colors::teal, {0, 0.2f, 1.2f}, Vec3(1.1f), {90, 0, 0});

    kit::Kit kit(UiPalette());
    auto* scroller = framework::BuildSelectionScreen<WavyTrip>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.title = "DARTS", .coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 1.7f;
    // A swipe moves the row its length in pixels x factor / 10 units: about 300 px a dart.
    scroller->scrollSpeedFactor = 0.06f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 0.6f;
    scroller->maxScale = 1.0f;
    scroller->centerPoint = {0, 0.2f, 0};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = WavyTrip::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildWavytrip);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::wavytrip
