// The scene "flapy": sky, three pipes with their shut animation, the bird templates,
// the bone pile, the blood effect, the sounds and the four panels. Every number set on
// a component lives here; the palette, sprites, sounds and animations are in Art.cpp.
#include "games/flappy/Scene.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/flappy/Art.h"
#include "games/flappy/Templates.h"
#include "games/flappy/AutoDestroy.h"
#include "games/flappy/BirdController.h"
#include "games/flappy/Bone.h"
#include "games/flappy/BoneManager.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/PipeController.h"
#include "games/flappy/RandomBackGround.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/SpawnBirdManager.h"
#include "games/flappy/UIManagerfly.h"

namespace games::flappy {

using namespace engine;

namespace {

// ---- world layout (units; the camera shows 9 x 16 around the origin) -----------------

constexpr float kCameraSize = 8;
// Top face of the ground: BuildGround centres a box 3 high at -6 - 1.5 = -7.5, so it spans -9 to
// -6. The hills, lower pipe halves, lower spawn limit and bone pile are placed from this value and
// move with it.
constexpr float kGroundTop = -6;
constexpr float kPipeWidth = 1.3f;
// BuildPipeHalf repeats this and kCapHeight as pixel counts (156 x 50) for the cap sprite, so a
// change here needs one there.
constexpr float kCapWidth = 1.56f;
constexpr float kCapHeight = 0.5f;
constexpr float kGapHalf = 1.3f;  // the gaps are centred on y = 0, where knock-backs aim
// Centres 2.6 apart, which leaves 1.04 units open between neighbouring caps. BuildPipes makes one
// pipe per entry.
constexpr float kPipeXs[] = {-2.3f, 0.3f, 2.9f};
// 1.1 units beyond the view's left edge at -4.5.
constexpr float kSpawnX = -5.6f;
// Left face of the zone: BuildManagers centres a box 1 wide at 5.5, so it begins at 5.0, half a
// unit outside the view.
constexpr float kEscapeX = 5.0f;  // the escape zone starts at the right edge, 4.5

// ---- the world ---------------------------------------------------------------------

void BuildBackground() {
    SceneObject* sky = CreateObject("BackGround");
    SpriteRef day = ProceduralSprites::Gradient(Rgb255(214, 240, 255), Rgb255(88, 168, 236));
    auto* renderer = sky->AddComponent<SpriteRenderer>(day);
    // Higher orders are drawn over lower ones: sky -100, clouds -90, hills -80, pipes 20 to 25,
    // ground 30 to 33.
    renderer->sortingOrder = -100;
    Vec2 spriteSize = day->WorldSize();
    // Dividing by the sprite's own size makes the sky 14 x 17 units whatever its resolution, more
    // than the 9 x 16 view. The scale comes from `day` alone and RandomBackGround changes just the
    // sprite, so the other gradients need the same world size to fit.
    sky->transform().SetLocalScale({14 / spriteSize.x, 17 / spriteSize.y, 1});
    auto* random = sky->AddComponent<RandomBackGround>();
    random->BackGround = renderer;
    // `day` is listed too, so the sprite set above can also be the one picked.
    random->BackGroundList = {
        day,
        ProceduralSprites::Gradient(Rgb255(255, 220, 168), Rgb255(132, 136, 224)),  // evening
        ProceduralSprites::Gradient(Rgb255(222, 250, 230), Rgb255(86, 196, 206)),   // mint morning
    };

    Transform* scenery = &CreateObject("Scenery")->transform();
    SpriteRef circle = ProceduralSprites::Circle(256);
    // Clouds: puffs of overlapping circles.
    struct Puff {
        Vec2 at;
        // Scales the whole cloud, offsets included: at 0.5 the outer puffs sit 0.45 from the
        // middle instead of 0.9.
        float size;
    };
    const Puff clouds[] = {{{-3.0f, 5.6f}, 1.0f}, {{2.6f, 6.6f}, 0.8f}, {{0.4f, 3.4f}, 0.6f}, {{-3.6f, 2.0f}, 0.5f},
                           {{3.4f, 1.6f}, 0.55f}};
    for (const Puff& c : clouds) {
        Transform* cloud = &CreateObject("Cloud", scenery)->transform();
        cloud->SetLocalPosition({c.at, 0});
        cloud->SetLocalScale(Vec3(c.size));
        Draw(cloud, "Puff", circle, colors.cloud, -90, {-0.9f, 0, 0}, Vec3(0.7f));
        Draw(cloud, "Puff", circle, colors.cloud, -90, {0, 0.3f, 0}, Vec3(1.0f));
        Draw(cloud, "Puff", circle, colors.cloud, -90, {0.9f, 0.05f, 0}, Vec3(0.75f));
        // A bar from y = -0.7 to 0 in the cloud's own units, in the puffs' colour, joins the
        // circles into one shape with a flat underside.
        Rect(cloud, "Base", colors.cloud, -90, {0, -0.35f}, {2.4f, 0.7f});
    }
    // Soft hills behind the ground.
    Draw(scenery, "Hill", circle, colors.hill, -80, {-3.2f, kGroundTop - 1.2f, 0}, Vec3(2.4f));
    // Hill centres lie below the ground's top, here at -8.2, and the ground is drawn over them, so
    // just their upper arcs can show.
    Draw(scenery, "Hill", circle, colors.hill, -80, {0.8f, kGroundTop - 2.2f, 0}, Vec3(3.2f));
    Draw(scenery, "Hill", circle, colors.hill, -80, {4.2f, kGroundTop - 1.4f, 0}, Vec3(2.2f));
}

void BuildGround() {
    SceneObject* ground = CreateObject("Ground");
    ground->transform().SetPosition({0, kGroundTop - 1.5f, 0});
    // Same 14 x 3 as the Dirt rectangle, so bones land where the ground is seen. The other boxes
    // of the scene are triggers; this one is not marked so, because it has to stop the bones.
    physics2d::AddBox(*ground, {.size = {14, 3}});
    Transform* t = &ground->transform();
    Rect(t, "Dirt", colors.dirt, 30, {0, 0}, {14, 3});
    // Twelve pebbles from x = -5.2 to 5.25. The sine and i % 3 vary height and size by a fixed
    // rule, not at random, so the ground looks the same on each load.
    for (int i = 0; i < 12; ++i)
        Draw(t, "Pebble", ProceduralSprites::Circle(64), colors.dirtDots, 31,
             {-5.2f + i * 0.95f, -0.4f + 0.35f * std::sin(i * 2.3f), 0}, Vec3(0.14f + 0.04f * (i % 3)));
    // Both strips end at 1.53, just over the dirt's top at 1.5. The edge reaches down to 1.03 and
    // the grass, drawn over it, to 1.19, so the edge shows as a band 0.16 high.
    Rect(t, "GrassEdge", colors.grassEdge, 32, {0, 1.28f}, {14, 0.5f});
    Rect(t, "Grass", colors.grass, 33, {0, 1.36f}, {14, 0.34f});
}

// One half of a pipe: the lip at the gap and the body beyond it; dir is +1 for the
// upper half (growing upwards) and -1 for the lower one.
void BuildPipeHalf(Transform* pipe, const char* name, float dir, float length) {
    SceneObject* half = CreateObject(name, pipe);
    // The origin is the gap's edge and the parts below are laid out from it, so moving this one
    // object carries lip, body and side strip together.
    half->transform().SetLocalPosition({0, dir * kGapHalf, 0});
    Transform* t = &half->transform();
    float bodyLength = length - kCapHeight;
    // The body starts where the lip ends. Upper half, length 8.5: body 8, middle 0.5 + 4 = 4.5, so
    // it spans 0.5 to 8.5. Lower half, length 7.6: middle -4.05, spanning -0.5 to -7.6.
    float bodyMid = dir * (kCapHeight + bodyLength / 2);
    // 0.12 wider than the body and drawn behind it, which leaves an outline of 0.06 on either
    // side.
    Rect(t, "BodyEdge", colors.pipeEdge, 20, {0, bodyMid}, {kPipeWidth + 0.12f, bodyLength});
    Rect(t, "Body", colors.pipe, 21, {0, bodyMid}, {kPipeWidth, bodyLength});
    Rect(t, "BodyShade", colors.pipeShade, 22, {kPipeWidth * 0.32f, bodyMid}, {kPipeWidth * 0.22f, bodyLength});
    Rect(t, "BodyShine", colors.pipeShine, 22, {-kPipeWidth * 0.26f, bodyMid}, {kPipeWidth * 0.14f, bodyLength});
    float capMid = dir * kCapHeight / 2;
    // 12 pixels larger than the cap both ways and one order behind it, so a 6-pixel outline shows
    // all round.
    Draw(t, "CapEdge", ProceduralSprites::RoundedRect(168, 62, 14), colors.pipeEdge, 23, {0, capMid, 0});
    Draw(t, "Cap", ProceduralSprites::RoundedRect(156, 50, 10), colors.pipe, 24, {0, capMid, 0});
    Rect(t, "CapShine", colors.pipeShine, 25, {-kCapWidth * 0.27f, capMid}, {kCapWidth * 0.12f, kCapHeight * 0.7f});
    Rect(t, "CapShade", colors.pipeShade, 25, {kCapWidth * 0.3f, capMid}, {kCapWidth * 0.18f, kCapHeight * 0.7f});
    // The face birds bump into: a thin strip along the left edge, clear of the inner box.
    SceneObject* side = CreateObject("Side", t);
    // BirdController::OnTriggerEnter2D compares this exact string; without the tag a bird would
    // fly straight through the pipe.
    side->tag = "PipeSide";
    // Around the pipe's middle the strip covers x from -0.82 to -0.62 and the inner box starts at
    // -0.45. Keep them apart, or a bird held at the face could also be caught by the shut. In y it
    // covers the half's full length, lip included.
    side->transform().SetLocalPosition({-kCapWidth / 2 + 0.06f, dir * length / 2, 0});
    physics2d::AddBox(*side, {.size = {0.2f, length}, .isTrigger = true});
}

void BuildPipes(const Sounds& sounds) {
    SceneObject* row = CreateObject("Pipes");
    // One controller is shared, while each pipe gets its own Animator. kGapHalf is the distance
    // each half must travel for the two to meet at y = 0.
    ControllerPtr shut = PipeAnimator(kGapHalf);
    for (size_t i = 0; i < std::size(kPipeXs); ++i) {
        SceneObject* pipe = CreateObject(fmt::format("Pipe{}", i + 1), &row->transform());
        pipe->transform().SetPosition({kPipeXs[i], 0, 0});
        // The inner box: the gap, from just inside the pipe's mouth to its far side.
        physics2d::AddBox(*pipe, {.size = {kPipeWidth - 0.2f, kGapHalf * 2}, .offset = {0.1f, 0},
                                  .isTrigger = true, .enabled = false});
        // Animator, box and PipeController must be on the same object: PipeController::Start finds
        // the other two with GetComponent.
        pipe->AddComponent<Animator>()->SetController(shut);
        pipe->AddComponent<PipeController>()->pipeSound = sounds.pipe;
        // Reaches from 1.3 to 9.8, past the view's top at 8. Lowered by 1.3 to close the gap it
        // still ends at 8.5, so its far end stays out of sight.
        BuildPipeHalf(&pipe->transform(), "Top", 1, kCameraSize + 0.5f);
        // 1.3 + 6 + 0.3 = 7.6 long. Raised by 1.3 to close the gap, its foot is at -7.6, still
        // hidden behind the ground, whose top is at -6.
        BuildPipeHalf(&pipe->transform(), "Bottom", -1, kGapHalf - kGroundTop + 0.3f);
    }
}

// ---- the managers ------------------------------------------------------------------

GameManagerfly* BuildManagers(const Sounds& sounds) {
    auto* manager = CreateObject("GameManager")->AddComponent<GameManagerfly>();
    manager->soundFail = sounds.fail;
    manager->soundFlying = sounds.flying;

    auto* sound = CreateObject("SoundManager")->AddComponent<SoundManagerfly>();
    sound->musics = {sounds.music};
    sound->sounds = {sounds.pipe, sounds.hit, sounds.dead, sounds.spawn, sounds.fail, sounds.flying, sounds.click};

    SceneObject* spawner = CreateObject("SpawnBirdManager");
    spawner->transform().SetPosition({kSpawnX, 0, 0});
    SceneObject* up = CreateObject("LimitedUp", &spawner->transform());
    // A world position, although the object is a child of the spawner: as a local one, kSpawnX
    // would count twice and give x = -11.2. The two markers stand at y = 4.2 and -4.6, well
    // outside the gap's 1.3, so a bird starting near either needs knock-backs to reach it.
    up->transform().SetPosition({kSpawnX, 4.2f, 0});
    SceneObject* down = CreateObject("LimitedDown", &spawner->transform());
    down->transform().SetPosition({kSpawnX, kGroundTop + 1.4f, 0});
    auto* spawn = spawner->AddComponent<SpawnBirdManager>();
    spawn->limitedUp = up;
    spawn->limitedDown = down;
    spawn->soundSpawn = sounds.spawn;
    // A calmer start than the defaults: the first birds come a second or so apart.
    spawn->minDelaySpawn = 0.9f;
    spawn->maxDelaySpawn = 1.6f;
    // The later delay ranges drop from 0.9-1.6 to 0.7-1.3 and then 0.5-1.0. When tuning, keep each
    // minimum below its maximum.
    spawn->scoreLevel2 = 30;
    spawn->minDelaySpawn2 = 0.7f;
    spawn->maxDelaySpawn2 = 1.3f;
    spawn->scoreLevel3 = 60;
    spawn->minDelaySpawn3 = 0.5f;
    spawn->maxDelaySpawn3 = 1.0f;
    // Made once, outside the loop, so the bird kinds share one blood template and one animation
    // controller.
    Prefab blood = BloodTemplate();
    ControllerPtr beat = BirdAnimator();
    for (const BirdKind& kind : Birds()) spawn->ListBirds.push_back(BirdTemplate(kind, sounds, blood, beat));

    // Bones fly from the lower left onto the ground and pile up there.
    SceneObject* bones = CreateObject("BoneManager");
    // Just inside the view's left edge, at y = -5.5. SpawnBone shifts y by up to 0.35, so bones
    // appear between -5.85 and -5.15, above the ground's top at -6; Bone then pushes them right.
    bones->transform().SetPosition({-4.1f, kGroundTop + 0.5f, 0});
    bones->AddComponent<BoneManager>()->Bone = BoneTemplate();

    // Past the right edge: a bird reaching it loses the game.
    SceneObject* escape = CreateObject("Escape");
    // The tag on which BirdController calls GameManagerfly::Fail.
    escape->tag = "Escape";
    escape->transform().SetPosition({kEscapeX + 0.5f, 0, 0});
    // 40 high against a view of 16, so a bird cannot slip past above or below it.
    physics2d::AddBox(*escape, {.size = {1, 40}, .isTrigger = true});
    return manager;
}

// ---- the panels --------------------------------------------------------------------

SceneObject* Screen(Transform* canvas, const char* name, bool dimmed) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    // As a raycast target the dim layer also takes touches meant for whatever lies under it, such
    // as the in-game buttons.
    if (dimmed) kit::Kit().Image(o, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    return o;
}

// Builds the four panels on one canvas and binds their buttons. `game` must be the live
// GameManagerfly, as the MENU buttons call it; the other buttons call the UIManagerfly made here.
// No panel is switched off in this function.
void BuildUi(const Sounds& sounds, GameManagerfly* game) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();

