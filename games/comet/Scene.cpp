// The scene "Comet": the tunnel of road parts under a cold light and a coloured fog, the
// craft's chase camera, the drag input, the framework's persistent objects and panels,
// the character ring in a panel of its own, and the sounds. Every number set on a
// component lives here; the templates and their art are in Templates.cpp.
#include "games/comet/Scene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "framework/GameScreens.h"
#include "framework/Panels.h"
#include "framework/PersistentObjects.h"
#include "framework/Sounds.h"
#include "games/comet/CameraControllerShip.h"
#include "games/comet/ColorManager.h"
#include "games/comet/Framework.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"
#include "games/comet/RoadManager.h"
#include "games/comet/Templates.h"
#include "games/comet/TriggerLayers.h"
#include "games/comet/UIManagerShip.h"

namespace games::comet {

using namespace engine;

namespace {

// Feeds both RoadManager's tunnel size and the road part template, so the built walls and the
// limits that hold the craft agree. Change the size here and not in one of those places.
constexpr Vec2 kTunnel{4, 4};

Palette UiPalette() {
    return {
        .background = colors::midnight,
        .panel = Rgb255(22, 26, 58),
        .primary = Rgb255(255, 84, 204),
        .onPrimary = Colors::White,
        .secondary = Rgb255(40, 48, 96),
        .onSecondary = Rgb255(200, 240, 255),
        .accent = colors::gold,
        .text = Colors::White,
        .shadow = {0, 0, 0.05f, 0.5f},
    };
}

// The framework's persistent objects (a reloaded scene's copies give way).
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    // One craft template per look, in the order of Looks(), so a character's index in this list is
    // its look's index there.
    for (const Look& look : Looks()) characters.push_back(CraftTemplate(shapes, look));
    framework::BuildPersistentObjects<Comet>({
        .sounds =
            [](SoundManagerShip& sound) {
                // Music and effects on players of their own, under the manager's object.
                Transform* t = &sound.transform();
                sound.bgmSource = CreateObject("Music", t)->AddComponent<AudioSource>();
                sound.sfxSource = CreateObject("Effects", t)->AddComponent<AudioSource>();
                sound.background = {AudioClip::Preset("music")};
                sound.gameOver = {AudioClip::Preset("explode")};
                // Played by PlayerControllerShip when the craft takes an object tagged "Gold".
                sound.coin = {AudioClip::Preset("coin")};
                sound.button = {AudioClip::Preset("click")};
                sound.tick = framework::Tone("tick", 1600, 1600, 0.02f, Waveform::Square, 0.2f);
                sound.unlock = framework::Tone("unlock", 520, 1560, 0.35f, Waveform::Triangle, 0.35f);
                sound.rewarded = framework::Tone("rewarded", 660, 1320, 0.4f, Waveform::Triangle, 0.35f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The same colour as the chase camera's background, so at the start distant parts fade into it
    // without an edge.
    RenderSettings::fogColor = colors::midnight;
    RenderSettings::fogStartDistance = 8;
    // Everything is fully fogged from 75 units on. A reused part lands about 120 units ahead of
    // the craft (14 parts of about 10 units, less the 20 it was left behind), so its arrival is
    // hidden. A shorter road or a farther fog end could bring it into view.
    RenderSettings::fogEndDistance = 75;
    RenderSettings::ambientLight = colors::ambient;
    // A cold light from ahead and above, so the walls facing the craft read apart.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({35, 200, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(220, 230, 255);
    light->intensity = 0.9f;
}

// The world; returns its game manager.
GameManagerShip* BuildWorld(const Shapes& shapes) {
    // The road templates and the ColorManager below share this one set of materials, so a colour
    // set on a material there shows on the parts that use it.
    TunnelMaterials m = TunnelMaterials::Make();

    auto* manager = CreateObject("GameManager")->AddComponent<GameManagerShip>();
    // Inside the tunnel, whose walls lie 2 units from the axis, and over the bare stretch: the
    // first part with an obstacle or coin is at z = 55, 51 units ahead.
    manager->startPlayerPosition = {0, -0.6f, 4};

    // The camera finds this object by its name, so the name has to stay as it is.
    SceneObject* roadObject = CreateObject("RoadManager");
    // The road's pass zones and coins meet the craft only.
    roadObject->AddComponent<TriggerLayers>();
    auto* road = roadObject->AddComponent<RoadManager>();
    road->lenghtRoad = 14;
    road->tunnelWidth = kTunnel.x;
    road->tunnelHeight = kTunnel.y;
    road->partOfRoad =
        RoadPartTemplate(shapes, m, kTunnel, ObstacleTemplates(shapes, m), CoinTemplate(shapes, m));

    auto* colours = CreateObject("ColorManager")->AddComponent<ColorManager>();
    colours->listColor = {colors::violet, colors::midnight, colors::teal, colors::maroon};
    // The two UseDefault entries, edge and gate, name a defaultColor; the wall and the stripe
    // leave it unset.
    colours->ColorDataList = {
        {.material = m.wall, .colorMode = ColorMode::BaseOnFog},
        {.material = m.stripe, .colorMode = ColorMode::Random},
        {.material = m.edge, .defaultColor = colors::neon, .colorMode = ColorMode::UseDefault},
        {.material = m.gate, .defaultColor = colors::gate, .colorMode = ColorMode::UseDefault},
    };

    auto* input = CreateObject("InputManager")->AddComponent<InputManagerShip>();
    // About a sixtieth of the screen's width in one frame steers at full deflection.
    input->sensitivityX = 16;
    // Affects the model's pitch in RotatePlayer and not the path, as PlayerControllerShip steers
    // by touchX alone.
    input->sensitivityY = 16;
    // The arrows drag one held touch, as a finger steering; Space taps PLAY and Return
    // taps RESTART (viewport points of the buttons laid out below).
    auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
    // Heights are fractions of a canvas 1920 units high with its middle at 960. PLAY sits 160
    // above it, at 1120 / 1920 = 0.583; RESTART sits 180 below the centre of a panel that is 150
    // up, at 930 / 1920 = 0.484. Move a button or that panel and these points must move too.
    keys->taps = {{Key::Space, {0.5f, (960 + 160) / 1920.0f}}, {Key::Return, {0.5f, (960 + 150 - 180) / 1920.0f}}};
    keys->arrows = TouchKeys::Arrows::Drag;
    keys->dragSpeed = 0.25f;

    SceneObject* crash = CreateObject("CrashParticles");
    // PlayerControllerShip::Start looks for this tag; without it a crash shows no burst.
    crash->tag = "ParticleSystem";
    // Stays silent at load, as playOnAwake is off; Crash() moves it to the craft and plays it.
    AddParticleBurst(*crash, {.count = 40, .lifetime = {0.4f, 0.8f}, .speed = {3, 7}, .size = {0.1f, 0.3f},
                              .endSize = 0.2f, .playOnAwake = false});

    // Behind and above the craft, looking down the tunnel.
    Camera* camera = CreateCamera({.position = {0, 0.9f, -0.9f}, .eulerAngles = {10, 0, 0}, .fieldOfView = 62,
                                   .farClipPlane = 140, .backgroundColor = colors::midnight});
    // Crash() asks this component for the camera shake.
    camera->sceneObject().AddComponent<CameraControllerShip>();
    return manager;
}

// ---- the panels -------------------------------------------------------------------------

void BuildMainCanvas(UIManagerShip* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    SceneObject* canvas = &kit::CreateScreenCanvas("MainCanvas", 10)->sceneObject();
    Transform* root = &canvas->transform();
    ui->mainCanvas = canvas;

    framework::BuildHeader(*ui, kit, root, {.scoreY = -40, .coinColor = colors::gold, .coinTextWidth = 200});
    framework::BuildTitle(*ui, kit, root, {.text = "COMET", .color = colors::neon, .bestColor = p.onSecondary,
                                           .bestNumberColor = p.accent, .bestOffset = 130, .bestNumberWidth = 400});

    // A handler is a target and a method name given as text, so renaming StartGame in
    // UIManagerShip needs the same change here. The hint below is this button's child and is
    // placed from its centre: 160 - 1020 = -860, which is 100 above the bottom of the canvas.
    ui->playBtn = kit.Button(root, {.name = "PlayButton", .label = "PLAY", .size = {480, 170}, .position = {0, 160},
                                    .onClick = {ui, "StartGame"}})
                      .object;
    // PLAY covers y from 75 to 245 and this button from -85 to 45, which leaves a gap of 30
    // between them.
    framework::BuildCharacterButton(*ui, kit, root, {.label = "SHIPS", .style = kit::ButtonStyle::Secondary,
                                                     .size = {420, 130}, .position = {0, -20}});
    // The hint goes with PLAY, at the foot of the screen under the craft.
    kit.Text(ui->playBtn.Get(), {.name = "Hint", .text = "drag to steer", .color = p.onSecondary, .fontSize = 44,
                           .size = Vec2{800, 70}, .position = {0, -1020}});

    // Game over: the panel with the run's score and best, and RESTART.
    auto over = kit.Panel(root, {.name = "GameOverPanel", .size = {820, 560}, .position = {0, 150}});
    // Positions inside the panel count from its centre, with edges at 280 and -280. From the top,
    // the title takes 255 to 145, the score 135 to -15, the best -15 to -85 and RESTART -110 to
    // -250. A taller line needs the others moved.
    kit.Text(over, {.name = "GameOverText", .text = "GAME OVER", .color = colors::neon, .fontSize = 86, .bold = true,
                    .size = Vec2{760, 110}, .position = {0, 200}});
    ui->finalScore = kit.Text(over, {.name = "FinalScore", .text = "0", .fontSize = 130, .bold = true,
                                     .size = Vec2{600, 150}, .position = {0, 60}});
    ui->finalBest = kit.Text(over, {.name = "FinalBest", .text = "BEST 0", .color = p.accent, .fontSize = 52,
                                    .bold = true, .size = Vec2{600, 70}, .position = {0, -50}});
    kit.Button(over, {.name = "RestartButton", .label = "RESTART", .size = {420, 140}, .position = {0, -180},
                      .onClick = {ui, "RestartGame"}});
    // Holds the whole game-over panel and not just the button, so hiding or showing restartBtn
    // takes the score texts with it.
    ui->restartBtn = over.object;

    // MENU and SOUND at the foot of the start and game-over screens.
    SceneObject* menu = framework::Group(root, "MenuButtons", {900, 160}, {0, 220}, {0.5f, 0});
    // The buttons are 300 wide and centred 170 to either side of the middle, leaving 40 between
    // them.
    kit.Button(menu, {.name = "HomeButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {300, 130},
                      .position = {-170, 0}, .onClick = {ui, "menu"}});
    kit.Button(menu, {.name = "SettingsButton", .label = "SOUND", .style = kit::ButtonStyle::Secondary,
                      .size = {300, 130}, .position = {170, 0}, .onClick = {ui, "ShowSettingsUI"}});
    // Keeps the group, so both buttons can be switched together.
    ui->menuButtons = menu;

    framework::BuildSettingsPanel(*ui, kit, root, {.music = true, .position = {0, 150}});
}

// The character ring, shown far above the tunnel by a camera of its own, and its panel.
void BuildSelectionPanel(UIManagerShip* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    // The ring, its camera and its canvas all become children of this object, so switching it off
    // hides the three at once.
    SceneObject* panel = CreateObject("CharacterSelectionUI");
    ui->characterSelectionUI = panel;
    // 100 units above the tunnel. The ring's camera sees no farther than 40, so the tunnel never
    // shows behind the characters.
    const Vec3 centre{0, 100, 0};

    Camera* camera = CreateCamera({.name = "CharacterScrollerCamera", .tag = "", .position = centre + Vec3(0, -0.35f, -9),
                                   .eulerAngles = {0, 0, 0}, .fieldOfView = 50, .farClipPlane = 40,
                                   .backgroundColor = colors::violet});
    camera->depth = 5;
    camera->transform().SetParent(&panel->transform(), true);

    SceneObject* ring = CreateObject("CharacterScroller", &panel->transform());
    ring->transform().SetPosition(centre);
    auto* scroller = ring->AddComponent<CharacterScrollerShip>();
    scroller->characterScrollerCamera = camera;
    // The camera stands 9 in front of the ring's centre, so the nearest character is 6.6 away and
    // the farthest 11.4, well within its far plane.
    scroller->characterScrollerRadius = 2.4f;
    scroller->minScale = 0.6f;
    scroller->maxScale = 1.2f;
    scroller->rotateSpeed = 40;
    // Nose toward the viewer, tipped to show the wings.
    scroller->originalRotation = {20, 180, 0};
    scroller->swipeThresholdX = 4;

    Transform* root = &kit::CreateScreenCanvas("SelectionCanvas", 20)->transform();
    root->SetParent(&panel->transform(), false);
    kit.Title(root, {.name = "SelectionTitle", .text = "SHIPS", .color = colors::neon});
    // Anchored to the top right corner, so negative offsets lead inward from it.
    scroller->totalCoins = kit.Text(root, {.name = "TotalCoins", .text = "0", .fontSize = 64, .bold = true,
                                           .alignment = TextAnchor::MiddleRight, .size = Vec2{200, 90},
                                           .position = {-170, -110}, .anchor = {1, 1}});
    framework::CoinIcon(kit, root, "CoinIcon", colors::gold, 64, {-60, -110}, {1, 1});
    scroller->priceText = kit.Text(root, {.name = "PriceText", .text = "0", .fontSize = 76, .bold = true,
                                          .size = Vec2{500, 90}, .position = {0, 420}, .anchor = {0.5f, 0}});
    // A child of the price text, so it moves and hides along with the number.
    framework::CoinIcon(kit, scroller->priceText.Get(), "PriceCoin", colors::gold, 60, {-110, 0});
    // The caption is a text despite the field's name; the scroller keeps its object and not the
    // text component.
    scroller->priceImg = &kit.Text(root, {.name = "PriceImg", .text = "PRICE", .color = p.onSecondary,
                                          .fontSize = 44, .bold = true, .size = Vec2{400, 60},
                                          .position = {0, 500}, .anchor = {0.5f, 0}})
                              ->sceneObject();
    // SELECT, UNLOCK and LOCKED are built with the same size in the same place, so they cover one
    // another and just one should be active at a time. An empty face leaves the colour to the
    // button's style.
    auto button = [&](const char* name, const char* label, kit::Handler onClick, kit::OptionalColor face = {}) {
        return kit.Button(root, {.name = name, .label = label, .faceColor = face, .size = {520, 150},
                                 .position = {0, 250}, .anchor = {0.5f, 0}, .onClick = std::move(onClick)})
            .object;
    };
    scroller->selectButon = button("SelectButon", "SELECT", {scroller, "SelectCharacter"});
    scroller->unlockButton = button("UnlockButton", "UNLOCK", {scroller, "UnlockCharacter"});
    // Gets no handler and a colour of its own: it tells the player the state and starts nothing.
    scroller->lockButton = button("LockButton", "LOCKED", {}, colors::locked);
    // Goes to the UI manager and not to the scroller, since closing concerns the whole panel.
    kit.IconButton(root, {.name = "BackButton", .icon = Icon::Back, .size = 130, .position = {110, -110},
                          .anchor = {0, 1}, .onClick = {ui, "CloseCharacterSelectionScene"}});
    kit.Text(root, {.name = "SwipeHint", .text = "swipe to turn the ring", .color = p.onSecondary, .fontSize = 40,
                    .size = Vec2{800, 60}, .position = {0, 130}, .anchor = {0.5f, 0}});
    // Switched off last, once its contents are built and wired; the UI manager keeps it in
    // characterSelectionUI.
    panel->SetActive(false);
}

void BuildComet() {
    // The order matters. The shapes come first because the character and road templates are made
    // from them, and the character list is in place before the world that flies one of its
    // entries.
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    GameManagerShip* manager = BuildWorld(shapes);
    // Made before the canvases, whose builders store their objects in it and name it as the target
    // of their buttons.
    auto* ui = CreateObject("UIManager")->AddComponent<UIManagerShip>();
    ui->gameManager = manager;
    kit::Kit kit(UiPalette());
    BuildMainCanvas(ui, kit);
    BuildSelectionPanel(ui, kit);
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = Comet::config;
    // Hands over the function without calling it, so registering builds nothing. The name and
    // index come from Comet::config, which keeps them in one place.
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildComet);
}

}  // namespace games::comet
