// The scenes "Pointer" and "Snake" (the same game): the camera, the glowing frame
// whose edges end the game, the head with the game manager, the circle template and
// the menu. Every number set on a component lives here; the palette, sprites and
// sounds are in Art.cpp, the circle in Templates.cpp.
#include "games/pointer/Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/pointer/Art.h"
#include "games/pointer/Circle.h"
#include "games/pointer/GameManager1.h"
#include "games/pointer/SmallComponents.h"
#include "games/pointer/Templates.h"

namespace games::pointer {

using namespace engine;

namespace {

// Half the view's height in world units, so the screen shows y from -5 to 5. BuildPointer works
// out the half width from it, and the glow and the bars scale with both.
constexpr float kCameraSize = 5;
// The frame's bars lie just outside the screen's edges, so the head touches them only
// when the pointer takes it right to an edge.
constexpr float kFrameThickness = 0.3f;

// The bars are placed at plus and minus the half extents in world positions, so this relies on the
// camera looking at the origin.
void BuildField(float halfW, float halfH) {
    SceneObject* field = CreateObject("Field");
    auto* glow = CreateObject("Glow", &field->transform())
                     ->AddComponent<SpriteRenderer>(ProceduralSprites::SoftDot(256), colors.nightGlow);
    // The 256-pixel dot counts as 2.56 units across, so with halfH 5 the scale is 10 / 2.56, about
    // 3.9, and the glow spans the screen's full height.
    glow->transform().SetLocalScale(Vec3(halfH * 2 / 2.56f));
    // Drawing order runs from the glow at -100 through the frame at 1, the connecting lines at 5
    // and the discs at 10 to the eyes at 11. A new sprite has to fit into that sequence.
    glow->sortingOrder = -100;
    // For the bottom bar with halfH 5, the centre is -5 - 0.15 + 0.08 = -5.07, so its inner edge
    // lies at -4.92 and a strip 0.08 high shows on screen. The extra 1 in each length carries a
    // bar 0.5 past both ends, so neighbouring bars overlap and leave no gap at the corners.
    struct Bar {
        const char* name;
        Vec2 at, size;
    } bars[] = {
        {"WallLeft", {-halfW - kFrameThickness / 2 + 0.08f, 0}, {kFrameThickness, halfH * 2 + 1}},
        {"WallRight", {halfW + kFrameThickness / 2 - 0.08f, 0}, {kFrameThickness, halfH * 2 + 1}},
        {"WallBottom", {0, -halfH - kFrameThickness / 2 + 0.08f}, {halfW * 2 + 1, kFrameThickness}},
        {"WallTop", {0, halfH + 0.3f + kFrameThickness / 2 + 0.08f}, {halfW * 2 + 1, kFrameThickness}},
    };
    for (const Bar& b : bars) {
        SceneObject* wall = CreateObject(b.name, &field->transform());
        wall->tag = "Wall";
        wall->transform().SetPosition({b.at, 0});
        physics2d::AddBox(*wall, {.size = b.size, .isTrigger = true});
        // The art sits on a child because it is sized by scaling. Scaling the wall itself would
        // stretch its trigger too, and the box already has its full size in world units.
        SceneObject* art = CreateObject("Art", &wall->transform());
        art->transform().SetLocalScale({b.size, 1});
        art->AddComponent<SpriteRenderer>(ProceduralSprites::Square(4, 4), colors.frame)->sortingOrder = 1;
    }
}

// The head is built from the same parts as a caught circle, so it can stand first in the snake,
// and the game manager lives on the same object. Both materials also go into the circle template:
// a change to either one shows on the head and on its clones together.
GameManager1* BuildHead(const MaterialRef& spriteMaterial, const MaterialRef& lineMaterial) {
    SceneObject* head = CreateObject("Head");
    Circle* circle = BuildCircleParts(*head, colors.head, spriteMaterial, lineMaterial);
    circle->isItem = false;
    circle->isOnSnake = true;
    SceneObject* eyes = CreateObject("Eyes", &head->transform());
    auto* eyesSprite = eyes->AddComponent<SpriteRenderer>(EyesSprite());
    // One above the disc's 10, so the eyes stay on top of the head.
    eyesSprite->sortingOrder = 11;

    auto* game = head->AddComponent<GameManager1>();
    game->circle = CircleTemplate(spriteMaterial, lineMaterial);
    game->spriteMaterial = spriteMaterial;
    game->lineMaterial = lineMaterial;
    // The eyes are not given spriteMaterial, so changing that material does not reach them. This
    // list gives the manager both head sprites directly.
    game->headSprites = {circle->sr, eyesSprite};
    game->soundPoint = Sounds::Get().point;
    game->soundGameOver = Sounds::Get().gameOver;
    game->audioSource = head->AddComponent<AudioSource>();
    return game;
}

// Makes a full-screen parent whose CanvasGroup lets everything under it fade through a single
// alpha.
CanvasGroup* Group(Transform* canvas, const char* name) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    return o->AddComponent<CanvasGroup>();
}

// Needs the finished game manager, because the buttons take it as their click target and its text
// and group fields are filled in here.
void BuildUi(GameManager1* game) {
    const kit::Kit kit(UiPalette());
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();

    // Parented to the canvas root rather than the menu, so the running score does not fade with
    // the menu.
    game->textScore = kit.Text(root, {.name = "TextScore", .text = "Score: 0", .color = colors.text,
                                      .fontSize = 72, .bold = true, .effect = TextEffect::Shadow,
                                      .effectDistance = {3, -5}, .size = Vec2{900, 110},
                                      .position = {0, -110}, .anchor = {0.5f, 1}});

    CanvasGroup* menu = Group(root, "Menu");
    kit.Title(menu, {.name = "Title", .text = "POINTER", .color = colors.head, .maxSize = 200,
                     .position = {0, -300}});
    game->textStart = kit.Text(menu, {.name = "TextStart", .text = "FOLLOW THE FINGER", .color = colors.circle,
                                      .fontSize = 58, .bold = true, .size = Vec2{980, 90},
                                      .position = {0, -560}, .anchor = {0.5f, 1}});
    // The panel is the parent of both score lines, so their positions are offsets within it and
    // they move along with it.
    auto board = kit.Panel(menu, {.name = "Scores", .size = {780, 260}, .position = {0, 60}});
    game->textBestScore = kit.Text(board, {.name = "TextBestScore", .text = "Best score: 0", .color = colors.text,
                                           .fontSize = 70, .bold = true, .size = Vec2{740, 100},
                                           .position = {0, 50}});
    game->textLastScore = kit.Text(board, {.name = "TextLastScore", .text = "Last score: 0",
                                           .color = colors.text, .fontSize = 54, .size = Vec2{740, 80},
                                           .position = {0, -60}});
    // The click is bound by method name, so this string has to match the entry in the manager's
    // method table. The Space key's tap point in BuildPointer also depends on where this button
    // sits.
    kit.Button(menu, {.name = "StartButton", .label = "START", .size = {600, 180}, .position = {0, 560},
                      .anchor = {0.5f, 0}, .onClick = {game, "OnClickedStart"}});
    // The small buttons: leaderboard, replay (only with a video) and the link.
    auto leaderboard = kit.Button(menu, {.name = "ButtonLeaderboard", .label = "TOP", .style = kit::ButtonStyle::Secondary,
                                         .size = {220, 110}, .position = {-250, 400}, .anchor = {0.5f, 0}});
    auto* top = leaderboard.object->AddComponent<ButtonLeaderboard>();
    leaderboard.button->onClick.AddMethod("OnClicked", top);
    auto replay = kit.Button(menu, {.name = "ButtonReplay", .label = "REPLAY", .style = kit::ButtonStyle::Secondary,
                                    .size = {220, 110}, .position = {0, 400}, .anchor = {0.5f, 0}});
    // This component does two jobs: it takes the click, and on waking it hides the whole button
    // unless a video is recorded in the preferences.
    auto* replayer = replay.object->AddComponent<ButtonReplay>();
    replay.button->onClick.AddMethod("OnClicked", replayer);
    auto more = kit.Button(menu, {.name = "ButtonOpenUrl", .label = "MORE", .style = kit::ButtonStyle::Secondary,
                                  .size = {220, 110}, .position = {250, 400}, .anchor = {0.5f, 0}});
    auto* link = more.object->AddComponent<ButtonOpenUrl>();
    link->url = Services().settings().socialPageLink;
    more.button->onClick.AddMethod("OnClicked", link);
    // Despite its name, this hides the link button on phones and tablets.
    more.object->AddComponent<DesactivateIfWeb>();

    CanvasGroup* instructions = Group(root, "Instructions");
    kit.Text(instructions, {.name = "HowTo",
                            .text = "Steer the head with your finger\nCatch the gold circles\nNever cross your own lines",
                            .color = colors.text, .fontSize = 52, .size = Vec2{960, 260}, .position = {0, -200}});

    // Outside the menu's fade: the home button comes back after a crossed line.
    auto home = kit.Button(root, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                                  .size = {420, 130}, .position = {0, 220}, .anchor = {0.5f, 0},
                                  .onClick = {game, "menu"}});

