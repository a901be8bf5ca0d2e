// The scenes "ZombieDmenu" (title, PLAY and the way back to the launcher, over the
// street at dusk) and "ZombieDriver" (the street, the car, its chase camera, the
// controller with everything it places, and the game, pause and game-over screens).
// Every number set on a component lives here; the palette, meshes and sounds are in
// Art.cpp, the templates and the art of the car and the street in Templates.cpp.
#include "games/wreckroad/Scene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/wreckroad/Art.h"
#include "games/wreckroad/Templates.h"
#include "games/wreckroad/WRGAnimateUI.h"
#include "games/wreckroad/WRGBackKey.h"
#include "games/wreckroad/WRGGameController.h"
#include "games/wreckroad/WRGGlobalMusic.h"
#include "games/wreckroad/WRGLoadLevel.h"
#include "games/wreckroad/WRGPlayer.h"
#include "games/wreckroad/WRGSelectButton.h"
#include "games/wreckroad/WRGToggleSound.h"

namespace games::wreckroad {

using namespace engine;

namespace {

constexpr float kStreetEdge = 2;
constexpr float kStep = 20;
// The tag of each scene's sound player.
constexpr const char* kSoundTag = "Sound";

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::fog;
    RenderSettings::fogStartDistance = 18;
    RenderSettings::fogEndDistance = 70;
    RenderSettings::ambientLight = colors::ambient;
    // A low warm sun from ahead and to the left.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({40, 160, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 226, 196);
    light->intensity = 0.95f;
}

// Behind and above the car, looking down the street; the holder follows the car's z.
Camera* BuildChaseCamera() {
    SceneObject* holder = CreateObject("CameraHolder");
    Camera* camera = CreateCamera({.position = {0, 8, -7}, .eulerAngles = {40, 0, 0}, .fieldOfView = 60,
                                   .farClipPlane = 120, .backgroundColor = colors::fog});
    camera->transform().SetParent(&holder->transform(), false);
    camera->transform().SetLocalPosition({0, 8, -7});
    return camera;
}

WRGPlayer* BuildCar() {
    SceneObject* car = CreateObject("Car");
    car->tag = kPlayerTag;
    auto* player = car->AddComponent<WRGPlayer>();
    player->deathEffect = WreckTemplate();
    physics3d::AddBody(*car, {.isKinematic = true, .useGravity = false});
    physics3d::AddBox(*car, {.size = {1.0f, 1.0f, 1.9f}, .center = {0, 0.5f, 0}});
    BuildCarBody(&car->transform());
    return player;
}

// Sparks off the rail on the car's right; the controller mirrors it for the left.
SceneObject* BuildEdgeEffect(WRGPlayer* car) {
    SceneObject* effect = CreateObject("StreetEdgeEffect", &car->transform());
    effect->transform().SetLocalPosition({0, 0.4f, 0});
    SceneObject* particle = CreateObject("Particle", &effect->transform());
    particle->transform().SetLocalPosition({0.55f, 0, 0.3f});
    AddParticleBurst(*particle, {.count = 10, .lifetime = {0.2f, 0.45f}, .speed = {2, 5}, .size = {0.08f, 0.18f},
                                 .color = colors::spark, .gravity = 0.8f, .playOnAwake = false});
    return effect;
}

SceneObject* Screen(Transform* canvas, const char* name, bool dimmed) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    if (dimmed) kit::Kit().Image(o, {.name = "Dim", .color = colors::dim, .raycastTarget = true, .stretch = true});
    return o;
}

// A labelled bar under the header: a dark track and the filled image the controller sets.
Image* Bar(const kit::Kit& kit, SceneObject* parent, const char* name, const char* label, Color color, Vec2 at) {
    kit.Text(parent, {.name = std::string(name) + "Label", .text = label, .fontSize = 40, .bold = true,
                      .alignment = TextAnchor::MiddleLeft, .size = Vec2{300, 50}, .position = at + Vec2(-40, 50),
                      .anchor = {0, 1}});
    kit.Image(parent, {.name = std::string(name) + "Track", .color = Rgb255(20, 16, 28, 200), .size = {380, 40},
                       .position = at, .anchor = {0, 1}});
    return kit.Image(parent, {.name = name, .color = color, .type = ImageType::Filled,
                              .fillMethod = FillMethod::Horizontal, .size = {372, 32}, .position = at,
                              .anchor = {0, 1}});
}

