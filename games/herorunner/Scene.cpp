// The scenes "start" and "lv": the camera and light over the road, the pool with every
// template and its count, the first stretch of road, the game manager with the hero
// templates and sounds, the in-run screen and its two panels, and the selection
// screen with its carousel. Every number set on a component lives here; the palette,
// meshes and sounds are in Art.cpp, the templates in Templates.cpp.
#include "games/herorunner/Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "games/herorunner/Art.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Helpers.h"
#include "games/herorunner/Layouts.h"
#include "games/herorunner/Level.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/Templates.h"
#include "games/herorunner/UIstart.h"
#include "games/herorunner/UImain.h"
#include "games/herorunner/comander.h"

namespace games::herorunner {

using namespace engine;

namespace {

// ---- shared ------------------------------------------------------------------------------

void BuildLight() {
    // Both scenes call this, so each sets ambient light and fog afresh. The fog takes the colour
    // both cameras use as background, which lets distant things fade into the sky.
    RenderSettings::ambientLight = Rgb255(96, 104, 124);
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors.sky;
    // Linear fog is clear up to 22 units and complete from 42; at 32 a surface is half fogged, (42
    // - 32) / (42 - 22) = 0.5. The run camera clips at 80, so the cut stays hidden as long as the
    // fog ends before that.
    RenderSettings::fogStartDistance = 22;
    RenderSettings::fogEndDistance = 42;
    SceneObject* sun = CreateObject("Light");
    sun->transform().SetLocalEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 248, 232);
    light->intensity = 0.85f;
}

// BGM::Awake finds the sound source through the object name "BGM", so the name and the source on
// this object belong together: under another name the source would not be found.
void BuildMusic() {
    SceneObject* bgm = CreateObject("BGM");
    auto* music = bgm->AddComponent<AudioSource>();
    music->clip = AudioClip::Preset("music");
    music->loop = true;
    music->volume = 0.35f;
    music->playOnAwake = true;
    bgm->AddComponent<BGM>();
}

// def is a copy, so the bold face and dark outline override whatever the caller set in those
// fields without touching the caller's own def.
Text* Label(const kit::Kit& kit, kit::Parent parent, kit::TextDef def) {
    def.bold = true;
    def.effect = TextEffect::Outline;
    def.effectColor = Color{0.05f, 0.1f, 0.2f, 0.8f};
    def.effectDistance = {3, -3};
    return kit.Text(parent, def);
}

// ---- the run -----------------------------------------------------------------------------

constexpr Vec3 kHeroStart{0, 0, -7.5f};

void BuildRoad() {
    SceneObject* pool = CreateObject("poolManager");
    auto* manager = pool->AddComponent<poolManager>();
    // Fetch matches clones by template name, so each name that mapCreator::Place and LvCreate ask
    // for must be among these templates; an unknown one yields null even with isAuto on.
    manager->PoolItem = RunPool(BlockLayouts());
    // A name whose clones are all in use gets a new clone instead of leaving a gap in the road,
    // and that clone stays in the pool for later.
    manager->isAuto = true;
    pool->AddComponent<spawnObject>();

    // The first stretch, never recycled.
    SceneObject* first = CreateObject("T1");
    // The ten columns fall on x = -4 to 5, centred on 0.5, where the camera and the sweeper also
    // stand. The first row is at z = -9.5, two units behind the hero's start, and forty rows reach
    // z = 29.5.
    first->transform().SetPosition({-4, 0, -9.5f});
    // mapCreator::FixedUpdate skips an object named "T1", so the name is what keeps this stretch
    // in place. With a single layout the random pick can only be index 0.
    first->AddComponent<mapCreator>()->mapTextA = {StartLayout()};

    SceneObject* sweeper = CreateObject("deActiveAll");
    sweeper->tag = "no";
    // Six units behind the start matches the default of deActiveAll::behind, so the sweeper does
    // not jump when it begins to follow.
    sweeper->transform().SetPosition({0.5f, 0, kHeroStart.z - 6});
    physics3d::AddBody(*sweeper, {.isKinematic = true, .useGravity = false});
    // A trigger lets things pass through and reports them to OnTriggerEnter. At 30 wide it spans x
    // = -14.5 to 15.5, beyond the ten columns on both sides.
    physics3d::AddBox(*sweeper, {.size = {30, 6, 1}, .isTrigger = true});
    sweeper->AddComponent<deActiveAll>();
}

GameManger* BuildManager() {
    // The camera and the sweeper are placed from the same constant, so changing it moves all three
    // together.
    CreateObject("creatPoint")->transform().SetPosition(kHeroStart);
    SceneObject* o = CreateObject("GameManger");
    o->AddComponent<AudioSource>();
    auto* game = o->AddComponent<GameManger>();
    // Index 0 stays an empty template so that a hero number from 1 to 10, as GameManger::HeroModel
    // returns it, is the index itself.
    game->heroTemplates.resize(11);
    for (int n = 1; n <= 10; ++n) game->heroTemplates[size_t(n)] = HeroTemplate(n);
    game->sound = GameSounds();
    return game;
}

// Only the two MENU buttons get an onClick here. The other buttons carry just their names, so
// search for a name elsewhere before changing it.
void BuildRunScreen() {
    const kit::Kit kit(UiPalette());
    const Palette ui = kit.palette();
    Canvas* canvas = kit::CreateScreenCanvas("Canvas", 10);
    Transform* root = &canvas->transform();
    auto* screen = canvas->sceneObject().AddComponent<UImain>();

    // The counters along the top.
    Label(kit, root, {.name = "StepsLabel", .text = "STEPS", .color = ui.accent, .fontSize = 44,
                      .size = {400, 60}, .position = {0, -70}, .anchor = {0.5f, 1}});
    Label(kit, root, {.name = "CountMeter", .text = "0", .fontSize = 120, .size = {600, 140}, .position = {0, -160},
                      .anchor = {0.5f, 1}});
    kit.Image(root, {.name = "CoinIcon", .sprite = kit::CircleSprite(), .color = colors.coin, .size = {64, 64},
                     .position = {-270, -95}, .anchor = {1, 1}});
    Label(kit, root, {.name = "Coin", .text = "0", .color = ui.accent, .fontSize = 80,
                      .alignment = TextAnchor::MiddleLeft, .size = {220, 100}, .position = {-40, -80},
                      .anchor = {1, 1}});
    kit.Button(root, {.name = "ButtonQ", .label = "HEROES", .style = kit::ButtonStyle::Secondary, .size = {230, 90},
                      .position = {135, -70}, .anchor = {0, 1}});
    kit.Button(root, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {230, 90},
                      .position = {135, -175}, .anchor = {0, 1}, .onClick = {screen, "menu"}});
    Label(kit, root, {.name = "countdownText", .text = "", .fontSize = 260, .size = {900, 300}, .position = {0, 200}});

