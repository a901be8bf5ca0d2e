// The scene "Virid Iviziz Game Scene": a viridian dusk over a strip of grass, the hero
// at the left, the enemy spawner at the right edge with its waves, the jump and sword
// buttons under the ground, and the score panels. Every number set on a component
// lives here; the palette, sprites, sounds and animations are in Art.cpp.
#include "games/pixelbounce/Scene.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/pixelbounce/Art.h"
#include "games/pixelbounce/PB_Align.h"
#include "games/pixelbounce/PB_Blink.h"
#include "games/pixelbounce/PB_Camera.h"
#include "games/pixelbounce/PB_Controller.h"
#include "games/pixelbounce/PB_GameController.h"
#include "games/pixelbounce/PB_NewRecord.h"
#include "games/pixelbounce/PB_Player.h"
#include "games/pixelbounce/PB_Spawner.h"
#include "games/pixelbounce/SceneTwoControlpixel.h"
#include "games/pixelbounce/SoundController.h"
#include "games/pixelbounce/Templates.h"

namespace games::pixelbounce {

using namespace engine;

namespace {

// ---- world layout (units; the camera shows 9 x 16 around the origin) -----------------

constexpr float kCameraSize = 8;
constexpr float kGroundTop = -1;
constexpr float kGroundBottom = -3.2f;
constexpr float kHeroX = -2.5f;
// The hero's and the runners' pivot, standing on the ground.
constexpr float kStandY = -0.6f;
// Half the width of the 9 x 16 view: 8 x 9 / 16 = 4.5.
constexpr float kSpawnX = 4.5f;
// Centred at x 2.2 and y -5.6, a button covers 0.2 to 4.2 across and -7.3 to -3.9 in height. That
// leaves a gap of 0.4 between the two and keeps both inside the dark panel.
constexpr Vec2 kButtonSize{4.0f, 3.4f};
constexpr float kButtonY = -5.6f;
constexpr float kButtonX = 2.2f;

// ---- the world -----------------------------------------------------------------------

void BuildBackground() {
    const Colors& c = colors();
    SceneObject* sky = CreateObject("Sky");
    SpriteRef gradient = ProceduralSprites::Gradient(c.skyBottom, c.skyTop);
    auto* renderer = sky->AddComponent<SpriteRenderer>(gradient);
    renderer->sortingOrder = -100;
    Vec2 size = gradient->WorldSize();
    sky->transform().SetPosition({0, 3.5f, 0});
    // Dividing by the sprite's own size makes the sky 10 x 9.5 whatever the gradient measures.
    // Centred at 3.5 it runs from -1.25 to 8.25, a little past the ground's top and the view's
    // upper edge.
    sky->transform().SetLocalScale({10 / size.x, 9.5f / size.y, 1});

    Transform* scenery = &CreateObject("Scenery")->transform();
    // A big pale moon and a few stars.
    Draw(scenery, "Moon", ProceduralSprites::Circle(128), Rgb255(226, 250, 220), -95, {2.4f, 5.6f, 0}, Vec3(1.3f));
    // The remainders scatter the stars without a random source, so the sky is the same on each
    // build. Star 4, for example, gets x = -4.2 + 2.44 = -1.76 and y = 2.6 + 2.72 = 5.32.
    for (int i = 0; i < 14; ++i) {
        float x = -4.2f + std::fmod(i * 2.71f, 8.4f);
        float y = 2.6f + std::fmod(i * 1.93f, 5.0f);
        Rect(scenery, "Star", Rgb255(200, 240, 220), -96, {x, y}, Vec2(0.08f + 0.04f * float(i % 2)));
    }
    // Stepped pixel hills, far and near.
    for (int i = 0; i < 10; ++i) {
        float h = 1.2f + 0.9f * std::fabs(std::sin(i * 1.3f));
        // The position is the block's centre, so adding h / 2 stands its foot on the ground's top.
        // Ten blocks one unit wide cover -5 to 5 without gaps, at heights from 1.2 to 2.1.
        Rect(scenery, "FarHill", c.hillFar, -90, {-4.5f + i * 1.0f, kGroundTop + h / 2}, {1.0f, h});
    }
    for (int i = 0; i < 7; ++i) {
        float h = 0.6f + 0.6f * std::fabs(std::cos(i * 2.1f));
        // Lower than the far hills and drawn over them (-85 against -90), so the far ones show
        // above as a second ridge.
        Rect(scenery, "Hill", c.hill, -85, {-4.2f + i * 1.4f, kGroundTop + h / 2}, {1.4f, h});
    }
}

void BuildGround() {
    const Colors& c = colors();
    SceneObject* ground = CreateObject("Ground");
    // PB_Player::OnCollisionEnter2D knows the ground by this tag; without it the hero would never
    // land, and _jumping would stay set.
    ground->tag = "Ground";
    float height = kGroundTop - kGroundBottom;
    // The centre of a slab 2.2 high: -1 - 1.1 = -2.1. The pieces drawn below are children, so
    // their positions count from here and the surface is at height / 2.
    ground->transform().SetPosition({0, kGroundTop - height / 2, 0});
    // Wider than the 9 units in view, so the floor goes on past both edges.
    physics2d::AddBox(*ground, {.size = {12, height}, .friction = 0});
    Transform* t = &ground->transform();
    Rect(t, "Soil", c.soil, 30, {0, 0}, {10, height});
    for (int i = 0; i < 18; ++i)
        Rect(t, "Stone", c.soilDark, 31, {-4.4f + i * 0.52f, -0.3f + 0.5f * std::sin(i * 2.3f)}, Vec2(0.18f));
    // Half its own height below the surface, so its top edge is flush: 1.1 - 0.2 + 0.2 = 1.1. The
    // brighter strip after it follows the same rule with 0.08 and 0.16.
    Rect(t, "Grass", c.grassDark, 32, {0, height / 2 - 0.2f}, {10, 0.4f});
    Rect(t, "GrassTop", c.grass, 33, {0, height / 2 - 0.08f}, {10, 0.16f});
    for (int i = 0; i < 20; ++i)
        Rect(t, "Tuft", c.grass, 33, {-4.5f + i * 0.47f, height / 2 + 0.04f}, {0.12f, 0.12f + 0.06f * float(i % 3)});
    // The dark band under the ground that holds the two buttons.
    SceneObject* below = CreateObject("ButtonPanel");
    // Fills the view from its lower edge to the ground's underside: centre (-3.2 - 8) / 2 = -5.6,
    // height 8 - 3.2 = 4.8. The buttons share that centre height.
    Rect(&below->transform(), "Panel", c.panel, 28, {0, (kGroundBottom - kCameraSize) / 2},
         {10, kCameraSize + kGroundBottom});
}

// A particle effect object of the scene, fired where it is needed.
ParticleSystem* Effect(const char* name, ParticleBurst burst) {
    // Overrides whatever the caller passed: an effect must wait for the hero to fire it, and it
    // draws over the hero's own layers, 50 to 52.
    burst.playOnAwake = false;
    burst.sortingOrder = 120;
    return AddParticleBurst(*CreateObject(name), burst);
}

PB_Player* BuildHero(const Sounds& sounds) {
    const Colors& c = colors();
    SceneObject* hero = CreateObject("Player");
    hero->transform().SetPosition({kHeroX, kStandY, 0});
    // Waits still until a game begins (the controller makes it dynamic then).
    physics2d::AddBody(*hero, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 1.5f,
                               .constraints = RigidbodyConstraints2D::FreezePositionX, .freezeRotation = true});
    // 0.8 high around a pivot at -0.6, so its lower edge meets the ground's top at -1. Changing
    // the height means changing kStandY too. It stays off until PB_Player::StartPlaying.
    physics2d::AddBox(*hero, {.size = {0.7f, 0.8f}, .friction = 0, .enabled = false});
    auto* player = hero->AddComponent<PB_Player>();

