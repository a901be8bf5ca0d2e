// The scenes "TempleEscape" and "CharacterSelectiontemple": a sandstone path hanging in
// a dusk sky over fading rocks, the runner, the fireball behind it and the camera
// above, the framework's persistent objects and panels, and the sounds. Every number
// set on a component lives here; the templates and their art are in Templates.cpp.
#include "games/temple/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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
#include "games/temple/CameraControllerrun.h"
#include "games/temple/FireBallControllerrun.h"
#include "games/temple/Framework.h"
#include "games/temple/GameManagerrun.h"
#include "games/temple/ObjectReseterrun.h"
#include "games/temple/PlayerControllerrun.h"
#include "games/temple/Templates.h"
#include "games/temple/UIManagerrun.h"

namespace games::temple {

using namespace engine;

namespace {

// Both scenes hand this palette to their kit. The onPrimary and onSecondary colours are for text
// on the matching fill: white on orange, brown on cream.
Palette UiPalette() {
    return {
        .background = colors::sky,
        .panel = Rgb255(255, 244, 226),
        .primary = Rgb255(214, 110, 40),
        .onPrimary = Colors::White,
        .secondary = Rgb255(255, 244, 226),
        .onSecondary = Rgb255(96, 58, 34),
        .accent = colors::gold,
        .text = Rgb255(96, 58, 34),
        .shadow = {0.2f, 0.1f, 0.05f, 0.45f},
    };
}

// Both scene builders call this before anything else is placed. The characters are handed over in
// the order of Looks(), whose first entry is also the look the runner is built with.
void BuildFrameworkObjects(const Shapes& shapes) {
    std::vector<Prefab> characters;
    for (const Look& look : Looks()) characters.push_back(CharacterTemplate(shapes, look));
    framework::BuildPersistentObjects<Temple>({
        .sounds =
            [](SoundManagerrun& sound) {
                sound.button = {AudioClip::Preset("click")};
                sound.jump = framework::Tone("temple.jump", 330, 620, 0.12f, Waveform::Square);
                sound.doubleJump = framework::Tone("temple.doubleJump", 520, 1040, 0.2f);
                sound.coin = {AudioClip::Preset("coin")};
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = framework::Tone("temple.tick", 1400, 1400, 0.02f);
                sound.rewarded = framework::Tone("temple.rewarded", 660, 1320, 0.4f);
                sound.unlock = framework::Tone("temple.unlock", 440, 880, 0.3f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    // Linear fog leaves things clear up to 26 units, half covers them at 43 and hides them fully
    // at 60. Its colour is also the camera's background, and the game camera clips at 90, so
    // distant pieces have faded into the sky before they are cut off.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 26;
    RenderSettings::fogEndDistance = 60;
    RenderSettings::ambientLight = colors::ambient;
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({48, 20, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 236, 210);
    light->intensity = 1.05f;
}

// The runner's moves, on its body parts.
ControllerPtr RunnerAnimator() {
    // Each foot swings with the opposite hand: at 0 the left foot is at 40 degrees and the right
    // hand at 50, with the other pair at -40 and -50. The signs swap at 0.2 seconds and return at
    // 0.4, so the loop has no jump. The paths rely on BuildRunner naming the look "Model" and on
    // the part names within it.
    auto run = AnimationClip::Create("Run", 0.4f, true);
    for (auto [foot, hand, sign] : {std::tuple{"Model/LeftFoot", "Model/RightHand", 1.0f},
                                    std::tuple{"Model/RightFoot", "Model/LeftHand", -1.0f}}) {
        run->Rotation(foot, 0, {40 * sign, 0, 0}).Rotation(foot, 0.2f, {-40 * sign, 0, 0}).Rotation(foot, 0.4f, {40 * sign, 0, 0});
        run->Rotation(hand, 0, {50 * sign, 0, 0}).Rotation(hand, 0.2f, {-50 * sign, 0, 0}).Rotation(hand, 0.4f, {50 * sign, 0, 0});
    }
    // A single key holds the body upright while running, so the clip itself clears a tilt left by
    // another one, such as the -90 degrees at the end of "Die". "Jump" does the same.
    run->Rotation("Model", 0, Vec3(0));
    auto jump = AnimationClip::Create("Jump", 0.3f);
    for (const char* foot : {"Model/LeftFoot", "Model/RightFoot"}) jump->Rotation(foot, 0, Vec3(0)).Rotation(foot, 0.3f, {-60, 0, 0});
    for (const char* hand : {"Model/LeftHand", "Model/RightHand"}) jump->Rotation(hand, 0, Vec3(0)).Rotation(hand, 0.3f, {-150, 0, 0});
    jump->Rotation("Model", 0, Vec3(0));
    auto santo = AnimationClip::Create("Santo", 0.55f);
    // 0 and -360 degrees are the same orientation, so the somersault is keyed as an angle: the
    // value has to pass through -180 on the way, which gives one full turn and ends upright.
    santo->Key("Model", AnimProperty::EulerX, 0, 0).Key("Model", AnimProperty::EulerX, 0.55f, -360);
    auto die = AnimationClip::Create("Die", 0.4f);
    die->Rotation("Model", 0, Vec3(0)).Rotation("Model", 0.4f, {-90, 0, 0});
    auto idle = AnimationClip::Create("Idle", 1.2f, true);
    // These positions replace the model's local position rather than add to it. The low point of
    // -0.5 is the offset BuildRunner gives the model, so the two must change together or the
    // runner shifts when the clip starts.
    idle->Position("Model", 0, {0, -0.5f, 0}).Position("Model", 0.6f, {0, -0.47f, 0}).Position("Model", 1.2f, {0, -0.5f, 0});
    auto c = std::make_shared<AnimatorController>();
    // PlayerControllerrun plays its clips by name, and its defaults are "Jump", "Run", "Santo" and
    // "Die". A state renamed here needs the matching string changed there.
    c->AddState("Idle", idle).AddState("Run", run).AddState("Jump", jump).AddState("Santo", santo).AddState("Die", die);
    return c;
}

// ---- the game scene -------------------------------------------------------------------

void BuildUi(UIManagerrun* ui, const kit::Kit& kit) {
    const Palette& p = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();

    framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to jump, tap on a corner to turn", .subFontSize = 38,
                                                .backColor = Color(0.18f, 0.1f, 0.16f, 0.3f)});
    framework::BuildTitle(*ui, kit, root, {.text = "DIVUVU VIZOVO", .bestOffset = 200});
    framework::BuildHeader(*ui, kit, root, {.textColor = p.onPrimary, .coinColor = colors::gold});
    framework::BuildCharacterButton(*ui, kit, root, {.position = {0, -600}});
    // The click handler is bound by the method's name as a string, as is the one for closing the
    // panel. Renaming either method on UIManagerrun means changing the string here too.
    ui->helpBtn = kit.Button(root, {.name = "HelpButton", .label = "?", .size = {130, 130}, .position = {420, -600},
                                    .onClick = {ui, "ShowInstructions"}})
                      .object;
    framework::BuildDailyRewardButton(*ui, kit, root, {.position = {0, -770}});

    // How to play, shown once after installation and by the help button. Taps go through
    // it to the start panel, so the first tap both starts and closes it.
    auto help = kit.Panel(root, {.name = "Instructions", .raycastTarget = false, .size = {860, 560}, .position = {0, 20}});
    kit.Text(help, {.name = "HowTitle", .text = "HOW TO PLAY", .color = p.onSecondary, .fontSize = 70, .bold = true,
                    .size = Vec2{800, 100}, .position = {0, 190}});
    const char* lines[] = {"TAP to jump", "TAP again in the air to jump higher", "TAP on a corner to turn",
                           "Outrun the fireball!"};
    // The lines sit 70 apart at y 90, 20, -50 and -120. A fifth would land at -190, on top of the
    // button at -205, so adding one means moving the button or enlarging the panel.
    for (int i = 0; i < 4; ++i)
        kit.Text(help, {.name = "HowLine" + std::to_string(i), .text = lines[i], .color = p.onSecondary,
                        .fontSize = 44, .size = Vec2{800, 70}, .position = {0, 90 - 70 * float(i)}});
    kit.Button(help, {.name = "CloseInstructions", .label = "GOT IT", .size = {300, 110}, .position = {0, -205},
                      .onClick = {ui, "CloseInstructions"}});
    ui->instructions = help.object;

    framework::BuildGameOverPanel(*ui, kit, root,
                                  {.size = {820, 600}, .top = 230,
                                   .newBest = framework::NewBestDef{.color = colors::fire}, .buttonsY = -210});

    framework::BuildSharePanel(*ui, kit, root, {.position = {0, -340}});
    framework::BuildSettingsPanel(*ui, kit, root, {.position = {0, 250}});
    framework::BuildRewardPanel(*ui, kit, root);
}

PlayerControllerrun* BuildRunner(const Shapes& shapes, Vec3 at) {
    SceneObject* runner = CreateObject("Player");
    runner->tag = "Player";
    runner->transform().SetPosition(at);
    physics3d::AddController(*runner, {.height = 1, .radius = 0.3f, .stepOffset = 0.2f, .skinWidth = 0.04f});
    // A kinematic body isn't moved by gravity, even with useGravity set. The fall comes from
    // PlayerControllerrun, which has its own gravity and vertical velocity.
    physics3d::AddBody(*runner, {.isKinematic = true, .useGravity = true});
    runner->AddComponent<Animator>()->SetController(RunnerAnimator());
    auto* player = runner->AddComponent<PlayerControllerrun>();
    // The scene's stand-in look; the selected character's replaces it at start.
    SceneObject* look = Instantiate(CharacterTemplate(shapes, Looks()[0]));
    // The clips address the body parts as "Model/LeftFoot" and so on, relative to the runner that
    // carries the Animator. The look must therefore have this name and be a direct child of the
    // runner.
    look->name = "Model";
    if (auto* c = look->GetComponent<Characterrun>()) DestroyNow(c);
    look->transform().SetParent(&runner->transform(), false);
    // Half the controller's height of 1, which brings the model's origin down to the bottom of the
    // capsule.
    look->transform().SetLocalPosition({0, -0.5f, 0});
    // Looks a part up by name under the model. A name that isn't found gives null, which leaves
    // that field of the player empty instead of dereferencing a missing transform.
    auto part = [&](const char* name) -> SceneObject* {
        Transform* t = look->transform().Find(name);
        return t ? &t->sceneObject() : nullptr;
    };
    player->main = part("Main");
    player->leftHand = part("LeftHand");
    player->rightHand = part("RightHand");
    player->leftFoot = part("LeftFoot");
    player->rightFoot = part("RightFoot");
    return player;
}

FireBallControllerrun* BuildFireBall(const Shapes& shapes, Vec3 at) {
    SceneObject* ball = CreateObject("FireBall");
    ball->tag = "FireBall";
    ball->transform().SetPosition(at);
    physics3d::AddController(*ball, {.height = 1.2f, .radius = 0.6f, .stepOffset = 0.2f, .skinWidth = 0.04f});
    Transform* t = &ball->transform();
    AddMeshPart(t, "Core", shapes.sphere, colors::fireballCore, Vec3(0), Vec3(0.9f));
    AddMeshPart(t, "Shell", shapes.sphere, colors::fireball, {0.08f, 0.05f, 0}, Vec3(1.15f));
    // Six long thin cones share the ball's centre. Each is turned 60 degrees further about x and
    // 35 about z than the one before, so their tips stick out of the shell in different
    // directions.
    for (int i = 0; i < 6; ++i)
        AddMeshPart(t, "Flare", shapes.cone, colors::flame, Vec3(0), {0.35f, 1.7f, 0.35f}, {float(i) * 60, 0, float(i) * 35});
    Instantiate(FireBallTrailTemplate(), t);
    // The trigger lies on a child with its own collider, and tags aren't inherited, so it repeats
    // the "FireBall" tag. Its radius of 0.65 is a little more than the controller's 0.6, so an
    // overlap is noticed just before the solid shapes meet.
    SceneObject* touch = CreateObject("Touch", t);
    touch->tag = "FireBall";
    physics3d::AddSphere(*touch, {.radius = 0.65f, .isTrigger = true});
    auto* fire = ball->AddComponent<FireBallControllerrun>();
    fire->gravity = 30;
    fire->oneStepJumpForce = 13;
    fire->twoStepJumpForce = 18;
    return fire;
}

// The order follows what each step needs: the manager gets its templates before the first tiles
// are made from them, the runner and the manager exist before the fireball refers to both, the
// camera follows a finished runner, and the recycling wall is attached to the finished camera.
void BuildTempleEscape() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    // Space taps the screen's centre: it starts the game, jumps and turns.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>();

    SceneObject* managerObject = CreateObject("GameManager");
    auto* manager = managerObject->AddComponent<GameManagerrun>();
    manager->initialGround = 20;
    manager->groundTemplate = GroundTemplate(shapes, "Ground", colors::stoneTop);
    manager->lastGroundTemplate = LastGroundTemplate(shapes);
    manager->stairTemplate = StairTemplate(shapes);
    manager->speedDownTrapTemplate = SpeedDownTrapTemplate(shapes);
    manager->thornTrapTemplate = ThornTrapTemplate(shapes);
    manager->sawTrapTemplate = SawTrapTemplate(shapes);
    manager->fireTrapTemplate = FireTrapTemplate(shapes);
    manager->iceTrapTemplate = IceTrapTemplate(shapes);
    manager->torusTrapTemplate = TorusTrapTemplate(shapes);
    manager->bulletTemplate = BulletTemplate(shapes);
    manager->coinTemplate = CoinTemplate(shapes);
    manager->obstacleTemplates = ObstacleTemplates(shapes);
    manager->rockTemplates = RockTemplates(shapes);
    manager->firedParticle = FiredParticleTemplate();
    manager->freezingParticle = FreezingParticleTemplate();

    // The start: the runner's tile, one behind it for the fireball, and the gate between.
    manager->firstGround = Instantiate(manager->groundTemplate, Vec3(0));
    Instantiate(manager->groundTemplate, Vec3(0, 0, -2));
    Instantiate(RockTemplates(shapes)[1], Vec3(0, 0, -2));
    manager->startPoint = Instantiate(StartGateTemplate(shapes), Vec3(0, 0.5f, -2.7f));

    // Runner and fireball start with their undersides level: 1.05 less half a height of 1, and
    // 1.15 less half of 1.2, both give 0.55. Changing a controller's height means changing its
    // start height as well.
    PlayerControllerrun* player = BuildRunner(shapes, {0, 1.05f, 0});
    player->gameManager = manager;
    manager->playerController = player;
    FireBallControllerrun* fire = BuildFireBall(shapes, {0, 1.15f, -2});
    fire->gameManager = manager;
    fire->playerController = player;
    manager->fireBall = &fire->sceneObject();

    // Above and behind the runner's left, looking along the path's diagonal.
    Camera* camera = CreateCamera({.position = {-7.8f, 11, -7.2f}, .eulerAngles = {42, 45, 0}, .fieldOfView = 55,
                                   .farClipPlane = 90, .clearFlags = CameraClearFlags::Skybox,
                                   .backgroundColor = colors::sky, .skyTop = colors::skyTop,
                                   .skyBottom = colors::sky});
    auto* follow = camera->sceneObject().AddComponent<CameraControllerrun>();
    follow->playerControl = player;
    follow->rockMaterial = RockMaterial();
    // Short enough that the catch-up (twice the runner's speed, per frame) keeps pace.
    follow->smoothTime = 0.02f;
    player->cameraController = follow;

    // The recycling wall, carried by the camera: across the path's diagonal, far enough
    // behind the runner that the fireball always has the pieces under it.
    SceneObject* wall = CreateObject("ObjectReseter");
    // The offset puts the wall 15 units back along the diagonal, at about (-10.6, -3.2, -10.6),
    // some 4 units behind the camera. Turned by 45 degrees, its 90-unit side lies across the path
    // and its 2-unit thickness along it.
    wall->transform().SetPosition(Vec3(-15, -6, -15) * 0.7071f + Vec3(0, 1, 0));
    wall->transform().SetEulerAngles({0, 45, 0});
    physics3d::AddBox(*wall, {.size = {90, 50, 2}, .isTrigger = true});
    wall->AddComponent<ObjectReseterrun>();
    // Keeping the world pose matters here: the camera is pitched by 42 degrees, and the placement
    // above is in world space. Taken as local values it would tilt and shift the wall.
    wall->transform().SetParent(&camera->transform(), true);

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagerrun>();
    ui->gameManager = manager;
    BuildUi(ui, kit::Kit(UiPalette()));
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    const Shapes shapes = Shapes::Make();
    BuildFrameworkObjects(shapes);
    BuildLighting();
    // Has to follow BuildLighting, which turns the fog on. The render settings are shared statics,
    // so each scene sets the fog for itself.
    RenderSettings::fog = false;
    CreateCamera({.position = {0, 1.6f, -6.5f}, .eulerAngles = {8, 0, 0}, .clearFlags = CameraClearFlags::Skybox,
                  .backgroundColor = colors::sky, .skyTop = colors::skyTop, .skyBottom = colors::sky});
    // In this scene the arrow keys act as swipes, which suits scrolling through the characters;
    // the game scene leaves that setting at its default.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->arrows = TouchKeys::Arrows::Swipe;

    // A sandstone dais for the centre character.
    AddMeshPart(nullptr, "Dais", shapes.box, colors::stone, {0, -0.25f, -1.2f}, {2.4f, 0.5f, 2.4f});
    // The base's top face is at y 0, while this slab runs from -0.01 to 0.05. The slight overlap
    // keeps the two from sharing a face, which would flicker.
    AddMeshPart(nullptr, "DaisTop", shapes.box, colors::stoneTop, {0, 0.02f, -1.2f}, {2.2f, 0.06f, 2.2f});

    kit::Kit kit(UiPalette());
    auto* scroller = framework::BuildSelectionScreen<Temple>(
        kit, &kit::CreateScreenCanvas("Canvas", 10)->transform(),
        {.coinColor = colors::gold, .lockedColor = colors::locked});
    scroller->characterSpace = 1.7f;
    scroller->scrollSpeedFactor = 0.06f;
    // The same size as the dais's offset of -1.2 in z, so a change to one calls for a look at the
    // other.
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 1.2f;
    scroller->maxScale = 2.0f;
    // The camera looks along positive z from -6.5, so a half turn makes the characters face it.
    scroller->originalRotation = {0, 180, 0};
}

}  // namespace

// Only hands over the two builder functions; no object is created here. Names and indices come
// from Temple::config, so they are changed there and not in this function.
void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = Temple::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildTempleEscape);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::temple
