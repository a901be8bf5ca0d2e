// The scene "MainDunk": the camera with the column's walls, the ball and its light and
// flames, the segment templates on "obstacleManager", the sounds and the score and
// lose panels. Every number set on a component lives here.
#include "games/dunk/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/dunk/Art.h"
#include "games/dunk/BallManager.h"
#include "games/dunk/Movers.h"
#include "games/dunk/Templates.h"
#include "games/dunk/cameraMove.h"
#include "games/dunk/gameManagerdunk.h"

namespace games::dunk {

using namespace engine;

namespace {

// Half the view's height: 8 units show 16 from top to bottom. The wall lengths scale with it, but
// the sky's height of 17 is written out separately.
constexpr float kCameraSize = 8;
// The walls' inner faces stand at x = -4.2 and 4.2. Templates.cpp holds the same number as
// kInnerHalfWidth for its backdrop, so the two must change together.
constexpr float kWallInner = 4.2f;
constexpr float kWallThickness = 1;

// The camera carries the column's walls and the sky, so the column never ends.
void BuildCamera() {
    Camera* cam = CreateCamera({.orthographic = true, .orthographicSize = kCameraSize, .backgroundColor = colors.sky});
    SceneObject* holder = &cam->sceneObject();
    auto* move = holder->AddComponent<cameraMove>();
    move->came = cam;
    move->direction = 2;
    Transform* t = &holder->transform();

    SpriteRef gradient = ProceduralSprites::Gradient(colors.sky, colors.skyTop);
    Vec2 size = gradient->WorldSize();
    // Dividing by the sprite's own size makes the sky 10 by 17 units whatever the gradient's
    // resolution. Order -100 keeps it behind the segments, whose backdrops are at -50.
    Draw(t, "Sky", gradient, Colors::White, -100, {0, 0, 20}, {10 / size.x, 17 / size.y, 1});
    SpriteRef square = ProceduralSprites::Square(4, 4);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* wall = CreateObject(side < 0 ? "WallLeft" : "WallRight", t);
        wall->transform().SetLocalPosition({side * (kWallInner + kWallThickness / 2), 0, 10});
        // The collider is 32 units tall while the drawn face is 17.6, so the ball still meets a
        // wall a little above or below the view.
        physics2d::AddBox(*wall, {.size = {kWallThickness, kCameraSize * 4}, .friction = 0.1f, .bounciness = 0.3f});
        Draw(&wall->transform(), "Face", square, colors.wall, 50, {0, 0, 0}, {kWallThickness, kCameraSize * 2.2f, 1});
        // Minus side turns the strip inwards: the right wall's centre is at 4.2 + 0.5 = 4.7 and
        // the strip at 4.7 - 0.5 = 4.2, the face the ball hits.
        Draw(&wall->transform(), "Edge", square, colors.wallEdge, 51, {-side * kWallThickness / 2, 0, 0},
             {0.08f, kCameraSize * 2.2f, 1});
    }
}

// Needs no position: follow puts it on the ball, which it finds by the name "ball" that
// BallManager::Awake gives.
SceneObject* Glow(const char* name, Color color, float size, int order) {
    SceneObject* o = CreateObject(name);
    Draw(&o->transform(), "Glow", ProceduralSprites::SoftDot(128), color, order, {0, 0, 0}, Vec3(size));
    o->AddComponent<follow>();
    return o;
}

AudioSource* Source(const char* name, AudioClipPtr clip) {
    auto* source = CreateObject(name)->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    return source;
}

struct Panels {
    Text *scr, *cmb, *scrm, *coin, *bscr;
    SceneObject *loseMenu, *revivedb, *hint;
};

// The manager has to exist already, because the buttons store it together with a method name. The
// texts and panels travel back in Panels for BuildMain to assign.
Panels BuildUi(gameManagerdunk* game) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    Panels p{};

    SceneObject* hud = CreateObject("Hud", root);
    EnsureRectTransform(*hud).Stretch();
    // Anchored to the top edge, so y is an offset down from there and the score keeps its distance
    // on screens of another height.
    p.scr = kit.Text(hud, {.name = "Score", .text = "0", .color = Colors::White, .fontSize = 170, .bold = true,
                           .effect = TextEffect::Outline, .effectColor = colors.sky, .effectDistance = {4, 4},
                           .size = Vec2{700, 220}, .position = {0, -170}, .anchor = {0.5f, 1}});
    p.cmb = kit.Text(hud, {.name = "Combo", .color = ui.accent, .fontSize = 96, .bold = true,
                           .effect = TextEffect::Outline, .effectColor = colors.sky, .effectDistance = {4, 4},
                           .size = Vec2{700, 130}, .position = {0, -330}, .anchor = {0.5f, 1}});

    // The object and not the text is kept, since BallManager::Kick hides the hint with SetActive.
    p.hint = &kit.Text(hud, {.name = "Hint", .text = "TAP TO KICK", .color = Colors::White, .fontSize = 72,
                            .bold = true, .effect = TextEffect::Shadow, .size = Vec2{900, 100},
                            .position = {0, -760}, .anchor = {0.5f, 1}})
                 ->sceneObject();