    // PB_Player::Start finds this child by the name "Sprite" and takes its Animator. Death hides
    // it as a whole, so all visible parts of the hero have to hang below it.
    SceneObject* sprite = CreateObject("Sprite", &hero->transform());
    const HeroSprites& art = HeroSprites::Get();
    // Skins() needs at least one entry, as index 0 is read here and for the animator without a
    // check.
    Transform* body = &Draw(&sprite->transform(), "Body", art.body, Skins()[0].body, 50, {0, 0.1f, 0})
                           ->transform();
    Draw(body, "Detail", art.detail, engine::Colors::White, 51, {0, 0, 0});
    // The sword turns about its hilt, at the hero's hand.
    SceneObject* sword = CreateObject("Sword", &sprite->transform());
    sword->transform().SetLocalPosition({0.35f, -0.05f, 0});
    // The blade is drawn 0.35 above its parent, which leaves the parent's origin at the lower part
    // as the turning point.
    Draw(&sword->transform(), "Blade", art.sword, engine::Colors::White, 52, {0, 0.35f, 0});
    sprite->AddComponent<Animator>()->SetController(HeroAnimator(Skins()[0]));

    player->_jumpSound = sounds.jump;
    player->_bounceSound = sounds.bounce;
    player->_bounceHardSound = sounds.bounceHard;
    player->_deathSound = sounds.death;
    player->_diveSound = sounds.dive;
    player->_crashSound = sounds.crash;
    player->_landSound = sounds.land;
    player->_helmSound = sounds.helm;
    player->_swingSound = sounds.swing;
    player->_jumpFX = Effect("JumpFX", {.count = 8, .speed = {0.5f, 1.5f}, .size = {0.08f, 0.16f}, .color = c.dust});
    player->_landFX = Effect("LandFX", {.count = 6, .speed = {0.4f, 1.2f}, .size = {0.06f, 0.12f}, .color = c.dust});
    player->_crashFX = Effect("CrashFX", {.count = 22, .speed = {1.5f, 4}, .size = {0.1f, 0.2f}, .color = c.dust,
                                          .gravity = 0.4f});
    player->_hitFX = Effect("HitFX", {.count = 12, .speed = {2, 4}, .size = {0.08f, 0.16f}, .color = c.spark});
    player->_helmFX = Effect("HelmFX", {.count = 10, .speed = {1.5f, 3.5f}, .size = {0.1f, 0.18f},
                                        .color = Rgb255(200, 214, 226), .gravity = 0.6f});
    // One large particle that stays in place for 0.6 seconds instead of a burst, matching the
    // count of 1 that PB_Player::Death asks for.
    player->_deathFX = Effect("DeathFX", {.count = 1, .lifetime = {0.6f, 0.6f}, .speed = {0, 0}, .size = {2, 2},
                                          .color = Rgb255(255, 255, 255), .endSize = 0.1f});
    player->_featherFX = Effect("FeatherFX", {.count = 10, .lifetime = {0.6f, 1.0f}, .speed = {1, 3},
                                              .size = {0.08f, 0.16f}, .color = c.feather, .gravity = 0.3f});
    return player;
}

// One scripted wave: its name, level, repeats and slots (0 empty, k the k-th enemy).
void AddWave(PB_Spawner& spawner, const char* name, int level, int repeats, std::vector<int> slots) {
    // A child of the spawner, which is kept across scene loads, so the waves its list refers to
    // can stay with it.
    auto* wave = CreateObject(name, &spawner.transform())->AddComponent<PB_SpawnerWave>();
    wave->name = name;
    wave->level = level;
    wave->repeats = repeats;
    wave->enemies = std::move(slots);
    // The spawner walks this list by index, so the order of the AddWave calls is the order of
    // play.
    spawner.waves.push_back(wave);
}

void BuildSpawner() {
    SceneObject* o = CreateObject("Spawner");
    // Enemies are created at the spawner's own position, so this height is what puts the runners
    // on the ground.
    o->transform().SetPosition({kSpawnX, kStandY, 0});
    auto* spawner = o->AddComponent<PB_Spawner>();
    // Enemies come in at the right edge of whatever window shows the game.
    o->AddComponent<PB_Align>()->_alignRight = true;
    // The order here gives the slot numbers their meaning: slot k creates enemies[k - 1].
    // Reordering the kinds would change each scripted wave below.
    for (const EnemyKind& kind : EnemyKinds()) spawner->enemies.push_back(EnemyTemplate(kind));
    // 1 Regular, 2 Flapping, 3 Helmet, 4 Spiked; a slot every third of a second.
    AddWave(*spawner, "Warm up", 0, 1, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    // At a third of a second per slot these 14 slots last about 4.7 seconds, with enemies at 0,
    // 1.7 and 3 seconds. The zeros at the end are the pause before the next wave.
    AddWave(*spawner, "Flappers", 1, 0, {2, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0});
    AddWave(*spawner, "Helmets", 2, 0, {3, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0});
    AddWave(*spawner, "Spikes", 3, 0, {4, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0});
    AddWave(*spawner, "Mixed", 4, 0, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0});
    // The tightest wave: its enemies come three or four slots apart, so 1 to 1.3 seconds, and the
    // hero must be ready for another kind by then.
    AddWave(*spawner, "Rush", 5, 0, {1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0});
    spawner->_startWave = 0;
    spawner->_repeatToWave = -1;
    // With six waves the random picks cover indexes 1 to 5, so "Warm up" does not come back until
    // a lost game rewinds the spawner.
    spawner->_minRandomWave = 1;
}

// A world button: its face, its icon, and a 3D box the touch ray finds.
SceneObject* BuildButton(const char* name, float x, SpriteRef icon) {
    SceneObject* button = CreateObject(name);
    button->transform().SetPosition({x, kButtonY, 0});
    auto* face = button->AddComponent<SpriteRenderer>(ButtonSprite(false));
    face->sortingOrder = 60;
    Vec2 size = face->sprite->WorldSize();
    // Stretches the face to 4 x 3.4 units whatever the sprite's own size is.
    button->transform().SetLocalScale({kButtonSize.x / size.x, kButtonSize.y / size.y, 1});
    // Given in the sprite's unscaled size, because the object's scale applies to the box as well;
    // passing kButtonSize here would scale it twice.
    physics3d::AddBox(*button, {.size = {size.x, size.y, 1}});
    // The icon inherits the button's uneven scale, so its own scale divides that out: (size.x / 4
    // x 1.4) x (4 / size.x) = 1.4 across, and the same upwards, which keeps it undistorted.
    Draw(&button->transform(), "Icon", std::move(icon), colors().icon, 61, {0, 0.1f, 0},
         {size.x / kButtonSize.x * 1.4f, size.y / kButtonSize.y * 1.4f, 1});
    return button;
}

PB_Controller* BuildInput(SceneObject* game, SceneObject* hero) {
    auto* input = CreateObject("Controller")->AddComponent<PB_Controller>();
    input->_leftButton = BuildButton("LeftButton", -kButtonX, SwordIconSprite());
    input->_rightButton = BuildButton("RightButton", kButtonX, JumpIconSprite());
    input->_leftGraphics = input->_rightGraphics = ButtonSprite(false);
    input->_leftGraphicsDown = input->_rightGraphicsDown = ButtonSprite(true);
    // Both objects have Button1 and Button2. The hero's act only during a game, which leaves the
    // presses on the other screens to the game controller.
    input->_controlledObjects = {game, hero};
    return input;
}

// ---- the panels ----------------------------------------------------------------------

// Canvas units across a number's box: four big digits.
constexpr float kNumberWidth = 300;

// A number drawn twice, a shadow under the text, with a small label above.
struct Number {
    // Parent of the label and both texts, so switching it off hides the number whole.
    SceneObject* container;
    Text* text;
    Text* shadow;
};
Number BuildNumber(const kit::Kit& kit, Transform* canvas, const char* name, const char* label, Vec2 position,
                   Vec2 anchor, int fontSize) {
    const Colors& c = colors();
    SceneObject* container = CreateObject(name, canvas);
    // 60 for the label, a gap of 10 and the digits' box. At font size 96 that is 70 + 124.8 =
    // 194.8, and the offset of -35 below puts the digits' box exactly on the lower edge.
    float height = 70.0f + fontSize * 1.3f;
    EnsureRectTransform(*container).Place(anchor, {kNumberWidth, height}, position);
    kit.Text(container, {.name = "Label", .text = label, .color = c.accent, .fontSize = 44, .bold = true,
                         .size = Vec2{kNumberWidth, 60}, .position = {0, height / 2 - 30}});
    Vec2 box{kNumberWidth, fontSize * 1.3f};
    float y = -35;
    // Made before the value so that it lies beneath it, and moved right and down by a sixteenth of
    // the font size, 6 units at 96. The box is the same, so both texts line up digit for digit.
    Text* shadow = kit.Text(container, {.name = "Shadow", .text = "0000", .color = c.shadow, .fontSize = float(fontSize),
                                        .bold = true, .size = box, .position = {fontSize / 16.0f, y - fontSize / 16.0f}});
    Text* text = kit.Text(container, {.name = "Value", .text = "0000", .color = c.text, .fontSize = float(fontSize),
                                      .bold = true, .size = box, .position = {0, y}});
    return {container, text, shadow};
}

void BuildUi(PB_GameController& game, PB_Player& hero) {
    const kit::Kit kit(UiPalette());
    const Colors& c = colors();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();

    Number score = BuildNumber(kit, root, "ScoreContainer", "SCORE", {30, -40}, {0, 1}, 96);
    Number best = BuildNumber(kit, root, "HighScoreContainer", "BEST", {-30, -40}, {1, 1}, 96);
    Number total = BuildNumber(kit, root, "TotalScoreContainer", "KILLS", {0, -210}, {0.5f, 1}, 56);
    // The total may reach 99999, one digit more than the four zeros BuildNumber puts in.
    total.text->SetText("00000");
    total.shadow->SetText("00000");

    SceneObject* titleContainer = CreateObject("TitleContainer", root);
    EnsureRectTransform(*titleContainer).Stretch();
    Text* title = kit.Title(titleContainer, {.name = "Title", .text = "VIRID\nIVIZIZ", .color = c.grass,
                                            .maxSize = 170, .size = {980, 330}, .position = {0, -390}});
    auto* titleAnim = title->sceneObject().AddComponent<Animator>();
    titleAnim->SetController(TitleAnimator());

    Text* startText = kit.Text(root, {.name = "StartText", .text = "JUMP TO PLAY\nSWORD: NEXT HERO", .color = c.text,
                                      .fontSize = 56, .bold = true, .effect = TextEffect::Shadow,
                                      .effectDistance = {4, -4}, .size = Vec2{980, 150}, .position = {0, 140}});
    // Blinks only this prompt, since the component sits on the text's own object.
    startText->sceneObject().AddComponent<PB_Blink>()->_blinkSpeed = 0.6f;

    auto record = kit.Panel(root, {.name = "NewRecord", .size = {820, 460}, .position = {0, 380}});
    kit.Text(record, {.name = "Heading", .text = "NEW RECORD!", .color = c.accent, .fontSize = 90, .bold = true,
                      .size = Vec2{800, 120}, .position = {0, 110}});
    Text* recordShadow = kit.Text(record, {.name = "Shadow", .text = "0000", .color = c.shadow, .fontSize = 150,
                                           .bold = true, .size = Vec2{800, 180}, .position = {8, -68}});
    Text* recordText = kit.Text(record, {.name = "Value", .text = "0000", .color = c.text, .fontSize = 150,
                                         .bold = true, .size = Vec2{800, 180}, .position = {0, -60}});
    kit.Text(record, {.name = "Hint", .text = "JUMP TO GO ON", .color = c.grass, .fontSize = 44, .bold = true,
                      .size = Vec2{800, 60}, .position = {0, -165}});
    // Has to sit on the panel's own object, because PB_NewRecord shows and hides the object it
    // belongs to. The panel is therefore built in full here and goes out of sight when Start runs.
    auto* newRecord = record.object->AddComponent<PB_NewRecord>();
    newRecord->_highScoreText = recordText;
    newRecord->_highScoreTextShadow = recordShadow;

    // The click is sent by name to the hero, whose Buttonhome passes it on to the game
    // controller's menu. That path has no mode check, so the button works during a game as well.
    kit.Button(root, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary, .size = {240, 110},
                      .position = {0, -90}, .anchor = {0.5f, 1}, .onClick = {&hero, "Buttonhome"}});