    // Made before the panels because their buttons need it as the target of onClick.
    auto* manager = CreateObject("UIManager")->AddComponent<UIManagerfly>();
    manager->clickSound = sounds.click;
    manager->soundOn = kit::IconSprite(Icon::SoundOn);
    manager->soundOff = kit::IconSprite(Icon::SoundOff);
    manager->BloodOn = DropSprite(false);
    manager->BloodOff = DropSprite(true);
    manager->medalBronze = {.name = "flappy.medal.bronze", .face = Rgb255(214, 138, 72), .rim = Rgb255(160, 92, 44),
                            .star = Rgb255(255, 206, 150)};
    manager->medalSilver = {.name = "flappy.medal.silver", .face = Rgb255(206, 214, 224), .rim = Rgb255(138, 148, 164),
                            .star = Colors::White};
    manager->medalGold = {.name = "flappy.medal.gold", .face = Rgb255(255, 206, 64), .rim = Rgb255(214, 150, 20),
                          .star = Rgb255(255, 248, 200)};
    manager->scoreBronze = 10;
    manager->scoreSilver = 100;
    manager->scoreGold = 500;

    // Returns the icon's Image, not the button, since that is what the manager's sound and blood
    // fields hold. `handler` is a method name in a string, so the compiler does not notice a
    // misspelling.
    auto switchButton = [&](kit::Parent parent, const char* name, const char* handler, Vec2 position, Vec2 anchor) {
        return kit.IconButton(parent, {.name = name, .icon = Icon::SoundOn, .size = 130, .position = position,
                                       .anchor = anchor, .onClick = {manager, handler}})
            .icon;
    };
    auto bloodButton = [&](kit::Parent parent, const char* name, Vec2 position, Vec2 anchor) {
        Image* icon = switchButton(parent, name, "Blood", position, anchor);
        // Replaces the sound icon that switchButton put in. The "on" drop agrees with
        // GlobalValue::isBlood, which starts true.
        icon->sprite = manager->BloodOn;
        icon->color = colors.blood;
        return icon;
    };
    auto label = [&](kit::Parent parent, kit::TextDef def) {
        def.bold = true;
        return kit.Text(parent, def);
    };

