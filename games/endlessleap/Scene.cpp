// The scene "jump": a dusk sky that follows the camera, the first column under the
// characters, the controller with its column and item templates, the music, and the
// three screens (pause and start, game, game over) with the character picker and the
// statistics. Every number set on a component lives here; the palette, sprites and
// sounds are in Art.cpp, the templates in Templates.cpp.
#include "games/endlessleap/Scene.h"

#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/endlessleap/Art.h"
#include "games/endlessleap/ELPButtonFunction.h"
#include "games/endlessleap/ELPGameController.h"
#include "games/endlessleap/ELPGlobalMusic.h"
#include "games/endlessleap/ELPLoadLevel.h"
#include "games/endlessleap/ELPPlayer.h"
#include "games/endlessleap/ELPPlaySound.h"
#include "games/endlessleap/ELPPlayerSelection.h"
#include "games/endlessleap/ELPRandomSpriteColor.h"
#include "games/endlessleap/ELPRandomizeAnimation.h"
#include "games/endlessleap/ELPStatistics.h"
#include "games/endlessleap/ELPToggleSound.h"
#include "games/endlessleap/Templates.h"

namespace games::endlessleap {

using namespace engine;

namespace {

// The 14 by 17 gradient in BuildBackdrop has to cover the view this size gives, so change the two
// together.
constexpr float kCameraSize = 8;
constexpr float kCameraY = 3;
// Added to the camera's x only: the players start at x 0, so they stand 2.2 units left of the
// view's centre.
constexpr float kLookAhead = 2.2f;
// Sets both the spacing of the hills and the loop width given to the controller. The two must
// agree, or the wrap would show as a jump.
constexpr float kHillsWidth = 12;

// ---- the world ---------------------------------------------------------------------

// Soft clouds over the sun, each its own tint of the dusk, bobbing out of step.
void BuildClouds(Transform* sky) {
    // Relative to the sky, which hangs from the camera, so the clouds hold their place in the
    // view.
    const Vec3 places[] = {{-3.6f, 4.6f, 0}, {0.4f, 3.4f, 0}, {3.8f, 5.4f, 0}, {-1.2f, 6.4f, 0}};
    for (const Vec3& place : places) {
        SceneObject* cloud = CreateObject("Cloud", sky);
        cloud->transform().SetLocalPosition(place);
        // The name must match the one passed to BobClip below, as the animation sits on the parent
        // and moves this child. The first tint only lasts until ELPRandomSpriteColor picks one.
        SpriteRenderer* puff = Draw(&cloud->transform(), "Puff", ProceduralSprites::SoftDot(128), colors.cloudTints[0],
                                    -93, {0, 0, 0}, {3.2f, 1.1f, 1});
        puff->sceneObject().AddComponent<ELPRandomSpriteColor>()->colorList.assign(std::begin(colors.cloudTints),
                                                                                   std::end(colors.cloudTints));
        // ELPRandomizeAnimation takes this Animation from the same object when it starts, and
        // gives up if there is no clip by then.
        cloud->AddComponent<Animation>()->clip = BobClip("Puff", 0.35f, 5);
        cloud->AddComponent<ELPRandomizeAnimation>();
    }
}

// The sky, the sun and two rows of hills ride with the camera; the hills drift back
// as it moves.
std::vector<ELPGameController::LoopingBackground> BuildBackdrop(Transform* camera) {
    Transform* sky = &CreateObject("Sky", camera)->transform();
    // The camera stands at z -10, so the sky lies at world z 10, behind the players at 0. Within
    // the sky the orders from -100 to -85 decide what covers what.
    sky->SetLocalPosition({0, 0, 20});
    SpriteRef gradient = ProceduralSprites::Gradient(colors.skyBottom, colors.skyTop);
    Vec2 size = gradient->WorldSize();
    // Dividing the wanted size by the sprite's own gives the scale: a gradient 2 units wide is
    // scaled by 7 to span 14.
    Draw(sky, "Gradient", gradient, Colors::White, -100, {0, 0, 0}, {14 / size.x, 17 / size.y, 1});
    Draw(sky, "Sun", ProceduralSprites::Circle(256), colors.sun, -95, {1.8f, 1.2f, 0}, Vec3(1.6f));
    // One order below the sun at the same centre, so the glow shows around the disc and not over
    // it.
    Draw(sky, "SunGlow", ProceduralSprites::SoftDot(128), colors.sun, -96, {1.8f, 1.2f, 0}, Vec3(6));

    BuildClouds(sky);

    std::vector<ELPGameController::LoopingBackground> layers;
    struct Row {
        const char* name;
        Color color;
        float y, scale, speed;
        int order;
    };
    // The near row sits lower, is drawn larger and over the far one, and has 2.5 times its speed,
    // which gives the backdrop depth.
    const Row rows[] = {{"HillsFar", colors.hillFar, -3.2f, 2.6f, 0.1f, -90},
                        {"HillsNear", colors.hillNear, -5.2f, 3.2f, 0.25f, -85}};
    for (const Row& row : rows) {
        SceneObject* layerObject = CreateObject(row.name, sky);
        // The hills stand half a loop apart, at x -12, -6, 0, 6, 12 and 18. A shift by the loop
        // width of 12 is two spacings, so it lands hills on the places of others and goes unseen.
        Transform* layer = &layerObject->transform();
        // Three widths of hills, so the wrap never shows an edge.
        for (int i = -2; i <= 3; ++i)
            Draw(layer, "Hill", ProceduralSprites::Circle(256), row.color, row.order,
                 {float(i) * kHillsWidth / 2, row.y, 0}, Vec3(row.scale));
        layers.push_back({.backgroundObject = layerObject, .animationSpeed = row.speed, .loopWidth = kHillsWidth});
    }
    return layers;
}

// The rig follows the player by its horizontal speed; the camera on it looks a little
// ahead, where the next columns are. Returns the rig and the camera.
std::pair<SceneObject*, Camera*> BuildCamera() {
    SceneObject* rig = CreateObject("CameraRig");
    // With gravity off and rotation locked, the body keeps its height and stays level, and only a
    // velocity given to it moves the view.
    physics2d::AddBody(*rig, {.gravityScale = 0, .freezeRotation = true});
    Camera* camera = CreateCamera({.position = {kLookAhead, kCameraY, -10}, .orthographic = true,
                                   .orthographicSize = kCameraSize, .backgroundColor = colors.skyTop});
    camera->transform().SetParent(&rig->transform());
    return {rig, camera};
}

ParticleSystem* Effect(Transform* parent, const char* name, Color color, int count) {
    SceneObject* o = CreateObject(name, parent);
    // The burst must not play by itself: ELPPlayer calls Play at a jump, a landing or a perfect
    // landing.
    return AddParticleBurst(*o, {.count = count, .speed = {1, 3}, .size = {0.08f, 0.2f}, .color = color,
                                 .sortingOrder = 40, .playOnAwake = false});
}

// The charge meter over the player: a dark bar with a fill growing from the left.
SceneObject* BuildPowerBar(const char* name) {
    // Made without a parent, so the player's Rescale does not stretch it; StartJump moves it to
    // the player as each charge begins.
    SceneObject* bar = CreateObject(name);
    // "Base" and "FillAmount" form the path that ELPPlayer::Start searches. If either were
    // renamed, the bar would show full throughout the charge.
    Transform* base = &CreateObject("Base", &bar->transform())->transform();
    base->SetLocalPosition({0, 1, 0});
    // Larger than the fill by 0.1 both ways, which leaves a dark rim of 0.05 on each side.
    Rect(base, "Back", colors.barBack, 50, {0, 0}, {1.3f, 0.26f});
    Transform* fill = &CreateObject("FillAmount", base)->transform();
    // This object is the fill's left edge, and the 1.2 wide rectangle is centred 0.6 to its right.
    // Scaling x therefore grows it rightwards only: at half charge it reaches from -0.6 to 0.
    fill->SetLocalPosition({-0.6f, 0, 0});
    Rect(fill, "Fill", colors.barFill, 51, {0.6f, 0}, {1.2f, 0.16f});
    // Shown only while its character charges.
    bar->SetActive(false);
    return bar;
}

std::vector<Ref<SceneObject>> BuildPlayers(const Sounds& sounds) {
    std::vector<Ref<SceneObject>> players;
    // The picker fills its list from Characters() too, and passes an index of that list to
    // SetPlayer, so both lists must keep the same order.
    for (const Character& c : Characters()) {
        SceneObject* o = CreateObject(std::string("Player") + c.name);
        // ELPItem compares this tag before it reacts to a touch.
        o->tag = "Player";
        // Just above the first column's top; it settles there when play starts.
        o->transform().SetPosition({0, -2 + kColumnTop + 0.45f, 0});
        // Locked rotation keeps the box upright when it strikes the edge of a column.
        physics2d::AddBody(*o, {.freezeRotation = true});
        // Half the box is 0.4 and its centre starts 0.45 above the column's top, so it begins 0.05
        // clear of the stone.
        physics2d::AddBox(*o, {.size = {0.8f, 0.8f}, .friction = 1});
        // The drawing hangs on a child, so it can be moved or squashed without disturbing the body
        // and its box.
        DrawCharacter(&CreateObject("Art", &o->transform())->transform(), c, 30);
        // ELPPlayer keeps its default state names here, such as "JumpStart" and "Landed", so this
        // controller has to offer states with those names.
        o->AddComponent<Animator>()->SetController(LeaperAnimator());
        auto* player = o->AddComponent<ELPPlayer>();
        player->powerBar = BuildPowerBar("PowerBar");
        player->jumpEffect = Effect(&o->transform(), "JumpEffect", colors.stoneTop, 10);
        player->landEffect = Effect(&o->transform(), "LandEffect", c.belly, 12);
        player->perfectEffect = Effect(&o->transform(), "PerfectEffect", colors.token, 24);
        player->soundStartJump = sounds.startJump;
        player->soundEndJump = sounds.endJump;
        player->soundLand = sounds.land;
        player->soundCrash = sounds.crash;
        player->soundPerfect = sounds.perfect;
        players.push_back(o);
    }
    return players;
}

ELPGameController* BuildController(const Sounds& sounds, SceneObject* rig, Camera* camera) {
    SceneObject* o = CreateObject("GameController");
    // The default tag by which items, players and click sounds find the controller and its audio
    // source.
    o->tag = "GameController";
    // Shared by the players, pickups and clicks. It must exist before BuildScreens, which fetches
    // it for the sound switch.
    o->AddComponent<AudioSource>();
    auto* game = o->AddComponent<ELPGameController>();
    // The rig is handed over rather than the camera, so moving it keeps the camera's look-ahead
    // offset.
    game->cameraObject = rig;
    game->loopingBackground = BuildBackdrop(&camera->transform());
    game->columns = {ColumnTemplate(false)};
    game->movingColumns = {ColumnTemplate(true)};
    game->movingColumnChance = 0.1f;
    // Two of the four entries are tokens, so an even pick would give a token half the time and
    // each of the others a quarter.
    game->items = {TokenTemplate(sounds), TokenTemplate(sounds), PowerupTemplate(sounds), ContinueTemplate(sounds)};
    game->itemRate = 3;
    // Perfect within a quarter unit of the centre; good within 0.6; anywhere else on
    // the top a few points.
    game->landingBonuses = {{0.25f, 100}, {0.6f, 50}, {1.5f, 10}};
    game->levelUpEveryScore = 1000;
    game->mainMenuLevelName = "Menu";
    game->soundLevelUp = sounds.levelUp;
    game->soundGameOver = sounds.gameOver;
    game->playerObjects = BuildPlayers(sounds);
    return game;
}

void BuildMusic(const Sounds& sounds) {
    // LoadLevel finds the object by this name, while ELPGlobalMusic and ELPToggleSound search by
    // the tag; both have to stay in step with those classes.
    SceneObject* o = CreateObject(kMusicObject);
    o->tag = "Music";
    auto* source = o->AddComponent<AudioSource>();
    source->clip = sounds.music;
    source->loop = true;
    source->volume = 0.4f;
    source->playOnAwake = true;
    // Added last, once the tag is set, because its Awake counts the tagged objects and may destroy
    // this one at once. Nothing should use the object after this line.
    o->AddComponent<ELPGlobalMusic>();
}

// ---- the screens -------------------------------------------------------------------

SceneObject* Screen(Transform* canvas, const char* name, bool dimmed) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    // The dim image takes the presses that miss a button, so they do not fall through to a screen
    // below, such as the jump area.
    if (dimmed) kit::Kit().Image(o, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    return o;
}

// A character's face for the picker, in canvas units.
SceneObject* CharacterIcon(const kit::Kit& kit, kit::Parent parent, const Character& c) {
    SceneObject* icon = CreateObject(std::string("Icon") + c.name, parent.transform());
    EnsureRectTransform(*icon).Place({0.5f, 0.5f}, {260, 260});
    // Two plain shapes, tinted and sized, make up the whole face.
    SpriteRef round = ProceduralSprites::RoundedRect(128, 128, 40);
    SpriteRef circle = ProceduralSprites::Circle(128);
    kit.Image(icon, {.name = "Body", .sprite = round, .color = c.coat, .size = {240, 240}});
    kit.Image(icon, {.name = "Belly", .sprite = circle, .color = c.belly, .size = {150, 100}, .position = {0, -42}});
    // The eyes centre on x 15 and each pupil sits 12 right of its eye, so the face looks to the
    // right, the way the leaps go.
    kit.Image(icon, {.name = "EyeL", .sprite = circle, .color = colors.eye, .size = {66, 66}, .position = {-30, 42}});
    kit.Image(icon, {.name = "EyeR", .sprite = circle, .color = colors.eye, .size = {66, 66}, .position = {60, 42}});
    kit.Image(icon, {.name = "PupilL", .sprite = circle, .color = colors.pupil, .size = {30, 30}, .position = {-18, 42}});
    kit.Image(icon, {.name = "PupilR", .sprite = circle, .color = colors.pupil, .size = {30, 30}, .position = {72, 42}});
    return icon;
}

void BuildPicker(const kit::Kit& kit, SceneObject* pause) {
    const Palette& ui = kit.palette();
    auto card = kit.Panel(pause, {.name = "Characters", .color = ui.panel, .size = {860, 460}, .position = {0, 180}});
    auto* picker = card.object->AddComponent<ELPPlayerSelection>();
    kit.Text(card, {.name = "PickLabel", .text = "CHARACTER", .color = ui.onSecondary, .fontSize = 46, .bold = true,
                    .size = Vec2{600, 70}, .position = {0, 180}});
    // Paired with Characters() by position and read without a bounds check, so a new character
    // needs a price here. The first is 0 so that one is open from the start; with 12 tokens the
    // first two are.
    const int prices[] = {0, 5, 15, 30};
    int i = 0;
    for (const Character& c : Characters())
        picker->playerList.push_back({CharacterIcon(kit, card, c), float(prices[i++])});
    auto token = kit.Panel(card, {.name = "TokenIcon", .color = colors.token, .size = {300, 90},
                                  .position = {0, -175}});
    // ShowPlayer looks for a child called "Text" and writes the missing tokens there, replacing
    // this 5.
    kit.Text(token, {.name = "Text", .text = "5", .color = ui.onSecondary, .fontSize = 44, .bold = true,
                     .size = Vec2{120, 80}, .position = {-40, 0}});
    kit.Text(token, {.name = "Label", .text = "TOKENS", .color = ui.onSecondary, .fontSize = 32, .size = Vec2{160, 80},
                     .position = {70, 0}});
    picker->tokenIcon = token.object;
    // A lambda is used because ChangePlayer needs a step. The picker sits on the card that holds
    // this button, so the captured pointer serves as long as the card does.
    kit.Button(card, {.name = "PreviousCharacter", .label = "<", .style = kit::ButtonStyle::Secondary,
                      .size = {140, 140}, .position = {-320, 0},
                      .onClick = {"PreviousCharacter", picker, [picker] { picker->ChangePlayer(-1); }}});
    kit.Button(card, {.name = "NextCharacter", .label = ">", .style = kit::ButtonStyle::Secondary,
                      .size = {140, 140}, .position = {320, 0},
                      .onClick = {"NextCharacter", picker, [picker] { picker->ChangePlayer(1); }}});
}

void BuildStatistics(const kit::Kit& kit, SceneObject* pause) {
    const Palette& ui = kit.palette();
    SceneObject* screen = Screen(&pause->transform(), "Statistics", true);
    // The labels do not exist yet, so a refresh at this moment finds none and skips them. They
    // fill when the screen is next shown.
    screen->AddComponent<ELPStatistics>();
    auto board = kit.Panel(screen, {.name = "Board", .color = ui.panel, .size = {920, 900}, .position = {0, 60}});
    kit.Text(board, {.name = "StatsTitle", .text = "STATISTICS", .color = ui.primary, .fontSize = 72, .bold = true,
                     .size = Vec2{860, 110}, .position = {0, 360}});
    // These are the names ELPStatistics::Refresh looks up; a name changed on one side only leaves
    // its line without a value.
    const char* names[] = {"TextDistance", "TextStreak", "TextTokens", "TextPowerups", "TextPowerupStreak",
                           "TextCharacters"};
    // Six rows 100 apart run from 220 down to -280, between the title at 360 and the close button
    // at -360. A seventh would land on the button.
    float y = 220;
    for (const char* name : names) {
        kit.Text(board, {.name = name, .color = ui.onSecondary, .fontSize = 44, .bold = true, .size = Vec2{860, 80},
                         .position = {0, y}});
        y -= 100;
    }
    // The two buttons share this handle and test it before use, instead of holding a bare pointer.
    Ref<SceneObject> self = screen;
    kit.Button(board, {.name = "CloseStatistics", .label = "CLOSE", .size = {420, 130}, .position = {0, -360},
                       .onClick = {"CloseStatistics", screen, [self] { if (self) self->SetActive(false); }}});
    // Hidden only when the board is complete. Each later showing enables ELPStatistics, which
    // rereads the totals.
    screen->SetActive(false);
    // Placed on the pause screen, since a button on the hidden statistics screen could not open
    // it.
    kit.Button(pause, {.name = "StatisticsButton", .label = "STATS", .style = kit::ButtonStyle::Secondary,
                       .size = {400, 130}, .position = {-220, 250}, .anchor = {0.5f, 0},
                       .onClick = {"ShowStatistics", screen, [self] { if (self) self->SetActive(true); }}});
}

// Every button on the screens clicks (one of a few takes) on the controller's source.
void AddClickSounds(SceneObject* canvas, const Sounds& sounds) {
    // The argument asks for inactive objects as well: the statistics screen is already hidden
    // here, and its close button should click too.
    for (Button* button : canvas->GetComponentsInChildren<Button>(true)) {
        auto* click = button->sceneObject().AddComponent<ELPPlaySound>();
        click->sounds = sounds.clicks;
        // Otherwise each button would sound once when it starts, before being pressed.
        click->playOnStart = false;
        // Joins the action the button already has. The name must be in ELPPlaySound's method
        // table, where it stands for the random pick.
        button->onClick.AddMethod("PlaySound", click);
    }
}

void BuildScreens(ELPGameController* game, const Sounds& sounds) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    SceneObject* canvas = &kit::CreateScreenCanvas("Canvas")->sceneObject();
    Transform* root = &canvas->transform();
    // The definition is taken by value, so making it bold changes only this copy.
    auto label = [&](kit::Parent parent, kit::TextDef def) {
        def.bold = true;
        return kit.Text(parent, def);
    };

