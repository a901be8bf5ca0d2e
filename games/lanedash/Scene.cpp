// The scene "Dere Rezizidur": the start meadow, the controller with its lanes and
// drops, the hopper and its characters, the walls at the sides, the death line, the
// camera rig, and the game, start (with the shop) and game-over screens. Every number
// set on a component lives here; the templates and their art are in Templates.cpp.
#include "games/lanedash/Scene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/lanedash/Art.h"
#include "games/lanedash/LDGAnimateColors.h"
#include "games/lanedash/LDGBlock.h"
#include "games/lanedash/LDGButtonFunction.h"
#include "games/lanedash/LDGGameController.h"
#include "games/lanedash/LDGLoadLevel.h"
#include "games/lanedash/LDGPlayer.h"
#include "games/lanedash/LDGShop.h"
#include "games/lanedash/LDGTextByPlatform.h"
#include "games/lanedash/LDGToggleSound.h"
#include "games/lanedash/Templates.h"

namespace games::lanedash {

using namespace engine;

namespace {

// Where the forward button's lower edge sits (canvas units from the bottom centre of
// the screen), and the buttons' size; Space taps the button's middle.
constexpr Vec2 kForwardButton{170, 470};
// Space aims with these same constants, so its tap follows the button when either changes: x is
// 0.5 + 170 / 1080 = 0.657 of the width, y is (470 + 95) / 1920 = 0.294 of the height.
constexpr float kMoveButtonSize = 190;

// Fog and ambient light are static settings that belong to no scene object, so the scene sets both
// itself and does not inherit whatever was there before.
void BuildLighting() {
    RenderSettings::fog = false;
    RenderSettings::ambientLight = colors::ambient;
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({55, 35, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 246, 230);
    light->intensity = 1.0f;
}

// Builds the hopper around an outer object that carries the body, the trigger and the LDGPlayer,
// and an inner Body that carries the looks. The controller must exist already, because its
// playerObjects list is filled here.
LDGPlayer* BuildPlayer(const Shapes& shapes, const Sounds& sounds, LDGGameController* controller) {
    SceneObject* playerObject = CreateObject("Player");
    playerObject->tag = "Player";
    // Kinematic and without gravity, so scripts place the player and physics neither drops it nor
    // pushes it; the sphere is a trigger and reports contacts without stopping the hop.
    physics3d::AddBody(*playerObject, {.isKinematic = true, .useGravity = false});
    physics3d::AddSphere(*playerObject, {.radius = 0.28f, .center = {0, 0.3f, 0}, .isTrigger = true});
    auto* player = playerObject->AddComponent<LDGPlayer>();
    player->gameController = &controller->sceneObject();
    player->speed = 6;
    player->animationMove = HopClip(0.45f);
    player->animationCoin = CoinBounceClip();
    // The list keeps the order Crash, Splash, Caught, so reordering it in DeathEffects also
    // changes which effect sits at which index here.
    player->deathEffect = DeathEffects(sounds);
    player->soundMove = {sounds.hop};
    player->soundCoin = {sounds.coin};

    // The part the hop and coin clips move.
    SceneObject* body = CreateObject("Body", &playerObject->transform());
    // The clips find their target by the name "Body", so the looks hang under that object and
    // whichever one is shown hops and bounces with it. They are pushed in Characters() order, the
    // order the shop numbers its cards in, so index n means the same character in both places.
    for (const Character& character : Characters()) {
        SceneObject* look = CreateObject(character.name, &body->transform());
        BuildCharacter(&look->transform(), shapes, character);
        controller->playerObjects.push_back(look);
    }

    // Walls just past the outer columns, kept at the player's x: a hop into one is
    // pushed back.
    SceneObject* limits = CreateObject("MoveLimits");
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* wall = CreateObject(side < 0 ? "LimitRight" : "LimitLeft", &limits->transform());
        // The wall's centre is one unit past the outer column and the box is 0.2 thick, so its
        // inner face is 0.9 away. With the player's radius of 0.28, a sideways hop touches it
        // after about 0.62 of a unit, before reaching the next grid step.
        wall->transform().SetLocalPosition({0, 0, side * float(kPlayHalfWidth + 1)});
        physics3d::AddBox(*wall, {.size = {0.6f, 1, 0.2f}, .center = {0, 0.5f, 0}, .isTrigger = true});
        wall->AddComponent<LDGBlock>()->touchFunctions = {{.functionName = "CancelMove", .functionParameter = 0.1f}};
    }
    // The walls are a separate object that the player is given, not its children: as children they
    // would shift sideways with every hop and could never be reached.
    player->moveLimits = limits;
    return player;
}

// The death line follows the camera rig's x; its deadly edge trails three units
// behind, so a player standing still has a few seconds before it arrives.
SceneObject* BuildDeathLine(const Shapes& shapes, const Sounds& sounds) {
    SceneObject* line = CreateObject("DeathLine");
    // The line starts at x = -6 and its edge is 3 further back, so the deadly part begins at x =
    // -9, half a unit behind the rear end of the start ground at -8.5.
    line->transform().SetPosition({-6, 0, 0});
    SceneObject* edge = CreateObject("Edge", &line->transform());
    edge->transform().SetLocalPosition({-3, 0, 0});
    SceneObject* glow = AddMeshPart(&edge->transform(), "Glow", shapes.box, colors::deathLine, {0, 0.02f, 0},
                             {0.3f, 0.06f, 2 * kGroundHalfLength});
    auto* pulse = glow->AddComponent<LDGAnimateColors>();
    pulse->colorList = {colors::deathLineGlow, colors::deathLine};
    pulse->changeSpeed = 4;
    pulse->changeTime = 0.5f;
    // From end to end the span is 2 * (kPlayHalfWidth + 1), which is even for a whole
    // kPlayHalfWidth, so steps of two put a post on both ends. A half width of 4 would give posts
    // at -5, -3, -1, 1, 3 and 5.
    for (int z = -kPlayHalfWidth - 1; z <= kPlayHalfWidth + 1; z += 2)
        AddMeshPart(&edge->transform(), "Post", shapes.cylinder, colors::deathLine, {0, 0.4f, float(z)},
             {0.12f, 0.4f, 0.12f});
    // The trigger runs the full length of the ground, past the side walls, and from y = -0.5 to
    // 1.5, so neither a sideways step nor the height of a hop carries the player around it.
    physics3d::AddBox(*edge, {.size = {0.4f, 2, 2 * kGroundHalfLength}, .center = {0, 0.5f, 0}, .isTrigger = true});
    auto* block = edge->AddComponent<LDGBlock>();
    // The touch parameter is a float, hence the cast. A car sends the same "Die" with 0, so the
    // number is what tells the two deaths apart.
    block->touchFunctions = {{.functionName = "Die", .functionParameter = float(LDGPlayer::kCaught)}};
    block->soundHit = sounds.crash;
    return line;
}

SceneObject* BuildCameraRig() {
    SceneObject* rig = CreateObject("CameraRig");
    // Above and behind the player's left, looking ahead and down: forward runs up and
    // a little right on the screen, as the swipes do.
    Camera* camera = CreateCamera({.position = {-6.2f, 11.5f, -4.6f}, .eulerAngles = {50, 60, 0},
                                   .fieldOfView = 55, .farClipPlane = 80, .backgroundColor = colors::sky});
    // The rig is created at the origin, so the camera's offset inside it equals the position given
    // above; moving the rig then carries the camera along with its angle unchanged.
    camera->transform().SetParent(&rig->transform(), true);
    return rig;
}

// Makes an empty full-size layer for one screen. Because it stretches over the canvas, its
// children's anchors refer to the whole screen: {0.5, 1} is the top centre and {0, 1} the top left
// corner.
SceneObject* Screen(Transform* canvas, const char* name) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    return o;
}

// Builds the screen seen during play and leaves the canvas, the score text and the group of arrows
// in the controller's fields, which is how the controller reaches them later.
void BuildGameScreen(const kit::Kit& kit, Transform* root, LDGGameController* controller) {
    SceneObject* game = Screen(root, "GameCanvas");
    controller->gameCanvas = game;
    controller->scoreText = kit.Text(game, {.name = "ScoreText", .text = "0", .color = Colors::White, .fontSize = 150,
                                            .bold = true, .effect = TextEffect::Outline, .effectDistance = {5, 5},
                                            .size = Vec2{600, 200}, .position = {0, -170}, .anchor = {0.5f, 1}});
    kit.IconButton(game, {.name = "PauseButton", .icon = Icon::Pause, .size = 130, .position = {110, -110},
                          .anchor = {0, 1}, .onClick = {controller, "Pause"}});

    // Four arrows in a diamond, each the way its swipe goes; one held down keeps hopping.
    SceneObject* moves = CreateObject("MoveButtons", &game->transform());
    EnsureRectTransform(*moves).Stretch();
    struct Arrow {
        const char* name;
        const char* direction;
        Vec2 position;
        float angle;  // turn of the play glyph, degrees (its drawing points the other way at 0)
    };
    // The glyph points left at 0 and turns anticlockwise: 225 ends at 45 degrees, up and right,
    // for forward; 315 up and left, 135 down and right, 45 down and left. The positions match,
    // with right and backward 240 units lower, so a changed direction needs both its angle and its
    // place changed.
    const Arrow arrows[] = {{"ForwardButton", "forward", kForwardButton, 225},
                            {"LeftButton", "left", {-kForwardButton.x, kForwardButton.y}, 315},
                            {"RightButton", "right", {kForwardButton.x, kForwardButton.y - 240}, 135},
                            {"BackwardButton", "backward", {-kForwardButton.x, kForwardButton.y - 240}, 45}};
    for (const Arrow& arrow : arrows) {
        auto button = kit.IconButton(moves, {.name = arrow.name, .icon = Icon::Play, .size = kMoveButtonSize,
                                             .position = arrow.position, .anchor = {0.5f, 0}});
        // The icon may be null, so the turn is applied only when there is one; the button itself
        // works without it.
        if (button.icon) button.icon->transform().SetLocalEulerAngles({0, 0, arrow.angle});
        // The kit button is given no onClick: the hop comes from this component alone, so one
        // press cannot count twice.
        auto* hold = button.object->AddComponent<LDGButtonFunction>();
        hold->functionTarget = &controller->sceneObject();
        // The call is made by name on the controller's object, with the direction as its argument.
        // The compiler does not check either string, so renaming MovePlayer or a direction means
        // changing it here too.
        hold->functionName = "MovePlayer";
        hold->functionParameter = arrow.direction;
    }
    controller->moveButtonsObject = moves;
}

// Builds the screen that serves both as start screen and as pause screen. It needs the
// controller's AudioSource to be in place already, since the sound switch looks it up here.
void BuildPauseScreen(const kit::Kit& kit, Transform* root, LDGGameController* controller) {
    const Palette& p = kit.palette();
    SceneObject* pause = Screen(root, "PauseCanvas");
    controller->pauseCanvas = pause;
    // The whole screen starts (or resumes) the game.
    Image* tapArea = kit.Image(pause, {.name = "StartButton", .color = Colors::Clear, .raycastTarget = true,
                                       .stretch = true});
    // The image is clear but still a raycast target, so it takes taps while showing nothing. It is
    // created before the shop and the buttons so that it lies beneath them; otherwise choosing a
    // character would start the game.
    tapArea->sceneObject().AddComponent<Button>()->onClick.AddMethod("Unpause", controller);

    kit.Title(pause, {.name = "Title", .text = "LANE DASH", .position = {0, -200}});
    controller->highScoreText = kit.Text(pause, {.name = "TextBest", .text = "BEST 0", .color = Colors::White,
                                                 .fontSize = 60, .bold = true, .effect = TextEffect::Outline,
                                                 .effectDistance = {3, 3}, .size = Vec2{700, 90},
                                                 .position = {0, -380}, .anchor = {0.5f, 1}});
    // With raycastTarget off, a tap on this strip passes through to the start button under it. The
    // strip begins 300 units above the bottom and is 200 high, enough to back both hint lines at
    // 395 and 325.
    kit.Panel(pause, {.name = "HintBack", .color = Color(0.08f, 0.12f, 0.2f, 0.35f), .raycastTarget = false,
                      .size = {760, 200}, .position = {0, 300}, .anchor = {0.5f, 0}});
    Text* hint = kit.Text(pause, {.name = "Hint", .text = "TAP TO START", .color = Colors::White, .fontSize = 70,
                                  .bold = true, .size = Vec2{760, 100}, .position = {0, 395}, .anchor = {0.5f, 0}});
    // It must sit on the hint's own object, because it looks for the Text there; the wording above
    // is what shows until its Start runs.
    hint->sceneObject().AddComponent<LDGTextByPlatform>();
    kit.Text(pause, {.name = "HintSub", .text = "swipe diagonally or use the arrows", .color = Colors::White,
                     .fontSize = 38, .size = Vec2{760, 60}, .position = {0, 325},
                     .anchor = {0.5f, 0}});

    // The shop: one card per character, tinted by its state.
    auto shopPanel = kit.Panel(pause, {.name = "Shop", .size = {1000, 430}, .position = {0, 160}});
    kit.Text(shopPanel, {.name = "ShopTitle", .text = "CHARACTERS", .color = p.onSecondary, .fontSize = 50,
                         .bold = true, .size = Vec2{500, 70}, .position = {-180, 165}});
    auto* shop = shopPanel.object->AddComponent<LDGShop>();
    kit.Image(shopPanel, {.name = "CoinIcon", .sprite = kit::CircleSprite(), .color = colors::gold, .size = {56, 56},
                          .position = {330, 165}});
    shop->coinsText = kit.Text(shopPanel, {.name = "TextCoins", .text = "0", .color = p.onSecondary, .fontSize = 50,
                                           .bold = true, .alignment = TextAnchor::MiddleRight,
                                           .size = Vec2{260, 70}, .position = {160, 165}});
    int index = 0;
    for (const Character& character : Characters()) {
        // Four characters land at x = -360, -120, 120 and 360. Cards 210 wide leave gaps of 30,
        // and the last one ends at 465, inside the panel's half width of 500; a fifth would be
        // centred at 600 and fall outside.
        float x = -360 + 240 * float(index);
        Image* card = kit.Image(shopPanel, {.name = "Item" + std::to_string(index),
                                            .sprite = kit::RoundedRectSprite(30), .type = ImageType::Sliced,
                                            .raycastTarget = true, .size = {210, 290}, .position = {x, -40}});
        // The index is captured by value because the loop goes on counting; by reference, every
        // card would refer to a variable that is gone once this function returns.
        card->sceneObject().AddComponent<Button>()->onClick.Add(
            "BuyItem", [shop, index] { shop->BuyItem(index); });
        kit.Image(card, {.name = "Swatch", .sprite = kit::CircleSprite(), .color = character.body, .size = {120, 120},
                         .position = {0, 50}});
        kit.Text(card, {.name = "TextName", .text = character.name, .color = p.onSecondary, .fontSize = 34,
                        .bold = true, .size = Vec2{200, 50}, .position = {0, -45}});
        // The shop expects the price under the child name "TextPrice", so the name is part of the
        // contract and not just a label.
        kit.Text(card, {.name = "TextPrice", .text = std::to_string(character.cost), .color = p.primary,
                        .fontSize = 40, .bold = true, .size = Vec2{200, 50}, .position = {0, -105}});
        // Pushed in step with index, so the number a card sends to BuyItem is its own place in
        // this list. A cost of 0 makes the item start unlocked, as FROGGY does; CHICK at 20 starts
        // locked.
        shop->shopItems.push_back({.itemButton = card, .lockState = character.cost == 0 ? 1 : 0,
                                   .costToUnlock = character.cost, .playerUnlockKey = character.unlockKey});
        ++index;
    }

    // The sound switch, top right; it dims when off.
    SceneObject* soundSwitch = CreateObject("SoundSwitch", &pause->transform());
    // The switch has an object of its own because the button needs a finished toggle for its
    // onClick, while the toggle needs the button's icon; creating the toggle first and filling in
    // buttonImage afterwards resolves the circle.
    auto* toggle = soundSwitch->AddComponent<LDGToggleSound>();
    // This is the source that the game's sounds play on, so setting its volume silences them
    // together. Were it added after this screen is built, the lookup would find nothing and the
    // switch would only dim its icon.
    toggle->soundObject = controller->sceneObject().GetComponent<AudioSource>();
    toggle->buttonImage = kit.IconButton(pause, {.name = "SoundButton", .icon = Icon::SoundOn, .size = 130,
                                                 .position = {-110, -110}, .anchor = {1, 1},
                                                 .onClick = {toggle, "ToggleSound"}})
                              .icon;

    kit.Button(pause, {.name = "PauseMenuButton", .label = "MENU", .faceColor = Rgb255(92, 150, 220),
                       .labelColor = Colors::White,
                       .size = {380, 130}, .position = {0, 140}, .anchor = {0.5f, 0},
                       .onClick = {controller, "MainMenu"}});
}

void BuildGameOverScreen(const kit::Kit& kit, Transform* root, LDGGameController* controller) {
    const Palette& p = kit.palette();
    SceneObject* over = Screen(root, "GameOverCanvas");
    // The dimmer covers the whole screen and takes taps, so the screens beneath get none while the
    // game is over; the board and the buttons come after it and lie on top.
    kit.Image(over, {.name = "Dim", .color = colors::dim, .raycastTarget = true, .stretch = true});
    auto board = kit.Panel(over, {.name = "Board", .size = {880, 760}, .position = {0, 120}});
    kit.Text(board, {.name = "GameOverText", .text = "GAME OVER", .color = p.onSecondary, .fontSize = 96,
                     .bold = true, .size = Vec2{820, 130}, .position = {0, 270}});
    // Unlike the score text of the game screen, this text and the high score are not stored in the
    // controller, which gets just the canvas. Their names are what identifies them there.
    kit.Text(board, {.name = "TextScore", .text = "SCORE 0", .color = p.primary, .fontSize = 90, .bold = true,
                     .size = Vec2{820, 120}, .position = {0, 120}});
    kit.Text(board, {.name = "TextHighScore", .text = "HIGH SCORE 0", .color = p.onSecondary, .fontSize = 56,
                     .bold = true, .size = Vec2{820, 80}, .position = {0, 10}});
    kit.Button(board, {.name = "RestartButton", .label = "RESTART", .size = {600, 150}, .position = {0, -140},
                       .onClick = {controller, "Restart"}});
    kit.Button(board, {.name = "MenuButton", .label = "MENU", .faceColor = Rgb255(92, 150, 220),
                       .labelColor = Colors::White, .size = {600, 130}, .position = {0, -290},
                       .onClick = {controller, "MainMenu"}});
    // The store page, as the build's settings give it.
    auto* leave = controller->sceneObject().AddComponent<LDGLoadLevel>();
    // The link is read from the settings when the button is pressed, not when the scene is built.
    // The captured component lives on the controller's object, so that object must outlast the
    // button.
    kit.Button(over, {.name = "MoreGamesButton", .label = "MORE GAMES", .faceColor = Rgb255(255, 196, 40),
                      .labelColor = Rgb255(90, 60, 20), .size = {480, 110}, .position = {0, -360},
                      .onClick = {"LoadURL", leave, [leave] {
                                      leave->LoadURL(Services().settings().storePageLink);
                                  }}});
    controller->gameOverCanvas = over;
}

// Assembles the scene in order of dependence: the controller and its audio source first, then the
// player, death line and camera that it refers to, and last the screens, whose buttons and
// switches point back at it.
void BuildLaneDash() {
    const Shapes shapes = Shapes::Make();
    const Sounds& sounds = Sounds::Get();
    BuildLighting();
    BuildStartGround(shapes);

    SceneObject* controllerObject = CreateObject("GameController");
    // Sounds are sent to an object found by its tag, so the tag and the AudioSource added below
    // belong together on this object.
    controllerObject->tag = "GameController";
    auto* controller = controllerObject->AddComponent<LDGGameController>();
    controllerObject->AddComponent<AudioSource>();  // every sound of the game plays here
    controller->lanes = {{.laneObject = GrassLaneTemplate(shapes), .laneChance = 3, .itemChance = 0.4f},
                         {.laneObject = RoadLaneTemplate(shapes, sounds), .laneChance = 3, .itemChance = 0.35f},
                         {.laneObject = RiverLaneTemplate(shapes), .laneChance = 2, .itemChance = 0.25f}};
    controller->objectDrops = {{.droppedObject = CoinTemplate(shapes, sounds)}};
    // Must agree with the start ground, which ends at x = 3.5: a lane's slab reaches half a unit
    // to each side of its centre, so moving one without the other leaves a gap or an overlap.
    controller->nextLanePosition = kFirstLane;
    controller->mainMenuLevelName = "Menu";
    // A slow start that quickens with every five coins, up to twice the pace.
    controller->deathLineSpeed = 0.5f;
    // Five increases bring 0.5 to 1.0; a sixth would make 1.1, already past the maximum of 1.05
    // set next.
    controller->deathLineSpeedIncrease = 0.1f;
    controller->deathLineSpeedMax = 1.05f;
    controller->soundLevelUp = sounds.levelUp;
    controller->soundGameOver = sounds.gameOver;

    BuildPlayer(shapes, sounds, controller);
    controller->deathLineObject = BuildDeathLine(shapes, sounds);
    controller->cameraObject = BuildCameraRig();

    const kit::Kit kit(UiPalette());
    Transform* root = &kit::CreateScreenCanvas("Canvas", 10)->transform();
    // The three screens share one canvas and are added from back to front, so the pause screen
    // lies over the arrows and the game-over screen over both.
    BuildGameScreen(kit, root, controller);
    BuildPauseScreen(kit, root, controller);
    BuildGameOverScreen(kit, root, controller);

    // Space taps the forward arrow (and the start screen under it); the arrow keys hop
    // through the player's own keyboard axes.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {
        {.key = Key::Space,
         .point = {0.5f + kForwardButton.x / 1080, (kForwardButton.y + kMoveButtonSize / 2) / 1920}}};
}

}  // namespace

// The builder is handed over uncalled, so registering creates no objects.
void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildLaneDash); }

}  // namespace games::lanedash
