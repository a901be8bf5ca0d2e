// The scene "bordeline": the camera over a night sky, the pool with the path segment
// and obstacle templates, the game manager, the player with its ball, and the start,
// in-game, pause and game-over panels. Every number set on a component lives here;
// the palette and sounds are in Art.cpp, the templates in Templates.cpp.
#include "games/line/Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/line/AnimateColors.h"
#include "games/line/Art.h"
#include "games/line/BallScript.h"
#include "games/line/GameManager.h"
#include "games/line/GarbageCollector.h"
#include "games/line/ObjectPool.h"
#include "games/line/PlayerScript.h"
#include "games/line/RestartLevel.h"
#include "games/line/Templates.h"

namespace games::line {

using namespace engine;

namespace {

// ---- world layout (units) -----------------------------------------------------------

// The camera shows 14 units of height round the ball.
constexpr float kCameraSize = 7;
constexpr float kBallRadius = 0.22f;
// The garbage trigger: well behind the ball (and clear of a loop's middle), as wide as
// the path.
constexpr Vec2 kCollectorAt{0, -5}, kCollectorSize{3.5f, 0.6f};

// ---- the world ----------------------------------------------------------------------

void BuildSky(Camera* camera) {
    // The sky travels with the camera: a gradient and a few stars.
    Transform* sky = &CreateObject("Sky", &camera->transform())->transform();
    sky->SetLocalPosition({0, 0, 20});
    SpriteRef gradient = ProceduralSprites::Gradient(Rgb255(14, 14, 36), Rgb255(40, 34, 86));
    auto* back = CreateObject("Gradient", sky)->AddComponent<SpriteRenderer>(gradient);
    back->sortingOrder = -20;
    Vec2 size = gradient->WorldSize();
    back->transform().SetLocalScale({9 / size.x, 2 * kCameraSize / size.y, 1});
    SpriteRef dot = ProceduralSprites::SoftDot(32);
    const Vec3 stars[] = {{-3.1f, 5.6f, 0}, {2.4f, 4.8f, 0}, {-1.2f, 2.9f, 0}, {3.3f, 1.2f, 0}, {-3.4f, -0.8f, 0},
                          {2.9f, -2.6f, 0}, {-2.2f, -4.4f, 0}, {1.1f, -6.0f, 0}, {0.4f, 6.4f, 0}, {-3.6f, 3.9f, 0}};
    for (size_t i = 0; i < std::size(stars); ++i) {
        auto* star = CreateObject("Star", sky)->AddComponent<SpriteRenderer>(dot, colors.star);
        star->sortingOrder = -19;
        star->transform().SetLocalPosition(stars[i]);
        star->transform().SetLocalScale(Vec3(0.3f + 0.15f * float(i % 3)));
    }
}

void BuildPool() {
    auto* pool = CreateObject("ObjectPoolManager")->AddComponent<ObjectPool>();
    pool->objectTemplates.push_back(LineSegmentTemplate());
    for (Prefab& obstacle : ObstacleTemplates()) pool->objectTemplates.push_back(obstacle);
    // Segments: the one travelled, the one ahead, and one spare; a few of each obstacle.
    pool->amountToBuffer = {3, 4, 4, 4, 2};
    pool->defaultBufferAmount = 3;
}

GameManager* BuildManager(const Sounds& sounds) {
    SceneObject* object = CreateObject("GameManager");
    auto* game = object->AddComponent<GameManager>();
    auto* audio = object->AddComponent<AudioSource>();
    audio->clip = sounds.gameOver;
    game->GameOverAudio = audio;
    game->increaseInSpeed = 2;
    game->maxTimeScale = 1.6f;
    game->maxPhysicsStepsPerFrame = 2;
    return game;
}

void BuildPlayer() {
    // Made after the manager, so the first segment is there when the player starts.
    SceneObject* player = CreateObject("Player");
    auto* script = player->AddComponent<PlayerScript>();

    SceneObject* ball = CreateObject("Ball", &player->transform());
    ball->transform().SetLocalPosition(PlayerScript::kCentreLane);
    ball->AddComponent<BallScript>();
    physics2d::AddCircle(*ball, {.radius = kBallRadius, .isTrigger = true});
    // A short streak behind the ball shows its lane changes.
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = kBallRadius * 1.6f;
    trail->endWidth = 0;
    trail->startColor = colors.ballGlow;
    trail->endColor = {colors.ballGlow.r, colors.ballGlow.g, colors.ballGlow.b, 0};
    trail->minVertexDistance = 0.05f;
    trail->sortingOrder = 18;
    SpriteRef disc = ProceduralSprites::Circle(128);  // 1.28 units across
    auto* glow = CreateObject("Glow", &ball->transform())->AddComponent<SpriteRenderer>(ProceduralSprites::SoftDot(64),
                                                                                        colors.ballGlow);
    glow->sortingOrder = 19;
    glow->transform().SetLocalScale(Vec3(kBallRadius * 5 / 0.64f));
    auto* body = CreateObject("Body", &ball->transform())->AddComponent<SpriteRenderer>(disc, colors.ball);
    body->sortingOrder = 20;
    body->transform().SetLocalScale(Vec3(kBallRadius * 2 / 1.28f));
    script->ChildBall = ball;

    SceneObject* collector = CreateObject("GarbageCollector", &player->transform());
    collector->transform().SetLocalPosition({kCollectorAt, 0});
    physics2d::AddBox(*collector, {.size = kCollectorSize, .isTrigger = true});
    collector->AddComponent<GarbageCollector>();
}

// ---- the panels ---------------------------------------------------------------------

SceneObject* Screen(Transform* canvas, const char* name, bool dimmed) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    if (dimmed) kit::Kit().Image(o, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    return o;
}

// The title's colours, cycled while time runs.
void CycleColours(Text* text) {
    auto* cycle = text->sceneObject().AddComponent<AnimateColors>();
    cycle->colorList = {colors.block, colors.ring, colors.pathEdge, Colors::White};
    cycle->changeTime = 0.8f;
    cycle->changeSpeed = 4;
}

void BuildUi(GameManager* game) {
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    auto label = [&](kit::Parent parent, kit::TextDef def) {
        def.bold = true;
        return kit.Text(parent, def);
    };

    // In game: the score and the pause button.
    SceneObject* hud = Screen(root, "HUD", false);
    Text* score = label(hud, {.name = "Score", .text = "0", .color = Colors::White, .fontSize = 150,
                              .effect = TextEffect::Outline, .effectColor = colors.blockEdge,
                              .effectDistance = {4, 4}, .size = Vec2{600, 200}, .position = {0, -170},
                              .anchor = {0.5f, 1}});
    auto pause = kit.IconButton(hud, {.name = "PauseButton", .icon = Icon::Pause, .size = 130,
                                      .position = {110, -110}, .anchor = {0, 1}, .onClick = {game, "PauseButton"}});

    // Start: the title, how to play, PLAY and the way back.
    SceneObject* start = Screen(root, "StartPanel", true);
    auto* restart = start->AddComponent<RestartLevel>();
    kit.Title(start, {.name = "Title", .text = "LINE", .color = colors.block, .maxSize = 220, .position = {0, -360}});
    label(start, {.name = "Tagline", .text = "STAY ON THE LINE", .color = ui.accent, .fontSize = 64,
                  .effect = TextEffect::Shadow, .effectDistance = {4, -6}, .size = Vec2{980, 100},
                  .position = {0, -640}, .anchor = {0.5f, 1}});
    auto card = kit.Panel(start, {.name = "HowTo", .size = {920, 300}, .position = {0, 20}});
    kit.Text(card, {.name = "HowToText",
                    .text = "Hold the left or right half\nof the screen to shift lanes.\nDodge the pink blocks!",
                    .fontSize = 48, .size = Vec2{880, 260}});
    kit.Button(start, {.name = "PlayButton", .label = "PLAY", .size = {560, 170}, .position = {0, 520},
                       .anchor = {0.5f, 0}, .onClick = {restart, "Restart"}});
    kit.Button(start, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                       .size = {560, 140}, .position = {0, 340}, .anchor = {0.5f, 0}, .onClick = {game, "ExitButton"}});

