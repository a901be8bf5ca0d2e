// The scenes "FlapUp" and "CharacterSeletionFlap": the ground, the bird and its camera
// under a violet dusk, the gate stack the manager builds, the framework's persistent
// objects and panels, and the sounds. Every number set on a component lives here; the
// templates and their art are in Templates.cpp.
#include "games/flapup/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "framework/GameScreens.h"
#include "framework/Panels.h"
#include "framework/PersistentObjects.h"
#include "framework/Sounds.h"
#include "games/flapup/CameraController.h"
#include "games/flapup/Framework.h"
#include "games/flapup/GameManagerup.h"
#include "games/flapup/PlayerController.h"
#include "games/flapup/Templates.h"
#include "games/flapup/UIManager.h"

namespace games::flapup {

using namespace engine;

namespace {

Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(250, 240, 252),
        .primary = Rgb255(150, 80, 210),
        .onPrimary = Colors::White,
        .secondary = Rgb255(250, 240, 252),
        .onSecondary = Rgb255(70, 44, 110),
        .accent = colors::gold,
        .text = Rgb255(70, 44, 110),
        .shadow = {0.18f, 0.08f, 0.3f, 0.45f},
    };
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<FlapUp>({
        .sounds =
            [](SoundManagerup& sound) {
                sound.background = {AudioClip::Preset("music")};
                sound.button = {AudioClip::Preset("click")};
                sound.coin = {AudioClip::Preset("coin")};
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = framework::Tone("tick", 1400, 1400, 0.02f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f);
                sound.flap = framework::Tone("flap", 380, 720, 0.09f);
                sound.item = framework::Tone("item", 990, 1480, 0.12f, Waveform::Square);
                sound.hit = {AudioClip::Preset("hit")};
                sound.unlock = framework::Tone("unlock", 520, 1560, 0.35f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 30;
    RenderSettings::fogEndDistance = 90;
    RenderSettings::ambientLight = colors::ambient;
    // A warm low sun from the upper left, in front of the bird.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({35, 25, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 236, 224);
    light->intensity = 1.05f;
}

// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManager* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();

    // The hint sits low, under the bird.
    framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to flap through the gates",
                                                .backColor = Color(0.16f, 0.08f, 0.3f, 0.3f), .backSize = {660, 180},
                                                .y = -510});
    // Between the lowest gate and the resting bird.
    framework::BuildTitle(*ui, kit, root, {.text = "DOZI VI", .color = p.onPrimary, .bestColor = p.onPrimary, .y = -560});
    framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .coinColor = colors::gold});
    framework::BuildCharacterButton(*ui, kit, root, {.label = "BIRDS", .position = {0, -720}});
    framework::BuildDailyRewardButton(*ui, kit, root, {.position = {0, -860}});
    // Game over: the run's score big, the best under it, then one row of buttons; the
    // share panel comes with it, below.
    framework::BuildGameOverPanel(
        *ui, kit, root,
        {.newBest = framework::NewBestDef{.color = colors::fireBar, .fontSize = 44, .size = {300, 60},
                                          .position = {250, 80}}});

    framework::BuildSharePanel(*ui, kit, root, {.position = {0, -320}});
    framework::BuildSettingsPanel(*ui, kit, root, {.music = true, .position = {0, 250}});
    framework::BuildRewardPanel(*ui, kit, root, {.giftColor = colors::fireBar});
}

void BuildFlapUp() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    // Space taps the screen's centre: it starts the game, then flaps.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    // The floor: a wide grassy ledge whose top is at y = 1.
    SceneObject* ground = CreateObject("TheGround");
    ground->tag = "TheGround";
    physics3d::AddBox(*ground, {.size = {40, 2, 10}});
    AddMeshPart(&ground->transform(), "Earth", shapes.box, colors::ground, Vec3(0), {40, 2, 10});
    AddMeshPart(&ground->transform(), "Grass", shapes.box, colors::groundTop, {0, 0.95f, 0}, {40.2f, 0.2f, 10.2f});

    SceneObject* managerObject = CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManagerup>();
    manager->theGround = ground;
    manager->goldTemplate = GoldTemplate(shapes);
    manager->normalObstacle = GateTemplate(shapes, GateKind::Normal);
    manager->fireObstacle = GateTemplate(shapes, GateKind::Fire);
    manager->iceObstacle = GateTemplate(shapes, GateKind::Ice);
    manager->electricObstacle = GateTemplate(shapes, GateKind::Electric);
    manager->fireParticle = FireBurstTemplate();
    manager->electricParticle = SparksTemplate();
    manager->iceParticle = IceBlockTemplate(shapes);
    manager->goldFrequecy = 0.4f;

    // The bird, resting on the ground: a body that only moves up and down, and its
    // visible parts.
    SceneObject* body = CreateObject("Player");
    body->tag = "Player";
    body->transform().SetPosition({0, 1.6f, 0});
    physics3d::AddBody(*body, {.constraints = RigidbodyConstraints::FreezePositionX |
                                              RigidbodyConstraints::FreezePositionZ,
                               .freezeRotation = true});
    physics3d::AddSphere(*body, {.radius = 0.55f});
    auto* bird = body->AddComponent<PlayerController>();
    SceneObject* visible = CreateObject("Bird", &body->transform());
    BirdParts(&visible->transform(), shapes, Looks()[0]);
    visible->AddComponent<Animator>()->SetController(BirdAnimator());
    bird->player = visible;
    bird->gameManager = manager;
    bird->gray = colors::burnt;
    bird->goldParticleTemplate = GoldBurstTemplate();
    bird->hitGroundParticleTemplate = GroundDustTemplate();
    manager->parentPlayer = body;

    // Straight on from in front, the bird in the lower third and the next gates above it.
    Camera* camera = CreateCamera({.position = {0, 5.6f, -17}, .farClipPlane = 120,
                                   .clearFlags = CameraClearFlags::Skybox, .backgroundColor = colors::sky,
                                   .skyTop = colors::skyTop, .skyBottom = colors::sky});
    auto* follow = camera->sceneObject().AddComponent<CameraController>();
    follow->playerController = bird;
    bird->cameraController = follow;

    auto* ui = CreateObject("UIManager")->AddComponent<UIManager>();
    ui->gameManager = manager;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    RenderSettings::fog = false;
    CreateCamera({.position = {0, 1.2f, -10.5f}, .eulerAngles = {5, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::sky, .skyTop = colors::skyTop, .skyBottom = colors::sky});
    // The arrows swipe the row along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A perch for the centre bird.
    AddMeshPart(nullptr, "Perch", shapes.cylinder, Rgb255(120, 80, 60), {0, -0.75f, -1.2f}, {0.25f, 2.4f, 0.25f}, {0, 0, 90});
    AddMeshPart(nullptr, "Leaf", shapes.sphere, colors::groundTop, {1.9f, -0.6f, -1.2f}, {0.5f, 0.2f, 0.3f}, {0, 0, 20});

    // Light labels straight on the dusk sky.
    Palette palette = UiPalette();
    palette.text = Colors::White;
    kit::Kit kit(palette);
    auto* scroller = framework::BuildSelectionScreen<FlapUp>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.title = "BIRDS", .coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 2.6f;
    // A swipe moves the row its length in pixels x factor / 10 units: about 400 px a bird.
    scroller->scrollSpeedFactor = 0.065f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 0.7f;
    scroller->maxScale = 1.1f;
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = FlapUp::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildFlapUp);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::flapup
