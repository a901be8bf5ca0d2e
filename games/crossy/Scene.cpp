// The scenes "Dorude" and "CharacterSelectioncrosy": the zig-zag path of tiles in two
// themes, the runner and its camera seen from above the path's right, the framework's
// persistent objects and canvases, and the sounds. Every number set on a component
// lives here; the templates and their art are in Templates.cpp.
#include "games/crossy/Scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "framework/GameScreens.h"
#include "framework/Panels.h"
#include "framework/PersistentObjects.h"
#include "framework/Sounds.h"
#include "games/crossy/CameraControllercrosy.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GameManagercrosy.h"
#include "games/crossy/PlayerControllercrosy.h"
#include "games/crossy/Templates.h"
#include "games/crossy/UIManagercrosy.h"

namespace games::crossy {

using namespace engine;

namespace {

Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(250, 252, 246),
        .primary = colors::teal,
        .onPrimary = Colors::White,
        .secondary = Rgb255(250, 252, 246),
        .onSecondary = Rgb255(34, 72, 70),
        .accent = colors::gold,
        .text = Rgb255(34, 72, 70),
        .shadow = {0.05f, 0.2f, 0.2f, 0.45f},
    };
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<Crossy>({
        .sounds =
            [](SoundManagercrosy& sound) {
                sound.background = {AudioClip::Preset("music")};
                sound.button = {AudioClip::Preset("click")};
                sound.coin = {AudioClip::Preset("coin")};
                sound.place = framework::Tone("place", 220, 160, 0.09f, Waveform::Square);
                sound.placeUp = framework::Tone("placeUp", 660, 1320, 0.18f);
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = framework::Tone("tick", 1400, 1400, 0.02f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f);
            },
        .characters = std::move(characters),
    });
}

// A sun shining the way the camera looks, so the faces it sees are lit.
void BuildLighting(Vec3 sunAngles) {
    RenderSettings::fog = false;
    RenderSettings::ambientLight = colors::ambient;
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles(sunAngles);
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 246, 232);
    light->intensity = 1.1f;
}

// The runner's legs-free trot: a small hop and sway of the model, looped.
ControllerPtr RunAnimator() {
    auto run = AnimationClip::Create("Run", 0.3f, true);
    run->Position("Model", 0, Vec3(0), Interpolation::Smooth)
        .Position("Model", 0.15f, Vec3(0, 0.18f, 0), Interpolation::Smooth)
        .Position("Model", 0.3f, Vec3(0));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Run", run);
    return c;
}

// Snowfall over the view, carried by the camera.
SceneObject* BuildSnow(Transform& camera) {
    SceneObject* snow = CreateObject("SnowParticle", &camera);
    snow->transform().SetLocalPosition({0, 14, 10});
    snow->transform().SetLocalEulerAngles({90, 0, 0});
    auto* ps = snow->AddComponent<ParticleSystem>();
    ps->main.startLifetime = {3, 4};
    ps->main.startSpeed = {4, 6};
    ps->main.startSize = {0.15f, 0.3f};
    ps->main.startColor = Colors::White;
    ps->main.prewarm = true;
    ps->emission.rateOverTime = 60;
    ps->shape.shape = ParticleShape::Box;
    ps->shape.boxSize = {30, 20, 0.1f};
    return snow;
}

// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManagercrosy* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("MainCanvas", 10)->transform();
    ui->mainCanvas = &root->sceneObject();

    // The hint sits low, clear of the path.
    framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to stop the moving tiles in line", .subFontSize = 38,
                                                .backColor = Color(0.05f, 0.22f, 0.22f, 0.35f), .backSize = {760, 200},
                                                .y = -520});
    framework::BuildTitle(*ui, kit, root, {.text = "DORUDE", .color = p.onPrimary, .bestColor = p.onPrimary,
                                           .bestNumberColor = p.onPrimary, .y = -250});
    framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .scoreEffect = TextEffect::Shadow,
                                            .scorePop = false, .coinColor = colors::gold});
    SceneObject* select = framework::BuildCharacterButton(*ui, kit, root,
                                                          {.position = {-140, -760}, .handler = "SelectCharacter"});
    kit.IconButton(select, {.name = "StoreButton", .size = 140, .position = {400, 0},
                                            .onClick = {ui, "ShowStoreUI"}});
    kit.Text(select, {.name = "StoreLabel", .text = "$", .color = p.onSecondary, .fontSize = 70,
                                      .bold = true, .size = Vec2{140, 140}, .position = {400, 0}});

    // Game over: the screen dims, the run's score big, the best under it, then the buttons.
    ui->blackPanel = &kit.Image(root, {.name = "BlackPanel", .color = Color(0, 0, 0, 0.45f), .stretch = true})
                          ->sceneObject();
    auto menu = framework::BuildGameOverPanel(*ui, kit, root, {.size = {820, 600}, .position = {0, 200}, .top = 220});
    // Shown by the game manager's premium switch; the share handler does nothing here.
    ui->leaderboardBtn = kit.Button(menu, {.name = "LeaderboardBtn", .label = "RANK", .style = kit::ButtonStyle::Secondary,
                                           .size = {230, 100}, .position = {-130, -330}})
                             .object;
    ui->shareBtn = kit.Button(menu, {.name = "ShareBtn", .label = "SHARE", .style = kit::ButtonStyle::Secondary,
                                     .size = {230, 100}, .position = {130, -330}, .onClick = {ui, "ShowShareUI"}})
                       .object;

    framework::BuildDailyRewardButton(*ui, kit, root, {.position = {0, -420}});
    // Over the whole game-over panel while the gift opens.
    framework::BuildRewardPanel(*ui, kit, root, {.giftColor = colors::teal, .size = {820, 900}, .position = {0, 160}});

    // Settings and the store are canvases of their own, shown in place of the main one.
    Transform* settings = &kit::CreateScreenCanvas("SettingsCanvas", 11)->transform();
    kit.Image(settings, {.name = "SettingsBack", .color = Color(0.05f, 0.22f, 0.22f, 0.55f), .stretch = true});
    framework::BuildSettingsPanel(*ui, kit, settings, {.music = true, .size = {820, 660}, .position = {0, 150}});
    ui->settingsCanvas = &settings->sceneObject();
    // The canvas is the panel: the UI shows and hides it as a whole.
    ui->settingsUI = {};

    Transform* store = &kit::CreateScreenCanvas("StoreCanvas", 11)->transform();
    kit.Image(store, {.name = "StoreBack", .color = Color(0.05f, 0.22f, 0.22f, 0.55f), .stretch = true});
    auto shop = kit.Panel(store, {.name = "StoreUI", .size = {820, 600}, .position = {0, 150}});
    kit.Text(shop, {.name = "StoreTitle", .text = "STORE", .color = p.onSecondary, .fontSize = 80, .bold = true,
                    .size = Vec2{600, 110}, .position = {0, 190}});
    kit.Text(shop, {.name = "StoreHint", .text = "Spend your coins on new runners", .color = p.onSecondary,
                    .fontSize = 40, .size = Vec2{720, 60}, .position = {0, 100}});
    kit.Button(shop, {.name = "StoreCharacters", .label = "CHARACTERS", .size = {520, 130}, .position = {0, -30},
                      .onClick = {ui, "SelectCharacter"}});
    kit.IconButton(shop, {.name = "CloseStore", .icon = Icon::Close, .size = 130, .position = {0, -180},
                          .onClick = {ui, "HideStoreUI"}});
    ui->storeCanvas = &store->sceneObject();
}