    // Menu: the title, how to play, and the play button. The pipes stay in view and
    // snap at every tap.
    SceneObject* menu = Screen(root, "Menu", false);
    kit.Title(menu, {.name = "Title", .text = "FLAPPY", .maxSize = 190, .position = {0, -170}});
    // Positions are offsets from the anchor: from {0.5, 1}, the top middle, y is negative to go
    // down; from {0.5, 0}, the bottom middle, positive to go up.
    label(menu, {.name = "Tagline", .text = "SNAP THE PIPES!", .color = ui.accent, .fontSize = 64,
                 .effect = TextEffect::Shadow, .effectDistance = {4, -6}, .size = Vec2{980, 100},
                 .position = {0, -400}, .anchor = {0.5f, 1}});
    auto card = kit.Panel(menu, {.name = "HowTo", .color = ui.panel, .size = {940, 220}, .position = {0, -500},
                                 .anchor = {0.5f, 1}});
    kit.Text(card, {.name = "HowToText", .text = "Tap anywhere: every pipe snaps shut.\nCatch birds in the gaps!",
                    .color = ui.onSecondary, .fontSize = 44, .size = Vec2{900, 190}});
    // Shares its position and anchor with TAP TO START, so the single Space tap point set in
    // BuildFlappy serves both. Move them together, along with that point.
    kit.Button(menu, {.name = "PlayButton", .label = "PLAY", .size = {560, 170}, .position = {0, 560},
                      .anchor = {0.5f, 0}, .onClick = {manager, "Play"}});
    label(menu, {.name = "Warning", .text = "Don't let a bird reach the right edge", .color = Colors::White,
                 .fontSize = 44, .effect = TextEffect::Shadow, .effectDistance = {4, -6},
                 .size = Vec2{980, 80}, .position = {0, 420}, .anchor = {0.5f, 0}});

