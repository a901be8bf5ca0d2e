// The scene "quick": the manager with the platform pool, the ball's rig (the ball, its
// shadow and ground check, the camera and the destroyer behind), the touch input, the
// sounds, the menu, continue and final screens and the rate-us popup. Every number set
// on a component lives here; the palette, meshes and sounds are in Art.cpp, the
// templates in Templates.cpp.
#include "games/twist/Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PressScale.h"
#include "games/twist/Art.h"
#include "games/twist/ButtonAnimation.h"
#include "games/twist/CameraLogic.h"
#include "games/twist/CanvasManager.h"
#include "games/twist/Destroyer.h"
#include "games/twist/GameManagertwis.h"
#include "games/twist/InputTouch.h"
#include "games/twist/MoveForward.h"
#include "games/twist/Player.h"
#include "games/twist/RateUsManager.h"
#include "games/twist/SoundManagertwis.h"
#include "games/twist/Templates.h"

namespace games::twist {

using namespace engine;

namespace {

// ---- the world ----------------------------------------------------------------------

void BuildLighting() {
    // Linear fog is nothing up to 14 units, half at 29 and full from 44. Its colour is the
    // camera's background colour, so far platforms melt into the backdrop, and the camera's far
    // plane at 60 cuts off only what the fog already hides. Keep the far plane beyond the fog's
    // end.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors.night;
    RenderSettings::fogStartDistance = 14;
    RenderSettings::fogEndDistance = 44;
    RenderSettings::ambientLight = colors.ambient;
    // From behind the ball and above, so the faces round the tube shade apart.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({40, 20, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = colors.light;
    light->intensity = 0.85f;
}

GameManagertwis* BuildManager(const Shapes& shapes) {
    auto* game = CreateObject("GameManager")->AddComponent<GameManagertwis>();
    // The template's lambda holds its own copy of shapes, so platforms can still be made from it
    // after BuildTwist and its local Shapes are gone.
    game->platform = PlatformTemplate(shapes);
    game->colors = colors.platforms;
    game->platformMaterial = shapes.platform;
    game->adsManager = AdsManagerTemplate();
    // Returned because BuildUi sends the Home button's click to this object.
    return game;
}

void BuildRig(const Shapes& shapes) {
    // The ball, the destroyer and the camera are children of the rig, so MoveForward carries them
    // along together and Player's 45 degree rolls turn them together. That is why the ball can
    // keep one fixed local position while the tube seems to turn around it.
    SceneObject* rig = CreateObject("Rig");
    rig->AddComponent<MoveForward>()->sensitivity = 6;
    Transform* r = &rig->transform();

    SceneObject* ball = CreateObject("Player", r);
    auto* player = ball->AddComponent<Player>();
    player->originalPosition = {0, -3, 4.371f};
    // Player::Update writes the same value each frame; setting it here puts the ball in place
    // before the first Update.
    ball->transform().SetLocalPosition(player->originalPosition);
    player->transformParent = rig;
    player->scrollSpeed = 1.5f;
    player->animTime = 0.2f;

    // The model is a child of its own so that SetSphereY can lift or drop it while the ball
    // object, the shadow and the ground check stay where they are.
    SceneObject* sphere = CreateObject("Sphere", &ball->transform());
    sphere->transform().SetLocalPosition({0, Player::kRestY, 0});
    // Poles to the sides: the bands' scroll reads as the ball rolling forward.
    sphere->transform().SetLocalEulerAngles({0, 0, 90});
    MaterialRef ballLook = MakeMaterial("twist.ball", colors.ball);
    // Player scrolls this texture's offset to show the rolling; the sphere itself is not spun.
    ballLook->SetMainTexture(shapes.ballBands);
    auto* look = sphere->AddComponent<MeshRenderer>(shapes.sphere, ballLook);
    player->sphere = sphere;
    player->sphereRenderer = look;

    // Just above the floor under the ball.
    SceneObject* shadow = CreateObject("Shadow", &ball->transform());
    // In the rig's frame this is -3 - 0.73 = -3.73. A platform's cube is centred at -3.9 and 0.3
    // thick, so its top is at -3.75 and the shadow lies 0.02 above it. Changing kTubeRadius or the
    // cube's thickness means moving this too.
    shadow->transform().SetLocalPosition({0, -0.73f, 0});
    shadow->transform().SetLocalScale({0.85f, 0.005f, 0.85f});
    shadow->AddComponent<MeshRenderer>(shapes.cylinder, MakeMaterial("twist.shadow", colors.shadow, ShaderKind::Unlit,
                                                                     BlendMode::Alpha));
    player->shadow = shadow;

    // At the ball's centre: the ray down meets the platform's top face.
    SceneObject* ground = CreateObject("GroundCheck", &ball->transform());
    // The ray starts at -3 - 0.24 = -3.24 and meets a platform top at -3.75 after 0.51 units, well
    // inside its length of 10. As a child of the ball and not of the sphere, this point does not
    // rise with a hop.
    ground->transform().SetLocalPosition({0, Player::kRestY, 0});
    player->groundCheck = ground;

    // Behind the camera, across the whole tube whichever way the rig has turned.
    SceneObject* destroyer = CreateObject("Destroyer", r);
    destroyer->transform().SetLocalPosition({0, 0, -1.5f});
    // The rig moves this body through its transform, so it is kinematic and takes no gravity. The
    // platform template adds a box without a body, which leaves this one as the body of the pair.
    physics3d::AddBody(*destroyer, {.isKinematic = true, .useGravity = false});
    // The box reaches 10 units from the axis to each side, and a platform's outer corner is about
    // 4.3 units out, so it covers the tube at any roll. Being a trigger, it blocks nothing and the
    // ball's ground ray passes it by.
    physics3d::AddBox(*destroyer, {.size = {20, 20, 0.5f}, .isTrigger = true});
    destroyer->AddComponent<Destroyer>();

    Camera* camera = CreateCamera({.position = {0, -1.4f, 0}, .fieldOfView = 62, .farClipPlane = 60,
                                   .backgroundColor = colors.night});
    // Parented without keeping the world position, then placed again in the rig's frame: 1.6 above
    // the ball's origin and 4.371 behind it.
    camera->transform().SetParent(r, false);
    camera->transform().SetLocalPosition({0, -1.4f, 0});
    camera->sceneObject().AddComponent<CameraLogic>();
}

void BuildInput(const Sounds& sounds) {
    CreateObject("InputTouch")->AddComponent<InputTouch>();
    // The arrows tap the half of the screen they name; Space taps the right half (and
    // starts a game from the menu); Return taps RESTART.
    auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
    // The points are fractions of the screen, so x = 0.25 lies in the left half and 0.75 in the
    // right. Return's height, 560 / 1920 or about 0.29, follows the 560 at which ButtonRestart is
    // placed from the bottom; move one and the other must follow.
    keys->taps = {{Key::Space, {0.75f, 0.5f}}, {Key::Left, {0.25f, 0.62f}}, {Key::Right, {0.75f, 0.62f}},
                  {Key::Return, {0.5f, 560.0f / 1920}}};

    SceneObject* object = CreateObject("SoundManager");
    auto* sound = object->AddComponent<SoundManagertwis>();
    // The source shares the manager's object, and both sounds play through it.
    sound->audioSource = object->AddComponent<AudioSource>();
    sound->soundJump = sounds.jump;
    sound->soundFail = sounds.fail;
    // Bound in the scene: a tap hops, a lost ball sounds the fall.
    InputTouch::OnTouchScreen.Add(sound, [sound] { sound->PlaySoundJump(); });
    // The same event stops the rig and the ball and counts the game for the rate-us popup.
    GameManagertwis::OnGameEnded.Add(sound, [sound] { sound->PlaySoundFail(); });
}

// ---- the screens ----------------------------------------------------------------------

// The game's own press animation in place of the kit's.
void Animate(const kit::ButtonWidget& button) {
    // Removed at once and not at the end of the frame, so two press animations are not on the
    // button together.
    if (auto* press = button.object->GetComponent<PressScale>()) DestroyNow(press);
    button.object->AddComponent<ButtonAnimation>();
}

CanvasGroup* Group(Transform* parent, const char* name) {
    SceneObject* o = CreateObject(name, parent);
    // Stretched over the whole parent, so children can anchor to the screen's edges, and one alpha
    // on the group fades everything under it.
    EnsureRectTransform(*o).Stretch();
    return o->AddComponent<CanvasGroup>();
}

// Builds the screens from back to front, since later siblings draw over earlier ones, and then
// hands the pieces to CanvasManager. The layout is decided here; the fields filled at the end are
// how the manager reaches it.
void BuildUi(GameManagertwis* game) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    SceneObject* canvas = &kit::CreateScreenCanvas("Canvas")->sceneObject();
    Transform* root = &canvas->transform();
    auto* screens = canvas->AddComponent<CanvasManager>();
    // The definition is taken by value, so the bold face and outline are added to a copy.
    auto bold = [&](kit::Parent parent, kit::TextDef def) {
        def.bold = true;
        def.effect = TextEffect::Outline;
        def.effectColor = colors.night;
        def.effectDistance = {4, 4};
        return kit.Text(parent, def);
    };

