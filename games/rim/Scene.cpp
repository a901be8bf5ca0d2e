// The scene "ball": the camera on the token, the turning player with its holder and
// token, the managers, and the two screens. Every number set on a component lives
// here; the palette, sprites and sounds are in Art.cpp, the ring and notch in
// Templates.cpp.
#include "games/rim/Scene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/rim/Art.h"
#include "games/rim/CameraManager.h"
#include "games/rim/CanvasManagerRim.h"
#include "games/rim/CollisionDetection.h"
#include "games/rim/GameManagerRim.h"
#include "games/rim/InputTouchRim.h"
#include "games/rim/ParticleLogic.h"
#include "games/rim/PlayerRim.h"
#include "games/rim/SoundManagerRim.h"
#include "games/rim/Templates.h"

namespace games::rim {

using namespace engine;

namespace {

// The starting zoom: the ring's radius is 40 % of the width seen at this size.
constexpr float kStartCameraSize = 5;
constexpr float kTokenDiameter = 0.12f;

PlayerRim* BuildPlayer() {
    SceneObject* root = CreateObject("Player");
    SceneObject* holder = CreateObject("PlayerSprite", &root->transform());
    SceneObject* token = CreateObject("Token", &holder->transform());
    SpriteRef disc = TokenSprite();
    token->transform().SetLocalScale(Vec3(kTokenDiameter / disc->WorldSize().x));
    auto* sprite = token->AddComponent<SpriteRenderer>(disc);
    sprite->sortingOrder = 20;
    physics2d::AddBody(*token, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 0});
    physics2d::AddCircle(*token, {.radius = disc->WorldSize().x * 0.5f, .isTrigger = true});
    token->AddComponent<CollisionDetection>();

    SceneObject* burst = CreateObject("HitEffect");
    AddParticleBurst(*burst, {.count = 24, .lifetime = {0.3f, 0.6f}, .speed = {0.6f, 1.8f},
                              .size = {0.04f, 0.1f}, .color = colors.token, .duration = 0.6f, .sortingOrder = 30});
    burst->AddComponent<ParticleLogic>();
    burst->SetActive(false);

    auto* player = root->AddComponent<PlayerRim>();
    player->playerSprite = holder;
    player->sr = sprite;
    player->hitEffect = burst;
    return player;
}

// First in the scene: the manager sizes the ring from the main camera when it wakes.
CameraManager* BuildCamera() {
    Camera* cam = CreateCamera({.orthographic = true, .orthographicSize = kStartCameraSize,
                                .backgroundColor = colors.paper});
    auto* camera = cam->sceneObject().AddComponent<CameraManager>();
    camera->orthoSize = 2.3f;
    return camera;
}

void BuildManagers(Text* pointText) {
    auto* game = CreateObject("GameManager")->AddComponent<GameManagerRim>();
    game->backgroundColor = colors.paper;
    game->circleColor = colors.ink;
    game->playerColor = colors.token;
    game->activateCameraShake = true;
    game->pointText = pointText;
    game->circleTemplate = RingTemplate();
    game->obstacleTemplate = NotchTemplate();

    SceneObject* sound = CreateObject("SoundManager");
    sound->AddComponent<AudioSource>();
    auto* sounds = sound->AddComponent<SoundManagerRim>();
    sounds->soundTouch = Sounds::Get().touch;
    sounds->soundFail = Sounds::Get().fail;

}

CanvasGroup* Screen(Transform* canvas, const char* name) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    return o->AddComponent<CanvasGroup>();
}

Text* BuildUi() {
    const kit::Kit kit(UiPalette());
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    auto* canvas = CreateObject("CanvasManager")->AddComponent<CanvasManagerRim>();

    // In game: the score at the top.
    CanvasGroup* inGame = Screen(root, "InGame");
    Text* score = kit.Text(inGame, {.name = "PointText", .text = "0", .color = colors.ink, .fontSize = 200,
                                    .bold = true, .size = Vec2{700, 240}, .position = {0, -230}, .anchor = {0.5f, 1}});

    // The title, also shown at game over: a soft veil over the world, the scores,
    // START and MENU.
    CanvasGroup* start = Screen(root, "Start");
    kit.Image(start, {.name = "Veil", .color = colors.backdrop, .raycastTarget = true, .stretch = true});
    kit.Title(start, {.name = "Title", .text = "RIM", .color = colors.ink, .maxSize = 260, .position = {0, -200}});
    kit.Text(start, {.name = "Tagline", .text = "TAP TO SWITCH LANES", .color = colors.token, .fontSize = 60,
                     .bold = true, .size = Vec2{980, 90}, .position = {0, -470}, .anchor = {0.5f, 1}});
    auto board = kit.Panel(start, {.name = "Scores", .size = {760, 300}, .position = {0, 60}});
    Text* best = kit.Text(board, {.name = "BestScore", .text = "BEST 0", .color = colors.ink, .fontSize = 96,
                                  .bold = true, .size = Vec2{700, 120}, .position = {0, 60}});
    Text* last = kit.Text(board, {.name = "LastScore", .text = "LAST 0", .color = colors.ink, .fontSize = 64,
                                  .size = Vec2{700, 90}, .position = {0, -70}});
    kit.Text(start, {.name = "HowTo", .text = "Dodge the notches that bite into the ring.\nEvery hop scores.",
                     .color = colors.ink, .fontSize = 44, .size = Vec2{940, 150}, .position = {0, -190}});
    kit.Button(start, {.name = "StartButton", .label = "START", .size = {600, 180}, .position = {0, 480},
                       .anchor = {0.5f, 0}, .onClick = {canvas, "OnClickedStart"}});
    kit.Button(start, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                       .size = {600, 150}, .position = {0, 290}, .anchor = {0.5f, 0}, .onClick = {canvas, "menu1"}});

    canvas->canvasGroupStart = start;
    canvas->canvasGroupInGame = inGame;
    canvas->bestScoreText = best;
    canvas->lastScoreText = last;
    return score;
}

void BuildRim() {
    // Input first: on the frame START is pressed by key, the key is read before the
    // hop is subscribed, so it does not hop too.
    CameraManager* camera = BuildCamera();
    CreateObject("InputTouch")->AddComponent<InputTouchRim>();
    PlayerRim* player = BuildPlayer();
    camera->toFollow = player->playerSprite;
    Text* score = BuildUi();
    BuildManagers(score);
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, kBuildIndex, BuildRim); }

}  // namespace games::rim