    // In game: score, combo, pause, sound and blood, and the start button.
    SceneObject* inGame = Screen(root, "UI", false);
    Text* score = label(inGame, {.name = "Score", .text = "0", .color = Colors::White, .fontSize = 170,
                                 .effect = TextEffect::Outline, .effectDistance = {4, 4}, .size = Vec2{600, 220},
                                 .position = {0, -150}, .anchor = {0.5f, 1}});
    // Starts without text: PipeController passes its count to UIManagerfly::Combo once each shut
    // has ended.
    Text* comboText = label(inGame, {.name = "Combo", .color = ui.accent, .fontSize = 110,
                                     .effect = TextEffect::Outline, .effectDistance = {4, 4}, .size = Vec2{900, 160},
                                     .position = {0, 380}});
    comboText->sceneObject().AddComponent<Animator>()->SetController(ComboAnimator());
    kit.IconButton(inGame, {.name = "PauseButton", .icon = Icon::Pause, .size = 130, .position = {110, -110},
                            .anchor = {0, 1}, .onClick = {manager, "Pause"}});
    manager->soundButtonUI = switchButton(inGame, "SoundUI", "Sound", {-110, -110}, {1, 1});
    // 160 left of the sound button; both are 130 wide, which leaves 30 between them.
    manager->BloodButtonUI = bloodButton(inGame, "BloodUI", {-270, -110}, {1, 1});
    auto start = kit.Button(inGame, {.name = "StartBut", .label = "TAP TO START", .size = {660, 180},
                                     .position = {0, 560}, .anchor = {0.5f, 0}, .onClick = {manager, "PlayGame"}});