    // In game: the whole screen charges while pressed; the score, the pause button
    // and the power-up's clock sit on top.
    SceneObject* play = Screen(root, "GameCanvas", false);
    // Clear in colour but still a target for presses. It is made first so that the pause button,
    // added later, lies above it and gets its own presses.
    auto* touch = kit.Image(play, {.name = "JumpArea", .color = Colors::Clear, .raycastTarget = true, .stretch = true});
    touch->sceneObject().AddComponent<ELPButtonFunction>();
    game->scoreText = label(play, {.name = "Score", .text = "0", .color = Colors::White, .fontSize = 150,
                                   .effect = TextEffect::Outline, .effectColor = colors.skyTop,
                                   .effectDistance = {4, 4}, .size = Vec2{700, 200}, .position = {0, -170},
                                   .anchor = {0.5f, 1}});
    // Anchored to the top left corner, so the offset runs right and down; the clock below mirrors
    // it from the top right.
    kit.IconButton(play, {.name = "PauseButton", .icon = Icon::Pause, .size = 130, .position = {110, -110},
                          .anchor = {0, 1}, .onClick = {game, "Pause"}});
    // A filled image can be drawn in part, which lets the star serve as a clock.
    Image* clock = kit.Image(play, {.name = "PowerupIcon", .sprite = ProceduralSprites::Star(128),
                                    .color = colors.powerup, .type = ImageType::Filled, .size = {130, 130},
                                    .position = {-110, -110}, .anchor = {1, 1}});
    game->powerups = {ELPGameController::Powerup{.icon = clock}};
    label(play, {.name = "Hint", .text = "HOLD TO CHARGE  -  RELEASE TO LEAP", .color = Colors::White,
                 .fontSize = 40, .effect = TextEffect::Shadow, .size = Vec2{1000, 80}, .position = {0, 140},
                 .anchor = {0.5f, 0}});
    // The popup over the play: its label is its child "Text".
    SceneObject* popup = CreateObject("BonusText", &play->transform());
    EnsureRectTransform(*popup).Place({0.5f, 1}, {900, 140}, {0, -330});
    popup->AddComponent<Animator>()->SetController(BonusAnimator());
    label(popup, {.name = "Text", .color = ui.accent, .fontSize = 100, .effect = TextEffect::Outline,
                  .effectColor = colors.skyTop, .effectDistance = {4, 4}, .size = Vec2{900, 140}});
    game->bonusText = popup;