void BuildDorude() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting({55, -160, 0});
    // Space taps the screen's centre: it starts the game, then stops the moving tiles.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    SceneObject* managerObject = CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManagercrosy>();
    manager->normalSummerPlaneTemplate = PlaneTemplate(shapes, {"SummerPlane", colors::grass, colors::earth});
    manager->lastForwardSummerPlaneTemplate =
        PlaneTemplate(shapes, {"LastForwardSummerPlane", colors::grassCorner, colors::earth});
    manager->lastLeftSummerPlaneTemplate =
        PlaneTemplate(shapes, {"LastLeftSummerPlane", colors::grassCorner, colors::earth});
    manager->normalMovingPlaneTemplate = PlaneTemplate(shapes, {"MovingPlane", colors::wood, colors::woodDark, true});
    manager->normalWinterPlaneTemplate = PlaneTemplate(shapes, {"WinterPlane", colors::snow, colors::ice});
    manager->lastForwardWinterPlaneTemplate =
        PlaneTemplate(shapes, {"LastForwardWinterPlane", colors::snowCorner, colors::ice});
    manager->lastLeftWinterPlaneTemplate =
        PlaneTemplate(shapes, {"LastLeftWinterPlane", colors::snowCorner, colors::ice});
    manager->winterMovingPlaneTemplate =
        PlaneTemplate(shapes, {"WinterMovingPlane", colors::floe, colors::floeDark, true});
    manager->goldTemplate = GoldTemplate(shapes);
    manager->goldFrequency = 0.25f;
    // The leaderboard and share buttons have nothing behind them in this build.
    manager->enablePremiumFeatures = false;
    // The tile under the runner: its top at height -1, so coins float half a unit above.
    manager->firstPlane = Instantiate(manager->normalSummerPlaneTemplate, Vec3(0, -1.5f, 0));
    manager->firstPlane->name = "FirstPlane";

    SceneObject* playerObject = CreateObject("Player");
    playerObject->transform().SetPosition({0, -1, 0});
    auto* player = playerObject->AddComponent<PlayerControllercrosy>();
    SceneObject* body = CreateObject("PlayerChild", &playerObject->transform());
    body->tag = "Player";
    body->transform().SetLocalScale(Vec3(1.3f));
    physics3d::AddBody(*body, {.isKinematic = true, .freezeRotation = true});
    physics3d::AddCapsule(*body, {.radius = 0.35f, .height = 1.5f, .center = {0, 0.8f, 0}});
    Instantiate(CharacterTemplate(shapes, Looks()[0]), &body->transform())->name = "Model";
    body->AddComponent<Animator>()->SetController(RunAnimator());
    player->playerChild = body;
    player->gameManager = manager;
    manager->playerController = player;

    // An orthographic view from above the path's right: both run directions lead to
    // the right of the screen, so passed tiles leave on the left. The runner sits in
    // the left third, with the path ahead across the screen.
    const Vec3 pathAhead = Normalized(Vec3(-1, 0, 1));
    const Vec3 eye = Vec3(0, -1, 0) + pathAhead * 5.7f;
    const Vec3 viewAngles{45, -135, 0};
    Camera* camera = CreateCamera({.position = eye - (Euler(viewAngles) * Vec3(0, 0, 1)) * 40.0f,
                                   .eulerAngles = viewAngles, .orthographic = true, .orthographicSize = 16,
                                   .farClipPlane = 120, .clearFlags = CameraClearFlags::Skybox,
                                   .backgroundColor = colors::sky, .skyTop = colors::skyTop,
                                   .skyBottom = colors::sky});
    auto* follow = camera->sceneObject().AddComponent<CameraControllercrosy>();
    follow->gameManager = manager;
    follow->playerController = player;
    manager->snowParticle = BuildSnow(camera->transform());

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagercrosy>();
    ui->gameManager = manager;
    manager->uIManager = ui;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting({35, 25, 0});
    CreateCamera({.position = {0, 2.2f, -9}, .eulerAngles = {8, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::sky, .skyTop = colors::skyTop, .skyBottom = colors::sky});
    // The arrows swipe the row along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A grass tile for the centre character to stand on.
    AddMeshPart(nullptr, "Pedestal", shapes.box, colors::earth, {0, -0.5f, -1.6f}, {2.6f, 1, 2.6f});
    AddMeshPart(nullptr, "PedestalTop", shapes.box, colors::grass, {0, 0.02f, -1.6f}, {2.64f, 0.1f, 2.64f});

    kit::Kit kit(UiPalette());
    auto* scroller = framework::BuildSelectionScreen<Crossy>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 2.2f;
    scroller->scrollSpeedFactor = 0.08f;
    scroller->moveForwardAmount = 1.6f;
    scroller->minScale = 0.8f;
    scroller->maxScale = 1.2f;
    scroller->originalRotation = {0, 180, 0};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = Crossy::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildDorude);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::crossy