    // Game over: score, best and medal; restart, back to the launcher, sound, blood.
    SceneObject* over = Screen(root, "GameOver", true);
    kit.Title(over, {.name = "Title", .text = "GAME OVER", .maxSize = 150, .position = {0, -330}});
    auto board = kit.Panel(over, {.name = "Board", .color = ui.panel, .size = {900, 560}, .position = {0, 120}});
    auto boardLabel = [&](const char* name, const char* text, Vec2 at) {
        label(board, {.name = name, .text = text, .color = ui.onSecondary, .fontSize = 44, .size = Vec2{300, 60},
                      .position = at});
    };
    boardLabel("MedalLabel", "MEDAL", {-220, 200});
    manager->medal = kit.Image(board, {.name = "Medal", .sprite = NoMedalSprite(), .size = {250, 250},
                                       .position = {-220, -20}});
    boardLabel("ScoreLabel", "SCORE", {200, 200});
    manager->goScore = label(board, {.name = "GoScore", .text = "0", .color = ui.primary, .fontSize = 120,
                                     .size = Vec2{360, 140}, .position = {200, 100}});
    boardLabel("BestLabel", "BEST", {200, -20});
    manager->goBest = label(board, {.name = "GoBest", .text = "0", .color = ui.onSecondary, .fontSize = 100,
                                    .size = Vec2{360, 120}, .position = {200, -120}});
    kit.Button(over, {.name = "RestartButton", .label = "RESTART", .size = {560, 160}, .position = {0, -310},
                      .onClick = {manager, "Restart"}});
    // The launcher buttons call the game manager's handler.
    kit.Button(over, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {560, 140},
                      .position = {0, -490}, .onClick = {game, "menu"}});
    manager->soundButtonGO = switchButton(over, "SoundGO", "Sound", {-90, -680}, {0.5f, 0.5f});
    manager->BloodButtonGO = bloodButton(over, "BloodGO", {90, -680}, {0.5f, 0.5f});