    // Pause: resume, or leave for the launcher.
    SceneObject* paused = Screen(root, "PausePanel", true);
    kit.Title(paused, {.name = "Title", .text = "PAUSED", .position = {0, 260}, .anchor = {0.5f, 0.5f}});
    kit.Button(paused, {.name = "ResumeButton", .label = "RESUME", .size = {560, 160},
                        .onClick = {game, "PauseButton"}});
    kit.Button(paused, {.name = "PauseMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                        .size = {560, 140}, .position = {0, -190}, .onClick = {game, "ExitButton"}});
    paused->SetActive(false);

    // Game over: the score and the best, restart, and the way back.
    SceneObject* over = Screen(root, "GameOverCanvas", true);
    CycleColours(kit.Title(over, {.name = "Title", .text = "GAME OVER", .maxSize = 160, .position = {0, -400}}));
    auto board = kit.Panel(over, {.name = "Board", .size = {900, 420}, .position = {0, 60}});
    Text* overScore = label(board, {.name = "ScoreText", .text = "SCORE:0", .color = Colors::White, .fontSize = 96,
                                    .size = Vec2{860, 130}, .position = {0, 70}});
    Text* overBest = label(board, {.name = "HighScoreText", .text = "HIGHSCORE:0", .color = ui.accent,
                                   .fontSize = 72, .size = Vec2{860, 110}, .position = {0, -90}});
    kit.Button(over, {.name = "RestartButton", .label = "RESTART", .size = {560, 170}, .position = {0, 520},
                      .anchor = {0.5f, 0}, .onClick = {game, "Restart"}});
    kit.Button(over, {.name = "GameOverMenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                      .size = {560, 140}, .position = {0, 340}, .anchor = {0.5f, 0}, .onClick = {game, "ExitButton"}});
    over->SetActive(false);

    // The audio switch sits above every panel.
    Transform* top = &kit::CreateScreenCanvas("AudioCanvas", 10)->transform();
    auto audio = kit.IconButton(top, {.name = "AudioButton", .icon = Icon::SoundOn, .size = 130,
                                      .position = {-110, -110}, .anchor = {1, 1}, .onClick = {game, "AudioButton"}});
    audio.icon->sceneObject().name = "AudioButtonImg";

    game->canvas = start;
    game->GameOverCanvas = over;
    game->PausePanel = paused;
    game->scoreText = score;
    game->gameOverScoreText = overScore;
    game->gameOverHighScoreText = overBest;
    game->PauseImage = pause.icon;
    game->PauseIcon = kit::IconSprite(Icon::Pause);
    game->ResumeIcon = kit::IconSprite(Icon::Play);
    game->AudioImage = audio.icon;
    game->AudioOn = kit::IconSprite(Icon::SoundOn);
    game->AudioOff = kit::IconSprite(Icon::SoundOff);
}

void BuildLine() {
    Camera* camera = CreateCamera({.orthographic = true, .orthographicSize = kCameraSize,
                                   .backgroundColor = colors.sky});
    BuildSky(camera);
    BuildPool();
    GameManager* game = BuildManager(Sounds::Get());
    BuildPlayer();
    BuildUi(game);
    // Space taps where PLAY and RESTART sit; the arrows are the horizontal axis already.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, 520.0f / 1920}}};
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildLine); }

}  // namespace games::line