    // Paused, and the start: play, pick a character, statistics, the launcher.
    SceneObject* pause = Screen(root, "PauseCanvas", true);
    kit.Title(pause, {.name = "Title", .text = "ENDLESS LEAP", .maxSize = 150, .position = {0, -200}});
    game->highScoreText = label(pause, {.name = "Best", .text = "BEST 0", .color = ui.accent, .fontSize = 64,
                                        .effect = TextEffect::Shadow, .size = Vec2{900, 100}, .position = {0, -420},
                                        .anchor = {0.5f, 1}});
    BuildPicker(kit, pause);
    // The start screen and the pause screen are one, so starting to play is the same call as
    // resuming.
    kit.Button(pause, {.name = "PlayButton", .label = "PLAY", .size = {560, 170}, .position = {0, 480},
                       .anchor = {0.5f, 0}, .onClick = {game, "Unpause"}});
    kit.Button(pause, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                       .size = {400, 130}, .position = {220, 250}, .anchor = {0.5f, 0},
                       .onClick = {game, "MainMenu"}});
    BuildStatistics(kit, pause);
    auto* sound = pause->AddComponent<ELPToggleSound>();
    // Only the controller's source is listed, as ELPToggleSound::Start appends the music by tag.
    // Being first, this source also supplies the volume used when none is stored.
    sound->sounds = {game->GetComponent<AudioSource>()};
    // The face is the image that Apply fades to half while the sound is off.
    sound->buttonImage = kit.IconButton(pause, {.name = "SoundButton", .icon = Icon::SoundOn, .size = 130,
                                                .position = {-110, -110}, .anchor = {1, 1},
                                                .onClick = {sound, "ToggleSound"}})
                             .face;