    // Pause: resume, or leave for the launcher.
    SceneObject* paused = Screen(root, "GamePause", true);
    kit.Title(paused, {.name = "Title", .text = "PAUSED", .position = {0, 260}, .anchor = {0.5f, 0.5f}});
    // Bound to the same "Pause" handler as the in-game button, so that one method has to serve
    // both pausing and resuming.
    kit.Button(paused, {.name = "ResumeButton", .label = "RESUME", .size = {560, 160}, .onClick = {manager, "Pause"}});
    kit.Button(paused, {.name = "PauseMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                        .size = {560, 140}, .position = {0, -190}, .onClick = {game, "menu"}});

    // Filled in last, once the objects exist. A new panel or text the manager works with needs its
    // reference handed over here as well.
    manager->Menu = menu;
    manager->UI = inGame;
    manager->GameOver = over;
    manager->GamePause = paused;
    manager->StartBut = start.object;
    manager->uiScore = score;
    manager->combo = comboText;
}

// Builds the whole scene in code. BuildManagers has to run before BuildUi, which takes the
// GameManagerfly it returns.
void BuildFlappy() {
    const Sounds& sounds = Sounds::Get();
    // The orthographic size is half the view's height: 8 gives 16 units, and 9 across on a 9:16
    // screen. The background colour shows where a wider screen sees past the 14-unit sky.
    CreateCamera({.orthographic = true, .orthographicSize = kCameraSize, .backgroundColor = Rgb255(120, 190, 240)});
    BuildBackground();
    BuildGround();
    BuildPipes(sounds);
    GameManagerfly* game = BuildManagers(sounds);
    BuildUi(sounds, game);
    // Space taps where PLAY and TAP TO START sit, so it plays the whole game: the menu,
    // the start, then every snap of the pipes.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, 0.33f}}};
}

}  // namespace

// Hands over the function, not a finished scene: nothing is built until BuildFlappy is called.
void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildFlappy); }

}  // namespace games::flappy