    game._scoreText = score.text;
    game._scoreTextShadow = score.shadow;
    game._highScoreText = best.text;
    game._highScoreTextShadow = best.shadow;
    game._totalScoreText = total.text;
    game._totalScoreTextShadow = total.shadow;
    game._scoreContainer = score.container;
    game._highScoreContainer = best.container;
    game._totalScoreContainer = total.container;
    game._titleContainer = titleContainer;
    game._title = titleAnim;
    game._startText = &startText->sceneObject();
    game._newRecord = newRecord;
}

void BuildPixelBounce() {
    const Sounds& sounds = Sounds::Get();
    Camera* camera = CreateCamera({.orthographic = true, .orthographicSize = kCameraSize,
                                   .backgroundColor = colors().panel});
    // The hero's Start takes its camera from PB_Camera::instance, so a scene without this
    // component would play without shakes.
    camera->sceneObject().AddComponent<PB_Camera>();
    auto* soundPool = CreateObject("SoundController")->AddComponent<SoundController>();
    soundPool->_audioChannels = 10;

    BuildBackground();
    BuildGround();
    PB_Player* hero = BuildHero(sounds);
    BuildSpawner();

    SceneObject* gameObject = CreateObject("GameController");
    auto* game = gameObject->AddComponent<PB_GameController>();
    gameObject->AddComponent<SceneTwoControlpixel>();
    // Has to lie between 0 and 2. At 1.5 the spawner's 0.5 seconds between slots become 0.33, so a
    // change here alters the length of each wave as well as the hero's fall.
    game->_gameSpeed = 1.5f;
    game->_player = hero;
    game->_startSound = sounds.start;
    game->_newRecordSound = sounds.newRecord;
    // Kept in the order of Skins(), so index 0 is the skin BuildHero has already put on the hero.
    for (const Skin& skin : Skins()) game->_playerSprites.push_back(HeroAnimator(skin));

    // This call and the next store pointers to the hero and the controller, so both must have been
    // built by now.
    BuildInput(gameObject, &hero->sceneObject());
    BuildUi(*game, *hero);

    // Space and Up press the jump button, Left and Right the sword and jump buttons.
    Vec2 right{0.5f + kButtonX / (2 * kCameraSize * 9 / 16), (kButtonY + kCameraSize) / (2 * kCameraSize)};
    // Points are fractions of the view, counted from its lower left. The jump button at 2.2, -5.6
    // gives 0.5 + 2.2 / 9 = 0.744 and 2.4 / 16 = 0.15; mirrored about the middle, the sword button
    // is at 0.256, 0.15.
    Vec2 left{1 - right.x, right.y};
    // Keys act as taps on the buttons, and the points come from the same constants as the buttons,
    // so moving a button moves its keys' taps along.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {
        {.key = Key::Space, .point = right}, {.key = Key::Up, .point = right},
        {.key = Key::Right, .point = right}, {.key = Key::Left, .point = left}};
}

}  // namespace

// Hands over the builder as a function; registering creates none of the scene's objects itself.
void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildPixelBounce); }

}  // namespace games::pixelbounce