// The sound switch, remembered under "SoundVolume" for both scenes.
void SoundSwitch(const kit::Kit& kit, SceneObject* parent, Vec2 position, Vec2 anchor) {
    auto button = kit.IconButton(parent, {.name = "SoundButton", .icon = Icon::SoundOn, .size = 130,
                                          .position = position, .anchor = anchor});
    auto* toggle = button.object->AddComponent<Types::WRGToggleSound>();
    kit::Handler(toggle, "ToggleSound").AddTo(button.button->onClick);
}

// Keyboard and pad focus on the screen's main button while it shows.
void Focus(SceneObject* screen, SceneObject* button) {
    screen->AddComponent<WRGSelectButton>()->selectedButton = button;
}

// The screen's panel pops in, in real time, each time the screen shows.
void PopIn(SceneObject* panel) {
    auto* animation = panel->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip(PopInClip());
    panel->AddComponent<WRGAnimateUI>()->introAnimation = PopInClip();
}

void BuildScreens(WRGGameController* game) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();

    // Playing: the score, the health and fuel bars, the pause button.
    SceneObject* hud = Screen(root, "GameCanvas", false);
    game->scoreText = kit.Text(hud, {.name = "TextScore", .text = "0", .color = Colors::White, .fontSize = 130,
                                     .bold = true, .effect = TextEffect::Outline, .effectColor = colors::carDark,
                                     .effectDistance = {4, 4}, .size = Vec2{600, 170}, .position = {0, -300},
                                     .anchor = {0.5f, 1}});
    game->healthCanvas = Bar(kit, hud, "HealthBar", "HEALTH", colors::health, {250, -110});
    game->fuelCanvas = Bar(kit, hud, "FuelBar", "FUEL", colors::fuel, {250, -200});
    kit.IconButton(hud, {.name = "PauseButton", .icon = Icon::Pause, .size = 130, .position = {-110, -120},
                         .anchor = {1, 1}, .onClick = {"Pause", game, [game] { game->Pause(true); }}});

    // Paused: resume, start again, or the game's menu.
    SceneObject* paused = Screen(root, "PauseCanvas", true);
    PopIn(&kit.Title(paused, {.name = "Title", .text = "PAUSED", .position = {0, 330}, .anchor = {0.5f, 0.5f}})
               ->sceneObject());
    auto resume = kit.Button(paused, {.name = "ResumeButton", .label = "RESUME", .size = {560, 160},
                                      .position = {0, 60}, .onClick = {game, "Unpause"}});
    Focus(paused, resume.object);
    SoundSwitch(kit, paused, {0, 220}, {0.5f, 0});
    kit.Button(paused, {.name = "PauseRestartButton", .label = "RESTART", .style = kit::ButtonStyle::Secondary,
                        .size = {560, 140}, .position = {0, -130}, .onClick = {game, "Restart"}});
    kit.Button(paused, {.name = "PauseMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                        .size = {560, 140}, .position = {0, -300}, .onClick = {game, "MainMenu"}});

    // Game over: the score and the best, again, or the game's menu.
    SceneObject* over = Screen(root, "GameOverCanvas", true);
    kit.Title(over, {.name = "Title", .text = "WRECKED!", .color = colors::car, .maxSize = 170, .position = {0, -380}});
    auto base = kit.Panel(over, {.name = "Base", .size = {900, 400}, .position = {0, 80}});
    PopIn(base.object);
    kit.Text(base.object, {.name = "TextScore", .text = "SCORE 0", .fontSize = 96, .bold = true,
                           .size = Vec2{860, 130}, .position = {0, 70}});
    kit.Text(base.object, {.name = "TextHighScore", .text = "HIGH SCORE 0", .color = ui.accent, .fontSize = 68,
                           .bold = true, .size = Vec2{860, 110}, .position = {0, -90}});
    auto again = kit.Button(over, {.name = "RestartButton", .label = "RESTART", .size = {560, 170},
                                   .position = {0, 500}, .anchor = {0.5f, 0}, .onClick = {game, "Restart"}});
    Focus(over, again.object);
    kit.Button(over, {.name = "GameOverMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                      .size = {560, 140}, .position = {0, 320}, .anchor = {0.5f, 0}, .onClick = {game, "MainMenu"}});

    game->gameCanvas = hud;
    game->pauseCanvas = paused;
    game->gameOverCanvas = over;
}

void BuildDrive() {
    BuildLighting();
    Camera* camera = BuildChaseCamera();
    SceneObject* street = BuildStreet(kStreetEdge, kStep);
    WRGPlayer* car = BuildCar();
    const Sounds sounds = Sounds::Get();

    // Every sound of the scene plays on one player, which the sound switch turns off.
    SceneObject* sound = CreateObject("SoundPlayer");
    sound->tag = kSoundTag;
    sound->AddComponent<AudioSource>();

    SceneObject* object = CreateObject("GameController");
    object->tag = kGameControllerTag;
    auto* game = object->AddComponent<WRGGameController>();
    game->soundSourceTag = kSoundTag;
    game->cameraObject = camera;
    game->playerObject = car;
    game->groundObject = street;
    game->groundRepeatDistance = kStep;
    game->streetEdge = kStreetEdge;
    game->streetEdgeDamage = 5;
    game->streetEdgeEffect = BuildEdgeEffect(car);
    game->streetEdgeSound = sounds.bounce;
    Placeables placeables = MakePlaceables();
    game->spawnObstacles = std::move(placeables.obstacles);
    game->spawnPickups = std::move(placeables.pickups);
    // Room to steer between placements at the start's speed; a pick-up every 12.
    game->spawnGap = {3, 6};
    game->spawnPickupRate = 12;
    game->readyGoEffect = ReadyGoTemplate();
    game->mainMenuLevelName = kMenuSceneName;
    game->soundGameOver = sounds.gameOver;
    BuildScreens(game);

    // Space taps the street's middle (the turn button); the arrows swipe, which turns too.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;
}

void BuildMenu() {
    BuildLighting();
    CreateCamera({.position = {3.2f, 2.6f, -4.5f}, .eulerAngles = {16, -28, 0}, .fieldOfView = 60,
                                   .farClipPlane = 120, .backgroundColor = colors::fog});
    BuildStreet(kStreetEdge, kStep);
    SceneObject* car = CreateObject("ShowCar");
    car->transform().SetLocalEulerAngles({0, 200, 0});
    BuildCarBody(&car->transform());
    // The music and the buttons' clicks on one player, which the sound switch turns
    // off; the loaders stop it when they leave the menu.
    SceneObject* music = CreateObject("MusicSource");
    music->tag = kSoundTag;
    music->AddComponent<WRGGlobalMusic>()->musicTag = kSoundTag;
    auto* player = music->AddComponent<AudioSource>();
    player->clip = Sounds::Get().music;
    player->loop = true;
    player->playOnAwake = true;

    const kit::Kit kit(UiPalette());
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    kit.Title(root, {.name = "Title", .text = "WRECK ROAD", .color = colors::fuel, .maxSize = 190,
                     .position = {0, -240}});
    kit.Text(root, {.name = "Tagline", .text = "TAP TO SWERVE. HIT ZOMBIES, NOT WALLS!", .fontSize = 52, .bold = true,
                    .effect = TextEffect::Shadow, .effectDistance = {3, -5}, .size = Vec2{980, 140},
                    .position = {0, -520}, .anchor = {0.5f, 1}});
    auto* play = CreateObject("Play", root)->AddComponent<WRGLoadLevel>();
    play->levelName = kGameSceneName;
    play->loadDelay = 0.2f;
    play->soundLoad = Sounds::Get().click;
    play->soundSourceTag = kSoundTag;
    auto* back = CreateObject("Back", root)->AddComponent<WRGLoadLevel>();
    back->levelName = kLauncherSceneName;
    back->loadDelay = 0.2f;
    back->soundLoad = Sounds::Get().click;
    back->soundSourceTag = kSoundTag;
    // The back key leaves for the launcher as MENU does.
    CreateObject("BackKey")->AddComponent<WRGBackKey>()->loader = back;
    auto playButton = kit.Button(root, {.name = "PlayButton", .label = "PLAY", .size = {600, 180},
                                        .position = {0, 480}, .anchor = {0.5f, 0}, .onClick = {play, "LoadLevel"}});
    Focus(&root->sceneObject(), playButton.object);
    SoundSwitch(kit, &root->sceneObject(), {-110, -110}, {1, 1});
    kit.Button(root, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                      .size = {600, 150}, .position = {0, 290}, .anchor = {0.5f, 0}, .onClick = {back, "LoadLevel"}});
    // Space presses PLAY.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, 570.0f / 1920}}};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add(kMenuSceneName, kMenuBuildIndex, BuildMenu);
    catalogue.Add(kGameSceneName, kGameBuildIndex, BuildDrive);
}

}  // namespace games::wreckroad