    Text* score = bold(root, {.name = "Score", .text = "0", .fontSize = 160, .size = Vec2{700, 220},
                              .position = {0, -220}, .anchor = {0.5f, 1}});

    // The menu: the title, the start hint, and after a game the scores and buttons.
    CanvasGroup* menu = Group(root, "Menu");
    Transform* m = &menu->transform();
    kit.Title(menu, {.name = "Title", .text = "TWIST", .color = colors.platforms[0], .maxSize = 230,
                                    .position = {0, -300}});
    Text* start = bold(m, {.name = "TextStart", .text = "", .fontSize = 64, .size = Vec2{900, 100},
                           .position = {0, -40}});
    // A child of the start text, so it moves and hides along with it; its position is measured
    // from that text and not from the menu.
    bold(start, {.name = "Hint", .text = "TAP TO START\n\nTAP LEFT OR RIGHT\nTO ROLL THE BALL", .color = ui.secondary,
                 .fontSize = 60, .size = Vec2{900, 420}, .position = {0, -80}});

    // One parent for the board and both numbers, so the whole block can be switched through a
    // single object.
    SceneObject* scores = CreateObject("scoreGameOverParent", m);
    EnsureRectTransform(*scores).Stretch();
    auto board = kit.Panel(scores, {.name = "Board", .size = {860, 420}, .position = {0, 120}});
    kit.Text(board.object, {.name = "LastLabel", .text = "SCORE", .color = ui.secondary, .fontSize = 52,
                            .size = Vec2{400, 80}, .position = {-200, 120}});
    kit.Text(board.object, {.name = "BestLabel", .text = "BEST", .color = ui.accent, .fontSize = 52,
                            .size = Vec2{400, 80}, .position = {200, 120}});
    // The labels are children of the board, at 120 + 120 = 240 above the block's centre, while the
    // numbers hang directly on the block at 80. That puts each number 160 below its label, and
    // moving the board alone would leave the numbers behind.
    Text* last = bold(scores, {.name = "LastScore", .text = "0", .fontSize = 150, .size = Vec2{400, 200},
                               .position = {-200, 80}});
    Text* best = bold(scores, {.name = "BestScore", .text = "0", .color = ui.accent, .fontSize = 150,
                               .size = Vec2{400, 200}, .position = {200, 80}});
    auto restart = kit.Button(m, {.name = "ButtonRestart", .label = "RESTART", .size = {600, 170},
                                  .position = {0, 560}, .anchor = {0.5f, 0}});
    auto freeLife = kit.Button(m, {.name = "ButtonFreeLife", .label = "FREE LIFE", .style = kit::ButtonStyle::Secondary,
                                   .size = {600, 140}, .position = {0, -230}});