    CreateObject("BackButtonHandler")->AddComponent<AndroidBackButtonHandler>();

    // Whole groups are handed over, so a widget added under either one later fades with it and
    // needs no wiring of its own.
    game->menu_canvasGroups = {menu};
    game->instruction_canvasGroups = {instructions};
    game->home = home.object;
}

// The order matters: the camera's aspect gives the field its width, the head needs both materials,
// and the UI needs the manager that BuildHead returns.
void BuildPointer() {
    Camera* cam = CreateCamera({.orthographic = true, .orthographicSize = kCameraSize, .backgroundColor = colors.night});
    // On a 1080 by 1920 screen the aspect is 0.5625, which makes halfW 2.8125.
    float halfH = kCameraSize, halfW = kCameraSize * cam->aspect();
    BuildField(halfW, halfH);
    MaterialRef spriteMaterial = MakeMaterial("pointer.sprites", Colors::White, ShaderKind::Unlit, BlendMode::Alpha);
    MaterialRef lineMaterial = MakeMaterial("pointer.lines", Colors::White, ShaderKind::Unlit, BlendMode::Alpha);
    GameManager1* game = BuildHead(spriteMaterial, lineMaterial);
    BuildUi(game);
    // Space presses START; the arrows drag the pointer, which the head follows.
    auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
    // The point is a fraction of the screen: 610 / 1920 is about 0.32 of the height, which lands
    // on START, placed 560 up from the bottom. If that button moves, this has to move with it.
    keys->taps = {{.key = Key::Space, .point = {0.5f, 610.0f / 1920}}};
    keys->arrows = TouchKeys::Arrows::Drag;
}

}  // namespace

// Both names share one builder, which is not told which scene it is building. The reload in Util
// goes by the active scene's name, so a player returns to whichever one was opened.
void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add(kSceneName, kBuildIndex, BuildPointer);
    // The launcher's "snake" tile opens the same game.
    catalogue.Add(kSnakeSceneName, kSnakeBuildIndex, BuildPointer);
}

}  // namespace games::pointer