    // Game over: the score and the best; one continue; again; the launcher.
    SceneObject* over = Screen(root, "GameOverCanvas", true);
    kit.Title(over, {.name = "Title", .text = "GAME OVER", .maxSize = 150, .position = {0, -300}});
    auto board = kit.Panel(over, {.name = "Board", .color = ui.panel, .size = {880, 380}, .position = {0, 200}});
    // Unlike scoreText, this label and the next are not handed to the controller, so code that
    // fills them has to find them; keep their names.
    label(board, {.name = "TextScore", .text = "SCORE 0", .color = ui.primary, .fontSize = 90, .size = Vec2{840, 130},
                  .position = {0, 70}});
    label(board, {.name = "TextHighScore", .text = "HIGH SCORE 0", .color = ui.onSecondary, .fontSize = 60,
                  .size = Vec2{840, 100}, .position = {0, -80}});
    kit.Button(over, {.name = "ButtonContinue", .label = "CONTINUE", .faceColor = colors.life, .size = {560, 150},
                      .position = {0, -110}, .onClick = {game, "Continue"}});
    kit.Button(over, {.name = "RestartButton", .label = "RESTART", .size = {560, 160}, .position = {0, -290},
                      .onClick = {game, "Restart"}});
    kit.Button(over, {.name = "GameOverMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                      .size = {560, 140}, .position = {0, -460}, .onClick = {game, "MainMenu"}});

    // All three screens are still active here, and nothing in this function hides them.
    game->gameCanvas = play;
    game->pauseCanvas = pause;
    game->gameOverCanvas = over;
    // Runs last because it reaches only the buttons that already exist under the canvas.
    AddClickSounds(canvas, sounds);
}

// The order matters: the backdrop hangs from the camera, the controller takes the rig, and the
// screens bind their buttons to the controller and its audio source.
void BuildJump() {
    const Sounds& sounds = Sounds::Get();
    auto [rig, camera] = BuildCamera();
    ELPGameController* game = BuildController(sounds, rig, camera);
    BuildMusic(sounds);
    BuildScreens(game, sounds);
}

}  // namespace

// Hands over the builder, not a built scene, so a reload builds every object anew, including the
// second music object that then gives way.
void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildJump); }

}  // namespace games::endlessleap
