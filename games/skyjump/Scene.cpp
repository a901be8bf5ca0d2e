// The scenes "SkyJump" and "CharacterSelectionsky": rows of little planes crossing a
// morning sky, the player on its start plane and the camera behind it, the framework's
// persistent objects and panels, and the sounds. Every number set on a component lives
// here; the templates and their art are in Templates.cpp.
#include "games/skyjump/Scene.h"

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
#include "games/skyjump/CameraControllersky.h"
#include "games/skyjump/FirstPlaneControllersky.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlayerControllersky.h"
#include "games/skyjump/Templates.h"
#include "games/skyjump/UIManagersky.h"

namespace games::skyjump {

using namespace engine;

namespace {

Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(250, 252, 255),
        .primary = Rgb255(40, 112, 220),
        .onPrimary = Colors::White,
        .secondary = Rgb255(250, 252, 255),
        .onSecondary = Rgb255(30, 52, 96),
        .accent = colors::gold,
        .text = Rgb255(30, 52, 96),
        .shadow = {0.08f, 0.14f, 0.3f, 0.4f},
    };
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<SkyJump>({
        .sounds =
            [](SoundManagersky& sound) {
                sound.button = {AudioClip::Preset("click")};
                sound.coin = {AudioClip::Preset("coin")};
                sound.jump = framework::Tone("hop", 380, 760, 0.12f);
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = framework::Tone("tick", 1400, 1400, 0.02f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 30;
    RenderSettings::fogEndDistance = 70;
    RenderSettings::ambientLight = colors::ambient;
    // A high sun from the front left, so the decks read bright and the sides shaded.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({55, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 248, 236);
    light->intensity = 1.0f;
}

// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManagersky* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();

    framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to hop onto the next plane",
                                                .backColor = Color(0.05f, 0.12f, 0.3f, 0.3f), .y = -445});
    framework::BuildTitle(*ui, kit, root, {.text = "RAD ODER"});
    framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .coinColor = colors::gold});
    framework::BuildCharacterButton(*ui, kit, root, {.position = {0, -670}});
    framework::BuildDailyRewardButton(*ui, kit, root, {.position = {0, -840}});
    // Game over: the run's score big, the best under it, then one row of buttons; the
    // share panel comes in below.
    framework::BuildGameOverPanel(*ui, kit, root);

    // While the rows are laid out: the sky and a word, over everything (taps included).
    auto loading = kit.Image(root, {.name = "LoadingUI", .color = colors::sky, .raycastTarget = true, .stretch = true});
    kit.Text(loading, {.name = "LoadingText", .text = "TAKING OFF...", .color = p.onSecondary, .fontSize = 72,
                       .bold = true, .size = Vec2{900, 120}});
    ui->loadingUI = &loading->sceneObject();

    framework::BuildSharePanel(*ui, kit, root, {.position = {0, -320}});
    framework::BuildSettingsPanel(*ui, kit, root, {.position = {0, 250}});
    framework::BuildRewardPanel(*ui, kit, root);
}

void BuildSkyJump() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    // Space taps the screen's centre: it starts the game, then hops.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    SceneObject* managerObject = CreateObject("GameManager");
    managerObject->tag = "GameManager";
    auto* manager = managerObject->AddComponent<GameManagersky>();
    manager->spawner = SpawnerTemplate();
    manager->gold = GoldTemplate(shapes);
    manager->planes = {PlaneTemplate(shapes, PlaneType::One), PlaneTemplate(shapes, PlaneType::One),
                       PlaneTemplate(shapes, PlaneType::Two), PlaneTemplate(shapes, PlaneType::Two),
                       PlaneTemplate(shapes, PlaneType::Three)};
    manager->goldFrequency = 0.3f;
    manager->reuseObjects = true;

    // The start plane the player drops onto.
    SceneObject* first = Instantiate(StartPlaneTemplate(shapes), Vec3(0), IdentityRotation);
    auto* firstPlane = first->AddComponent<FirstPlaneControllersky>();
    manager->firstPlane = first;

    // The player stands on the start plane's deck; its model is animated by the hop.
    SceneObject* playerObject = CreateObject("Player");
    playerObject->tag = "Player";
    playerObject->transform().SetPosition({0, kDeckTop, 0});
    physics3d::AddBody(*playerObject, {.freezeRotation = true});
    physics3d::AddBox(*playerObject, {.size = {0.6f, 0.9f, 0.6f}, .center = {0, 0.45f, 0}});
    auto* player = playerObject->AddComponent<PlayerControllersky>();
    player->playerJump = JumpClip(0.32f);
    playerObject->AddComponent<Animator>()->SetController(PlayerAnimator(player->playerJump));
    SceneObject* model = Instantiate(CharacterTemplate(shapes, Looks()[0]), &playerObject->transform());
    model->name = "Model";
    model->transform().SetLocalPosition({0, kModelHeight, 0});
    player->childPlayer = model;
    player->particle = GoldBurstTemplate();
    player->gameManager = manager;
    manager->playerController = player;
    firstPlane->playerController = player;

    // Behind and above the player, looking down the rows ahead: the player in the lower
    // third, four units of sky either side of it.
    Camera* camera = CreateCamera({.position = {0, 10, -11}, .eulerAngles = {28, 0, 0}, .farClipPlane = 90,
                                   .clearFlags = CameraClearFlags::Skybox, .backgroundColor = colors::sky,
                                   .skyTop = colors::skyTop, .skyBottom = colors::sky});
    auto* follow = camera->sceneObject().AddComponent<CameraControllersky>();
    follow->parentPlayer = playerObject;
    follow->gameManagersky = manager;
    // Clouds far below, carried with the camera.
    const Prefab cloud = CloudTemplate(shapes);
    for (Vec3 at : {Vec3(-9, -18, 18), Vec3(8, -20, 26), Vec3(-3, -24, 40), Vec3(12, -22, 10), Vec3(-14, -26, 34)})
        Instantiate(cloud, at, IdentityRotation, &camera->transform());

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagersky>();
    ui->gameManager = manager;
    manager->uiManager = ui;
    player->UIManager = ui;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    CreateCamera({.position = {0, 1.5f, -7.5f}, .eulerAngles = {8, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::sky, .skyTop = colors::skyTop, .skyBottom = colors::sky});
    // The arrows swipe the row along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A cloud for the centre character to stand on.
    Instantiate(CloudTemplate(shapes), Vec3(0, -1.05f, -0.4f), IdentityRotation);

    kit::Kit kit(UiPalette());
    auto* scroller = framework::BuildSelectionScreen<SkyJump>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 1.7f;
    // A swipe moves the row its length in pixels x factor / 10 units: about 300 px a character.
    scroller->scrollSpeedFactor = 0.06f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 1.0f;
    scroller->maxScale = 1.6f;
    scroller->originalRotation = {0, 180, 0};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = SkyJump::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildSkyJump);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::skyjump