    SceneObject* lose = CreateObject("LoseMenu", root);
    EnsureRectTransform(*lose).Stretch();
    // Takes the taps that miss the panel's buttons. BallManager reads the mouse itself, so for its
    // kicks it relies not on this image but on the ball being hidden.
    kit.Image(lose, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    kit.Title(lose, {.name = "Title", .text = "GAME OVER", .color = ui.primary, .maxSize = 150, .position = {0, -260}});
    auto board = kit.Panel(lose, {.name = "Board", .size = {860, 560}, .position = {0, 200}});
    kit.Text(board, {.name = "ScoreLabel", .text = "SCORE", .color = ui.secondary, .fontSize = 48, .bold = true,
                     .size = Vec2{400, 70}, .position = {0, 210}});
    p.scrm = kit.Text(board, {.name = "FinalScore", .text = "0", .color = Colors::White, .fontSize = 150,
                              .bold = true, .size = Vec2{600, 170}, .position = {0, 90}});
    p.bscr = kit.Text(board, {.name = "Best", .text = "best : 0", .color = Colors::White, .fontSize = 56,
                              .size = Vec2{700, 80}, .position = {0, -40}});
    // Icon and number sit side by side: the icon covers x = -122 to -58 and the text box starts at
    // -40, left-aligned so that longer numbers grow away from the icon.
    kit.Image(board, {.name = "CoinIcon", .sprite = ProceduralSprites::Circle(64), .color = ui.accent,
                      .size = {64, 64}, .position = {-90, -160}});
    p.coin = kit.Text(board, {.name = "CoinsWon", .text = "0", .color = ui.accent, .fontSize = 72, .bold = true,
                              .alignment = TextAnchor::MiddleLeft, .size = Vec2{200, 90}, .position = {60, -160}});
    p.revivedb = kit.Button(lose, {.name = "ReviveButton", .label = "REVIVE", .faceColor = ui.accent,
                                   .labelColor = ui.onSecondary, .size = {560, 160}, .position = {0, -200},
                                   .onClick = {game, "revive"}})
                     .object;
    // The string has to match the name under which the manager lists the method, letter for
    // letter: relpay.
    kit.Button(lose, {.name = "ReplayButton", .label = "REPLAY", .size = {560, 160}, .position = {0, -390},
                      .onClick = {game, "relpay"}});
    kit.Button(lose, {.name = "HomeButton", .label = "HOME", .style = kit::ButtonStyle::Secondary,
                      .size = {560, 140}, .position = {0, -570}, .onClick = {game, "home"}});
    // Only the root is switched off. The children stay active in themselves, so activating
    // loseMenu shows the whole panel at once.
    lose->SetActive(false);
    p.loseMenu = lose;
    return p;
}

}  // namespace

void BuildMain() {
    const Sounds& sounds = Sounds::Get();
    BuildCamera();

    // The ball is made when this manager is created, before anything looks it up.
    auto* balls = CreateObject("BallManager")->AddComponent<BallManager>();
    // Must be filled before Awake runs: with an empty list Awake returns without making a ball,
    // and the glows would have nothing to follow.
    balls->balls = BallsFolder();

    // The glows draw at 15 and 16, over the hoop and spike sprites (10 at most) but under the
    // ball's art at 20.
    SceneObject* light = Glow("lightball", {colors.glow.r, colors.glow.g, colors.glow.b, 0.35f}, 2.2f, 15);
    SceneObject* flame1 = Glow("flame1", {colors.flame1.r, colors.flame1.g, colors.flame1.b, 0.7f}, 1.8f, 16);
    SceneObject* flame2 = Glow("flame2", {colors.flame2.r, colors.flame2.g, colors.flame2.b, 0.8f}, 2.4f, 16);

    Source("soundManager", sounds.swish);
    Source("soundManager2", sounds.bounce);
    Source("soundManager3", sounds.lose);

    SceneObject* managerObject = CreateObject("obstacleManager");
    auto* game = managerObject->AddComponent<gameManagerdunk>();
    game->obstacles = SegmentTemplates();
    game->explosionBall = ExplosionTemplate();
    game->light = light;
    game->flame1 = flame1;
    game->flame2 = flame2;
    auto* combo = managerObject->AddComponent<AudioSource>();
    combo->clip = sounds.combo;
    game->sound = combo;

    Panels p = BuildUi(game);
    game->scr = p.scr;
    game->cmb = p.cmb;
    game->scrm = p.scrm;
    game->coin = p.coin;
    game->bscr = p.bscr;
    game->loseMenu = p.loseMenu;
    game->revivedb = p.revivedb;
    balls->hint = p.hint;
    // No TouchKeys here: the ball reads Space itself, so a Space tap would kick twice.
}

}  // namespace games::dunk