    // The continue offer.
    CanvasGroup* offer = Group(root, "Continue");
    // Covers the screen and takes the raycasts, so a tap beside the offer's buttons does not reach
    // the menu's controls underneath.
    kit.Image(offer, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    Text* question = bold(&offer->transform(), {.name = "ContinueText", .text = "CONTINUE?", .fontSize = 84,
                                                .size = Vec2{940, 400}, .position = {0, 240}});
    // The two buttons are centred 460 apart and 420 wide, which leaves a gap of 40 between them.
    auto yes = kit.Button(offer, {.name = "ButtonYES", .label = "YES", .size = {420, 160},
                                                 .position = {-230, -120}});
    auto no = kit.Button(offer, {.name = "ButtonNO", .label = "NO", .style = kit::ButtonStyle::Secondary,
                                                .size = {420, 160}, .position = {230, -120}});

    // Home sits above both, on the final screen and beside the continue offer.
    auto home = kit.Button(root, {.name = "Home", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                                  .size = {600, 140}, .position = {0, 380}, .anchor = {0.5f, 0},
                                  .onClick = {game, "menu"}});

    // The list holds pointers, so the widgets are not copied.
    for (const kit::ButtonWidget* b : {&restart, &freeLife, &yes, &no, &home}) Animate(*b);

    screens->score = score;
    screens->lastScoreGameOver = last;
    screens->bestScoreGameOver = best;
    screens->textStart = start;
    screens->continueText = question;
    // These buttons are created without a click action, except Home, which already sends "menu" to
    // the game manager.
    screens->buttonRestart = restart.button;
    screens->home1 = home.button;
    screens->buttonFreeLife = freeLife.button;
    screens->buttonContinueYES = yes.button;
    screens->buttonContinueNO = no.button;
    screens->scoreGameOverParent = scores;
    screens->menuCanvasGroup = menu;
    screens->continueCanvasGroup = offer;
}

void BuildRateUs() {
    const kit::Kit kit(UiPalette());
    SceneObject* canvas = &kit::CreateScreenCanvas("RateUsCanvas", 20)->sceneObject();
    // The manager sits on the canvas and not on the popup because it switches the popup's object
    // off: on that object it would be disabled too, and would miss the game-end events it counts.
    auto* rate = canvas->AddComponent<RateUsManager>();
    CanvasGroup* popup = Group(&canvas->transform(), "RateUsPopup");
    kit.Image(popup, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    auto card = kit.Panel(popup, {.name = "Card", .size = {900, 900}});
    kit.Text(card.object, {.name = "Question", .text = "ENJOYING TWIST?\nRATE US!", .fontSize = 72, .bold = true,
                           .size = Vec2{820, 240}, .position = {0, 250}});
    // None of the three gets a click action here; RateUsManager attaches them once the popup has
    // faded in.
    auto yes = kit.Button(card.object, {.name = "BtnYes", .label = "RATE NOW", .size = {640, 150}, .position = {0, 20}});
    auto later = kit.Button(card.object, {.name = "BtnLater", .label = "LATER", .style = kit::ButtonStyle::Secondary,
                                          .size = {640, 130}, .position = {0, -150}});
    auto never = kit.Button(card.object, {.name = "BtnNever", .label = "NEVER", .style = kit::ButtonStyle::Secondary,
                                          .size = {640, 130}, .position = {0, -310}});
    for (const kit::ButtonWidget* b : {&yes, &later, &never}) Animate(*b);
    rate->NumberOfLevelPlayedToShowRateUs = 30;
    rate->androidStorePageLink = Services().settings().storePageLink;
    rate->iosStorePageLink = Services().settings().storePageLink;
    rate->btnYes = yes.button;
    rate->btnLater = later.button;
    rate->btnNever = never.button;
    rate->popupCanvasGroup = popup;
}

// The manager comes before the UI, which needs it for the Home button. One Shapes value serves
// both the platform template and the rig.
void BuildTwist() {
    const Shapes shapes = Shapes::Get();
    BuildLighting();
    GameManagertwis* game = BuildManager(shapes);
    BuildRig(shapes);
    BuildInput(Sounds::Get());
    BuildUi(game);
    BuildRateUs();
}

}  // namespace

// This passes the build function itself; the scene's objects are made when that function is
// called.
void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildTwist); }

}  // namespace games::twist
