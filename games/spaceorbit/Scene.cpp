// The scene "SpaceOrbit": a starfield, the orbit ring, the launcher at its centre, the
// ship on the orbit, the 3D text displays and the game-over panel with its restart and
// share buttons, and the game's own ad manager. Every number set on a component lives
// here; the palette, meshes and sounds are in Art.cpp, the templates in Templates.cpp.
#include "games/spaceorbit/Scene.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "games/spaceorbit/AdManager.h"
#include "games/spaceorbit/Art.h"
#include "games/spaceorbit/Effects.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/LauncherController.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"
#include "games/spaceorbit/SharingSystem.h"
#include "games/spaceorbit/Templates.h"
#include "games/spaceorbit/UserInputManager.h"

namespace games::spaceorbit {

using namespace engine;

namespace {

// ---- layout (units; the camera shows 12.4 high around the origin) --------------------

constexpr float kCameraSize = 6.2f;
// The 3D texts and buttons stand in front of the orbit (the camera looks along +Z).
constexpr float kTextZ = -1;
constexpr float kPanelZ = -2;
constexpr Vec3 kRestartAt{0, -3.3f, kPanelZ - 0.5f};

void BuildSky() {
    RenderSettings::ambientLight = Rgb255(90, 96, 140);
    SceneObject* sun = CreateObject("Light");
    sun->transform().SetLocalEulerAngles({40, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 246, 236);
    light->intensity = 1.1f;

    Transform* sky = &CreateObject("Sky")->transform();
    // Nebula glows far behind.
    MaterialRef nebula = Paint("nebula", {colors.nebula.r, colors.nebula.g, colors.nebula.b, 0.5f}, ShaderKind::Unlit,
                               BlendMode::Alpha);
    MaterialRef nebula2 = Paint("nebula2", {colors.nebula2.r, colors.nebula2.g, colors.nebula2.b, 0.5f},
                                ShaderKind::Unlit, BlendMode::Alpha);
    Part(sky, "Nebula", SphereMesh(), nebula, {.position = {-2.2f, 3.8f, 30}, .scale = {7, 5, 1}});
    Part(sky, "Nebula", SphereMesh(), nebula2, {.position = {2.6f, -3.6f, 30}, .scale = {6, 6, 1}});
    // Stars on a fixed scatter, so every level shows the same sky.
    MaterialRef star = Paint("star", colors.star, ShaderKind::Unlit);
    for (int i = 0; i < 70; ++i) {
        float x = std::fmod(i * 2.3719f, 7.6f) - 3.8f;
        float y = std::fmod(i * 5.1137f, 13.2f) - 6.6f;
        float size = 0.03f + 0.025f * float(i % 3);
        Part(sky, "Star", QuadMesh(), star, {.position = {x, y, 20}, .scale = {size, size, 1}, .eulerAngles = {0, 0, 45}});
    }
    // The orbit: a thin ring in the screen's plane.
    Part(sky, "Orbit", OrbitRingMesh(PlayerControllerOrbit::orbitRadius), Paint("orbit", colors.orbit, ShaderKind::Unlit),
         {.position = {0, 0, 0.3f}, .eulerAngles = {90, 0, 0}});
}

void BuildLauncher(const Sounds& sounds) {
    SceneObject* root = CreateObject("Launcher");
    auto* launcher = root->AddComponent<LauncherController>();
    launcher->missile = MissileTemplate(ExplosionTemplate(sounds));
    launcher->shootSfx = sounds.shoot;
    Transform* t = &root->transform();
    Part(t, "Dome", SphereMesh(), Paint("launcher", colors.launcher), {.scale = Vec3(0.9f)});
    Part(t, "Barrel", BoxMesh(), Paint("launcher.barrel", colors.fin), {.position = {0, 0.5f, 0}, .scale = {0.2f, 0.5f, 0.2f}});
    Part(t, "Light", SphereMesh(), Paint("launcher.light", colors.launcherLight, ShaderKind::Unlit),
         {.position = {0, 0, -0.42f}, .scale = Vec3(0.22f)});
}

void BuildShip(const Sounds& sounds) {
    SceneObject* root = CreateObject("Player");
    root->tag = "Player";
    // At the top of the orbit, facing along its first leg (the controller's rotation at
    // the start).
    root->transform().SetPosition({0, PlayerControllerOrbit::orbitRadius, 0});
    root->transform().SetEulerAngles({0, 180, 0});
    physics3d::AddBody(*root, {.isKinematic = true, .useGravity = false});
    physics3d::AddSphere(*root, {.radius = 0.26f, .isTrigger = true});
    auto* ship = root->AddComponent<PlayerControllerOrbit>();
    ship->availablePlayerImage = ShipSkins();
    ship->eatCoin = sounds.eatCoin;
    // The nose points along local -X.
    Transform* t = &root->transform();
    ship->hull = Part(t, "Hull", CapsuleMesh(), ship->availablePlayerImage[0],
                      {.scale = {0.24f, 0.3f, 0.24f}, .eulerAngles = {0, 0, 90}});
    Part(t, "Nose", ConeMesh(), Paint("ship.nose", colors.missile),
         {.position = {-0.36f, 0, 0}, .scale = {0.2f, 0.18f, 0.2f}, .eulerAngles = {0, 0, 90}});
    MaterialRef fin = Paint("ship.fin", colors.fin);
    Part(t, "FinUp", BoxMesh(), fin, {.position = {0.2f, 0.14f, 0}, .scale = {0.16f, 0.14f, 0.04f}, .eulerAngles = {0, 0, -30}});
    Part(t, "FinDown", BoxMesh(), fin, {.position = {0.2f, -0.14f, 0}, .scale = {0.16f, 0.14f, 0.04f}, .eulerAngles = {0, 0, 30}});
    Part(t, "Cockpit", SphereMesh(), Paint("ship.cockpit", colors.cockpit, ShaderKind::Unlit),
         {.position = {-0.1f, 0.06f, 0}, .scale = {0.16f, 0.12f, 0.26f}});
    Part(t, "Flame", ConeMesh(), Paint("ship.flame", colors.flame, ShaderKind::Unlit),
         {.position = {0.38f, 0, 0}, .scale = {0.14f, 0.2f, 0.14f}, .eulerAngles = {0, 0, -90}});
}

// A 3D button: a slab with a label and a collider the pointer's ray hits.
SceneObject* Button3D(Transform* parent, const char* name, const char* label, Vec3 at, Color face) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    Vec3 size{3.2f, 0.95f, 0.2f};
    o->AddComponent<MeshRenderer>(BoxMesh(), Paint(name, face, ShaderKind::Unlit));
    o->transform().SetLocalScale(size);
    physics3d::AddBox(*o, {.isTrigger = true});
    // The label is a sibling-sized child: undo the slab's scale.
    TextMesh* text = Label3D(&o->transform(), "Label", {.text = label, .position = {0, 0, -0.6f}, .size = 0.5f});
    text->transform().SetLocalScale({1 / size.x, 1 / size.y, 1 / size.z});
    return o;
}

void BuildDisplays(GameController& game, const Sounds& sounds) {
    Transform* hud = &CreateObject("Hud")->transform();
    game.uiLevelNumber = Label3D(hud, "LevelNumber", {.text = "LEVEL 1", .position = {0, 5.0f, kTextZ}, .size = 0.5f,
                                                      .color = colors.accent});
    game.uiScore = Label3D(hud, "Score", {.text = "0", .position = {0, 4.0f, kTextZ}, .size = 0.95f, .color = colors.gold});
    TextMesh* logo = Label3D(hud, "Logo", {.text = "REZIR ODAVU", .position = {0, -4.7f, kTextZ}, .size = 0.72f,
                                           .color = colors.accent});
    game.uiLogo = &logo->sceneObject();
    TextMesh* tap = Label3D(hud, "TapToStart", {.text = "TAP TO START", .position = {0, -5.5f, kTextZ}, .size = 0.42f});
    tap->sceneObject().AddComponent<ScaleAnimator>()->intensity = 1.12f;
    game.uiTapToStart = &tap->sceneObject();

    // The game-over panel: a dark backdrop with the scores and the share button.
    SceneObject* plane = CreateObject("FinishPlane");
    plane->transform().SetPosition({0, 0.3f, kPanelZ});
    Transform* p = &plane->transform();
    MeshRenderer* backdrop = Part(p, "Backdrop", QuadMesh(), Paint("panel", colors.panel, ShaderKind::Unlit, BlendMode::Alpha),
                                  {.position = {0, 0, 0.2f}, .scale = {6.4f, 5.6f, 1}});
    TextMesh* title = Label3D(p, "GameOverLabel", {.text = "GAME OVER", .position = {0, 2.0f, 0}, .size = 0.8f});
    Label3D(p, "YourScoreLabel", {.text = "SCORE", .position = {-1.4f, 1.0f, 0}, .size = 0.36f, .color = colors.accent});
    game.uiYourScore = Label3D(p, "YourScore", {.text = "0", .position = {-1.4f, 0.25f, 0}, .size = 0.9f});
    Label3D(p, "BestScoreLabel", {.text = "BEST", .position = {1.4f, 1.0f, 0}, .size = 0.36f, .color = colors.accent});
    game.uiBestScore = Label3D(p, "BestScore", {.text = "0", .position = {1.4f, 0.25f, 0}, .size = 0.9f,
                                               .color = colors.gold});
    TextMesh* newBest = Label3D(p, "NewBestScore", {.text = "NEW BEST!", .position = {0, -0.6f, 0}, .size = 0.5f,
                                                   .color = colors.gold});
    newBest->sceneObject().SetActive(false);
    game.uiNewBestScore = &newBest->sceneObject();
    SceneObject* share = Button3D(p, kShareButtonName, "SHARE", {0, -1.6f, -0.3f}, colors.shareButton);
    auto* sharing = share->AddComponent<SharingSystem>();
    sharing->cameraSfx = sounds.camera;
    sharing->uiGameFinishPlane = &backdrop->sceneObject();
    sharing->uiGameFinishLabel = &title->sceneObject();
    game.uiFinishPlane = plane;

    SceneObject* restart = Button3D(nullptr, kRestartButtonName, "RESTART", kRestartAt, colors.button);
    game.uiRestartBtn = restart;
}

void BuildMenuButton(GameController& game) {
    const kit::Kit kit(UiPalette());
    Transform* canvas = &kit::CreateScreenCanvas("Canvas", 10)->transform();
    kit.Button(canvas, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {200, 90},
                        .position = {125, -65}, .anchor = {0, 1}, .onClick = {&game, "Menu"}});
}

void BuildSpaceOrbit() {
    const Sounds& sounds = Sounds::Get();
    CreateCamera({.position = {0, 0, -10}, .orthographic = true, .orthographicSize = kCameraSize,
                  .backgroundColor = colors.space});
    BuildSky();
    BuildLauncher(sounds);
    BuildShip(sounds);

    SceneObject* controller = CreateObject("GameController");
    auto* game = controller->AddComponent<GameController>();
    game->coin = CoinTemplate();
    BuildDisplays(*game, sounds);
    BuildMenuButton(*game);

    controller->AddComponent<UserInputManager>()->tapSfx = sounds.tap;
    SceneObject* ads = CreateObject("AdManager");
    ads->AddComponent<AdManager>();
    game->adManager = ads;

    // Space taps where RESTART stands: a tap while flying, the restart after a loss.
    float restartY = 0.5f + kRestartAt.y / (2 * kCameraSize);
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, restartY}}};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildSpaceOrbit); }

}  // namespace games::spaceorbit