    // The move buttons fill the bottom corners; the skill button sits between them.
    const Color pad{1, 1, 1, 0.3f}, arrow{0.1f, 0.2f, 0.36f, 0.8f};
    kit.Button(root, {.name = "ButtonL", .label = "<", .faceColor = pad, .labelColor = arrow, .size = {380, 260},
                      .position = {40, 40}, .anchor = {0, 0}});
    kit.Button(root, {.name = "ButtonR", .label = ">", .faceColor = pad, .labelColor = arrow, .size = {380, 260},
                      .position = {-40, 40}, .anchor = {1, 0}});
    kit.Button(root, {.name = "btSkill", .label = "SKILL", .size = {230, 130}, .position = {0, 40}, .anchor = {0.5f, 0}});

    // Panel 0: the offer to revive.
    auto offer = kit.Panel(root, {.name = "RevivePanel", .size = {900, 980}, .position = {0, 60}});
    kit.Title(offer, {.name = "ReviveTitle", .text = "CONTINUE?", .maxSize = 120, .size = {840, 160},
                      .position = {0, -110}});
    Label(kit, offer, {.name = "deadCount", .text = "", .color = ui.accent, .fontSize = 220, .size = {400, 240},
                       .position = {0, 90}});
    // The 200 is plain text and does not follow GameManger::reviveCost; change both together.
    kit.Button(offer, {.name = "btSpendCoinLive", .label = "REVIVE  200", .size = {640, 150}, .position = {0, -110}});
    kit.Button(offer, {.name = "gameoverSeeAd", .label = "WATCH AD", .style = kit::ButtonStyle::Secondary,
                       .size = {640, 130}, .position = {0, -270}});
    kit.Button(offer, {.name = "btLoadlostMenu", .label = "NO THANKS", .style = kit::ButtonStyle::Secondary,
                       .size = {640, 120}, .position = {0, -410}});

