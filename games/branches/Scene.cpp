// The scenes "Didireri" and "CharacterSelectionbranches": the trunk column, the runner
// and its camera under a low sun and a soft fog, the framework's persistent objects and
// panels, and the sounds. Every number set on a component lives here; the templates
// and their art are in Templates.cpp.
#include "games/branches/Scene.h"

#include <string>
#include <vector>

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
#include "games/branches/CameraControllerbran.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"
#include "games/branches/PlayerControllerbran.h"
#include "games/branches/Templates.h"
#include "games/branches/UIManagerbran.h"

namespace games::branches {

using namespace engine;

namespace {

Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(255, 246, 232),
        .primary = Rgb255(96, 156, 64),
        .onPrimary = Colors::White,
        .secondary = Rgb255(255, 246, 232),
        .onSecondary = Rgb255(92, 60, 36),
        .accent = colors::gold,
        .text = Rgb255(92, 60, 36),
        .shadow = {0.25f, 0.15f, 0.08f, 0.45f},
    };
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<Branches>({
        .sounds =
            [](SoundManagerbran& sound) {
                sound.button = {AudioClip::Preset("click")};
                sound.coin = {AudioClip::Preset("coin")};
                sound.rotateTrunk = framework::Tone("rotateTrunk", 520, 780, 0.08f);
                sound.hitTrunk = {AudioClip::Preset("hit")};
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = framework::Tone("tick", 1400, 1400, 0.02f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting(bool fog) {
    RenderSettings::fog = fog;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 14;
    RenderSettings::fogEndDistance = 46;
    RenderSettings::ambientLight = colors::ambient;
    // A low sun from behind the viewer's left shoulder.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({42, 30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 240, 220);
    light->intensity = 1.05f;
}


// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManagerbran* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();

    // The hint sits low, under the runner and clear of the title.
    framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to turn the trunk", .backColor = Color(0.1f, 0.12f, 0.2f, 0.28f),
                                                .backSize = {660, 200}, .y = -330});
    framework::BuildTitle(*ui, kit, root, {.text = "DIDIRERI"});
    framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .coinColor = colors::gold});
    framework::BuildCharacterButton(*ui, kit, root, {.position = {0, -560}});
    framework::BuildDailyRewardButton(*ui, kit, root, {.position = {0, -730}});
    // Game over: the run's score big, the best under it, then one row of buttons; the
    // share panel comes in below.
    framework::BuildGameOverPanel(*ui, kit, root);

    framework::BuildSharePanel(*ui, kit, root, {.position = {0, -320}});
    framework::BuildSettingsPanel(*ui, kit, root, {.position = {0, 250}});
    framework::BuildRewardPanel(*ui, kit, root);
}

void BuildDidireri() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting(true);
    // Space taps the screen's centre: it starts the game, then turns the trunk.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    // The column: the manager's transform is the trunk's axis.
    SceneObject* managerObject = CreateObject("GameManager");
    managerObject->tag = "TrunkManager";
    auto* manager = managerObject->AddComponent<GameManagerbran>();
    manager->trunkTemplate = TrunkTemplate(shapes);
    manager->branchTemplate = BranchTemplate(shapes);
    manager->coin = CoinTemplate(shapes);
    manager->coinFrequency = 0.6f;
    manager->threeBranchFrequency = 0.25f;
    manager->twoBranchFrequency = 0.45f;
    manager->oneBranchFrequency = 0.7f;
    manager->firstTrunk =
        Instantiate(manager->trunkTemplate, Vec3(-2, 0, 0), IdentityRotation, &managerObject->transform());

    // The runner on top of the trunk, carried by its parent.
    SceneObject* parentObject = CreateObject("ParentPlayer");
    parentObject->transform().SetPosition({0, 0.5f, 0});
    auto* parent = parentObject->AddComponent<ParentPlayerControllerbran>();
    SceneObject* playerObject = CreateObject("Player", &parentObject->transform());
    playerObject->tag = "Player";
    auto* player = playerObject->AddComponent<PlayerControllerbran>();
    physics3d::AddBody(*playerObject, {.isKinematic = true, .useGravity = false});
    physics3d::AddSphere(*playerObject, {.radius = 0.25f, .center = {0, 0.4f, 0}, .isTrigger = true});
    player->model = Instantiate(CharacterTemplate(shapes, Looks()[0]), &playerObject->transform());
    player->coinParticle = CoinBurstTemplate();
    player->parentPlayerController = parent;
    player->gameManager = manager;
    parent->gameManager = manager;
    parent->playerController = player;
    manager->playerController = player;
    manager->parentPlayer = parentObject;

    // Behind and above the runner's left, looking down the trunk: the runner sits in the
    // lower left third and the column runs up to the hazy horizon, while a runner that
    // falls behind still drifts off the left edge.
    Camera* camera = CreateCamera({.position = {-5.5f, 3.2f, -3.0f}, .eulerAngles = {18, 68, 0}, .farClipPlane = 80,
                                   .clearFlags = CameraClearFlags::Skybox, .backgroundColor = colors::sky,
                                   .skyTop = colors::skyTop, .skyBottom = colors::sky});
    auto* follow = camera->sceneObject().AddComponent<CameraControllerbran>();
    follow->gameManager = manager;
    follow->parentPlayerController = parent;
    follow->playerController = player;
    follow->colors = {colors::sky, colors::skyAlt1, colors::skyAlt2};
    follow->skyTops = {colors::skyTop, colors::skyAlt1Top, colors::skyAlt2Top};

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagerbran>();
    ui->gameManager = manager;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting(false);
    CreateCamera({.position = {0, 1.5f, -7.5f}, .eulerAngles = {8, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::skyAlt1, .skyTop = colors::skyAlt1Top, .skyBottom = colors::skyAlt1});
    // The arrows swipe the row along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A tree stump for the centre character to stand on.
    AddMeshPart(nullptr, "Stump", shapes.cylinder, colors::bark, {0, -0.2f, -1.2f}, {2.0f, 0.3f, 2.0f});
    AddMeshPart(nullptr, "StumpTop", shapes.cylinder, Rgb255(226, 178, 120), {0, 0.1f, -1.2f}, {1.92f, 0.02f, 1.92f});
    AddMeshPart(nullptr, "StumpRing", shapes.cylinder, Rgb255(196, 146, 92), {0, 0.115f, -1.2f}, {1.1f, 0.02f, 1.1f});

    kit::Kit kit(UiPalette());
    auto* scroller = framework::BuildSelectionScreen<Branches>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 1.7f;
    // A swipe moves the row its length in pixels x factor / 10 units: about 300 px a character.
    scroller->scrollSpeedFactor = 0.06f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 1.2f;
    scroller->maxScale = 2.0f;
    scroller->originalRotation = {0, 180, 0};
    auto* badges = scroller->sceneObject().AddComponent<LockBadgesbran>();
    badges->scroller = scroller;
    badges->badge = PadlockTemplate(shapes);
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = Branches::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildDidireri);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::branches