    // Panel 1: the lost game.
    auto lost = kit.Panel(root, {.name = "LostPanel", .size = {900, 980}, .position = {0, 60}});
    kit.Title(lost, {.name = "LostTitle", .text = "GAME OVER", .maxSize = 130, .size = {840, 170},
                     .position = {0, -110}});
    Label(kit, lost, {.name = "lostMeter", .text = "0", .fontSize = 150, .size = {800, 170}, .position = {0, 120}});
    Label(kit, lost, {.name = "lostBest", .text = "BEST 0", .color = ui.accent, .fontSize = 64, .size = {800, 90},
                      .position = {0, -10}});
    kit.Button(lost, {.name = "btSet", .label = "PLAY AGAIN", .size = {640, 150}, .position = {0, -140}});
    kit.Button(lost, {.name = "SeeAdGet23G", .label = "+23 COINS", .style = kit::ButtonStyle::Secondary,
                      .size = {640, 130}, .position = {0, -290}});
    kit.Button(lost, {.name = "LostMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                      .size = {640, 120}, .position = {0, -420}, .onClick = {screen, "menu"}});
    // The order gives the panels their indices, 0 for the offer and 1 for the lost game. Both have
    // the same size and place, so they would overlap if shown together.
    screen->UIGo = {offer.object, lost.object};

    // The arrows tap the move buttons; Space uses the skill.
    auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
    // Points are fractions of a 1080 by 1920 screen, with y from the bottom, and repeat the layout
    // above: ButtonL's centre is 40 + 380 / 2 = 230 across and 40 + 260 / 2 = 170 up, and
    // btSkill's is 40 + 130 / 2 = 105 up. When a button moves, its point must move too.
    keys->taps = {{.key = Key::Left, .point = {230.0f / 1080, 170.0f / 1920}},
                  {.key = Key::Right, .point = {1 - 230.0f / 1080, 170.0f / 1920}},
                  {.key = Key::Space, .point = {0.5f, 105.0f / 1920}}};
}

void BuildRun() {
    // The camera stands at z = -14, 6.5 behind the hero's start and 7.5 up, looking down 42
    // degrees. camerafollow measures its offset from here, so these numbers also set the distance
    // it keeps during the run.
    SceneObject* camera = &CreateCamera({.position = {0.5f, 7.5f, kHeroStart.z - 6.5f}, .eulerAngles = {42, 0, 0},
                                         .fieldOfView = 55, .farClipPlane = 80, .backgroundColor = colors.sky})
                               ->sceneObject();
    camera->AddComponent<camerafollow>();
    BuildLight();
    BuildMusic();
    BuildRoad();
    BuildManager();
    BuildRunScreen();
}

// ---- the selection screen ----------------------------------------------------------------

void BuildStart() {
    CreateCamera({.position = {0, 1.6f, -6.5f}, .eulerAngles = {10, 0, 0}, .fieldOfView = 50,
                  .backgroundColor = colors.sky});
    BuildLight();
    BuildMusic();
    // A strip of road under the carousel.
    Part(&CreateObject("Ground")->transform(), "Grass", BoxMesh(), Paint("floor.a120", colors.grass),
         {.position = {0, -1.1f, 3}, .scale = {30, 1, 20}});
    SceneObject* row = CreateObject("heroes");
    row->transform().SetPosition({0, 0, 0});
    // Hero n stands at x = 2(n - 1): hero 1 at 0, straight before the camera, and hero 6 at 10.
    // Sliding the row by 2 units brings a neighbour to the centre.
    for (int n = 1; n <= 6; ++n) {
        SceneObject* hero = CreateObject("hero" + std::to_string(n), &row->transform());
        hero->transform().SetLocalPosition({2.0f * float(n - 1), 0, 0});
        // Twenty degrees past a half turn, so a model facing +z looks back toward the camera at a
        // slight angle.
        hero->transform().SetLocalEulerAngles({0, 200, 0});
        // The free function, not GameManger::HeroModel, which only maps a stored number to a
        // template index.
        HeroModel(&hero->transform(), n);
    }

    const kit::Kit kit(UiPalette());
    const Palette ui = kit.palette();
    Canvas* canvas = kit::CreateScreenCanvas("Canvas", 10);
    Transform* root = &canvas->transform();
    SceneObject* menuObject = CreateObject("UIstart");
    menuObject->AddComponent<AudioSource>();
    auto* menu = menuObject->AddComponent<UIstart>();
    menu->carousel = row;
    menu->sound = MenuSounds();

    kit.Title(root, {.name = "Title", .text = "HERO RUNNER", .maxSize = 150, .position = {0, -250}});
    Label(kit, root, {.name = "BestLabel", .text = "BEST", .color = ui.accent, .fontSize = 44, .size = {300, 60},
                      .position = {-250, -440}, .anchor = {0.5f, 1}});
    Label(kit, root, {.name = "meterRun", .text = "0", .fontSize = 90, .size = {300, 110}, .position = {-250, -520},
                      .anchor = {0.5f, 1}});
    Label(kit, root, {.name = "CoinLabel", .text = "COINS", .color = ui.accent, .fontSize = 44, .size = {300, 60},
                      .position = {250, -440}, .anchor = {0.5f, 1}});
    Label(kit, root, {.name = "coinText", .text = "0", .fontSize = 90, .size = {300, 110}, .position = {250, -520},
                      .anchor = {0.5f, 1}});

    // btShowL moves the row left, bringing the next hero: it sits on the right.
    kit.Button(root, {.name = "btShowR", .label = "<", .style = kit::ButtonStyle::Secondary, .size = {170, 170},
                      .position = {140, -80}, .anchor = {0, 0.5f}});
    kit.Button(root, {.name = "btShowL", .label = ">", .style = kit::ButtonStyle::Secondary, .size = {170, 170},
                      .position = {-140, -80}, .anchor = {1, 0.5f}});

    // This panel and hasbuytext below share one spot, 520 above the bottom edge, so only one of
    // them can be readable at a time.
    auto buy = kit.Panel(root, {.name = "BuyText", .size = {620, 130}, .position = {0, 520}, .anchor = {0.5f, 0}});
    Label(kit, buy, {.name = "BuyLabel", .text = "UNLOCK FOR", .fontSize = 46, .alignment = TextAnchor::MiddleRight, .wrap = false,
                     .size = {360, 80}, .position = {-110, 0}});
    Label(kit, buy, {.name = "heroPriceText", .text = "200", .color = ui.accent, .fontSize = 64,
                     .alignment = TextAnchor::MiddleLeft, .size = {220, 80}, .position = {190, 0}});
    Label(kit, root, {.name = "hasbuytext", .text = "READY TO RUN", .color = ui.accent, .fontSize = 56,
                      .size = {620, 90}, .position = {0, 520}, .anchor = {0.5f, 0}});
    auto go = kit.Button(root, {.name = "goButton", .label = "GO", .size = {560, 180}, .position = {0, 330},
                                .anchor = {0.5f, 0}});
    kit.Image(go.object, {.name = "playIm", .sprite = kit::IconSprite(Icon::Play), .color = Colors::White,
                          .size = {80, 80}, .position = {-150, 0}});
    kit.Button(root, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {400, 120},
                      .position = {0, 150}, .anchor = {0.5f, 0}, .onClick = {menu, "menu"}});

    CreateObject("comander")->AddComponent<comander>();

    auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
    // Right taps btShowL and Left taps btShowR, since the buttons are named for the way the row
    // moves, not for their side. Space taps goButton, whose centre is 330 + 180 / 2 = 420 up; the
    // other two points repeat the arrows' offsets, 140 from the side and 80 below the middle.
    keys->taps = {{.key = Key::Space, .point = {0.5f, 420.0f / 1920}},
                  {.key = Key::Right, .point = {1 - 140.0f / 1080, 0.5f - 80.0f / 1920}},
                  {.key = Key::Left, .point = {140.0f / 1080, 0.5f - 80.0f / 1920}}};
}

}  // namespace

// Only the build functions are handed over; no scene object is made until one of them is called.
void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add(kStartSceneName, kStartBuildIndex, BuildStart);
    catalogue.Add(kRunSceneName, kRunBuildIndex, BuildRun);
}

}  // namespace games::herorunner
