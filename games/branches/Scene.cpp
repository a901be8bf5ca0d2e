// The scenes "Didireri" and "CharacterSelectionbranches": the trunk column, the runner
// and its camera under a low sun and a soft fog, the framework's persistent objects,
// the character templates made of primitives, the panels and the sounds. Every number
// set on a component lives here.
#include "games/branches/Scene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "games/branches/BranchController.h"
#include "games/branches/CameraControllerbran.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"
#include "games/branches/PlayerControllerbran.h"
#include "games/branches/UIManagerbran.h"

namespace games::branches {

using namespace engine;

namespace {

// ---- palette: a warm dusk over a mossy trunk -----------------------------------------

namespace colors {
const Color sky = Rgb255(255, 214, 170);
const Color skyAlt1 = Rgb255(190, 224, 236);
const Color skyAlt2 = Rgb255(232, 196, 222);
const Color bark = Rgb255(132, 86, 52);
const Color barkAlt = Rgb255(112, 72, 44);
const Color moss = Rgb255(108, 158, 72);
const Color branch = Rgb255(92, 60, 36);
const Color leaf = Rgb255(86, 170, 82);
const Color gold = Rgb255(255, 196, 40);
const Color ambient = Rgb255(150, 130, 130);
}  // namespace colors

Palette UiPalette() {
    Palette p;
    p.background = colors::sky;
    p.panel = Rgb255(255, 246, 232);
    p.primary = Rgb255(96, 156, 64);
    p.onPrimary = Colors::White;
    p.secondary = Rgb255(255, 246, 232);
    p.onSecondary = Rgb255(92, 60, 36);
    p.accent = colors::gold;
    p.text = Rgb255(92, 60, 36);
    p.shadow = {0.25f, 0.15f, 0.08f, 0.45f};
    return p;
}

// Shared meshes and materials, made once.
struct Art {
    MeshRef box = Meshes::Box(), sphere = Meshes::Sphere(), cylinder = Meshes::Cylinder(), cone = Meshes::Cone(),
            capsule = Meshes::Capsule();
};
Art& art() {
    static Art a;
    return a;
}

SceneObject* Part(Transform* parent, const char* name, const MeshRef& mesh, Color color, Vec3 position, Vec3 scale,
                  Vec3 euler = Vec3(0)) {
    SceneObject* o = CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(mesh, MakeMaterial(name, color));
    return o;
}

// ---- templates -----------------------------------------------------------------------

Prefab TrunkTemplate() {
    return Prefab("Trunk", [](SceneObject& root) {
        static int made = 0;
        root.tag = "Trunk";
        Color bark = made++ % 2 ? colors::bark : colors::barkAlt;
        // A cylinder one unit long along X.
        Part(&root.transform(), "Bark", art().cylinder, bark, Vec3(0), {1.0f, 0.5f, 1.0f}, {0, 0, 90});
        if (made % 5 == 0)
            Part(&root.transform(), "Moss", art().cylinder, colors::moss, Vec3(0), {1.04f, 0.2f, 1.04f}, {0, 0, 90});
    });
}

Prefab BranchTemplate() {
    return Prefab("Branch", [](SceneObject& root) {
        // Grown along local +Z by BranchController; the stub reaches 0.7 units out at first.
        root.transform().SetLocalScale({0.22f, 0.22f, 0.7f});
        SceneObject* stub = Part(&root.transform(), "Stub", art().box, colors::branch, {0, 0, 0.5f}, Vec3(1));
        stub->tag = "Branch";
        stub->AddComponent<BoxCollider>();
        stub->AddComponent<BranchController>();
    });
}

Prefab CoinTemplate() {
    return Prefab("Coin", [](SceneObject& root) {
        root.tag = "Gold";
        Part(&root.transform(), "Disc", art().cylinder, colors::gold, Vec3(0), {0.45f, 0.04f, 0.45f}, {90, 0, 0});
        auto* trigger = root.AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.3f;
        root.AddComponent<CoinControllerbran>();
    });
}

// A character: body, head, eyes and one feature, about 0.7 units tall, facing +Z.
struct Look {
    const char* name;
    int price;
    bool isFree;
    Color body, head, feature;
    int kind;  // 0 sprout leaf, 1 acorn cap, 2 beetle shell, 3 fox ears, 4 owl tufts
};
const Look kLooks[] = {
    {"Sprout", 0, true, Rgb255(120, 190, 90), Rgb255(150, 210, 110), Rgb255(80, 160, 70), 0},
    {"Acorn", 30, false, Rgb255(196, 132, 72), Rgb255(220, 160, 96), Rgb255(120, 80, 44), 1},
    {"Beetle", 60, false, Rgb255(60, 110, 170), Rgb255(80, 140, 200), Rgb255(40, 70, 120), 2},
    {"Fox", 100, false, Rgb255(236, 120, 48), Rgb255(246, 150, 70), Rgb255(255, 240, 226), 3},
    {"Owl", 150, false, Rgb255(150, 120, 180), Rgb255(176, 146, 204), Rgb255(255, 210, 90), 4},
};

Prefab CharacterTemplate(const Look& look) {
    return Prefab(look.name, [look](SceneObject& root) {
        auto* c = root.AddComponent<Characterbran>();
        c->characterName = look.name;
        c->price = look.price;
        c->isFree = look.isFree;
        Transform* t = &root.transform();
        Part(t, "Body", art().capsule, look.body, {0, 0.28f, 0}, {0.42f, 0.2f, 0.38f});
        Part(t, "Head", art().sphere, look.head, {0, 0.6f, 0.02f}, Vec3(0.36f));
        Part(t, "EyeL", art().sphere, Colors::White, {-0.08f, 0.64f, 0.16f}, Vec3(0.1f));
        Part(t, "EyeR", art().sphere, Colors::White, {0.08f, 0.64f, 0.16f}, Vec3(0.1f));
        Part(t, "PupilL", art().sphere, Rgb255(30, 24, 20), {-0.08f, 0.64f, 0.2f}, Vec3(0.05f));
        Part(t, "PupilR", art().sphere, Rgb255(30, 24, 20), {0.08f, 0.64f, 0.2f}, Vec3(0.05f));
        switch (look.kind) {
            case 0: Part(t, "Leaf", art().sphere, look.feature, {0.06f, 0.85f, 0}, {0.1f, 0.04f, 0.22f}, {0, 0, 30}); break;
            case 1: Part(t, "Cap", art().sphere, look.feature, {0, 0.72f, 0}, {0.4f, 0.18f, 0.4f}); break;
            case 2: Part(t, "Shell", art().sphere, look.feature, {0, 0.32f, -0.1f}, {0.46f, 0.36f, 0.3f}); break;
            case 3:
                Part(t, "EarL", art().cone, look.body, {-0.1f, 0.82f, 0}, {0.1f, 0.16f, 0.08f});
                Part(t, "EarR", art().cone, look.body, {0.1f, 0.82f, 0}, {0.1f, 0.16f, 0.08f});
                Part(t, "Belly", art().sphere, look.feature, {0, 0.3f, 0.12f}, {0.26f, 0.28f, 0.14f});
                break;
            default:
                Part(t, "TuftL", art().cone, look.feature, {-0.12f, 0.8f, 0}, {0.08f, 0.12f, 0.08f}, {0, 0, 20});
                Part(t, "TuftR", art().cone, look.feature, {0.12f, 0.8f, 0}, {0.08f, 0.12f, 0.08f}, {0, 0, -20});
                Part(t, "Beak", art().cone, look.feature, {0, 0.56f, 0.19f}, {0.06f, 0.08f, 0.06f}, {90, 0, 0});
                break;
        }
    });
}

// ---- sounds ------------------------------------------------------------------------

framework::Sound Tone(const char* name, float frequency, float endFrequency, float seconds) {
    return {AudioClip::Tone(name, {.wave = Waveform::Triangle, .frequency = frequency, .endFrequency = endFrequency,
                                   .seconds = seconds, .amplitude = 0.4f})};
}

// ---- the framework's persistent objects (a reloaded scene's copies give way) ---------

void BuildFrameworkObjects() {
    CreateObject("ScoreManager")->AddComponent<ScoreManagerbran>();
    CreateObject("CoinManager")->AddComponent<CoinManagerbran>();
    SceneObject* soundObject = CreateObject("SoundManager");
    soundObject->AddComponent<AudioSource>();
    auto* sound = soundObject->AddComponent<SoundManagerbran>();
    sound->button = {AudioClip::Preset("click")};
    sound->coin = {AudioClip::Preset("coin")};
    sound->rotateTrunk = Tone("rotateTrunk", 520, 780, 0.08f);
    sound->hitTrunk = {AudioClip::Preset("hit")};
    sound->gameOver = {AudioClip::Preset("gameover")};
    sound->tick = Tone("tick", 1400, 1400, 0.02f);
    sound->rewarded = Tone("rewarded", 660, 1320, 0.4f);
    CreateObject("AppInfo")->AddComponent<framework::AppInfo>();
    auto* characters = CreateObject("CharacterManager")->AddComponent<CharacterManagerbran>();
    for (const Look& look : kLooks) characters->characters.push_back(CharacterTemplate(look));
    CreateObject("DailyRewardController")->AddComponent<DailyRewardControllerbran>();
}

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 8;
    RenderSettings::fogEndDistance = 40;
    RenderSettings::ambientLight = colors::ambient;
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({40, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 240, 220);
    light->intensity = 1.05f;
}

// ---- the game scene -------------------------------------------------------------------

Button* Bind(Button* button, const char* handler, Component* owner, std::function<void()> call) {
    button->onClick.Add(handler, owner, std::move(call));
    return button;
}

void BuildUi(UIManagerbran* ui, const Palette& palette) {
    Canvas* canvas = kit::CreateScreenCanvas("Canvas", 10);
    Transform* root = &canvas->transform();

    // The whole screen starts the game.
    SceneObject* tap = CreateObject("TapToStart", root);
    auto* tapRect = tap->AddComponent<RectTransform>();
    tapRect->anchorMin = {0, 0};
    tapRect->anchorMax = {1, 1};
    tapRect->sizeDelta = {0, 0};
    auto* tapImage = tap->AddComponent<Image>();
    tapImage->color = {0, 0, 0, 0};
    Bind(tap->AddComponent<Button>(), "StartGame", ui, [ui] { ui->StartGame(); });
    kit::CreateText(&tap->transform(), "Hint", "TAP TO START", palette.text, 64, {900, 100}, {0, 300});
    ui->tapToStart = tap;

    ui->title = &kit::CreateTitle(root, "Title", "DIDIRERI", palette, {0, -300})->sceneObject();

    SceneObject* header = CreateObject("Header", root);
    header->AddComponent<RectTransform>()->Place({0.5f, 1}, {1080, 300}, {0, -150});
    ui->header = header;
    ui->score = kit::CreateText(&header->transform(), "Score", "0", palette.text, 150, {600, 180}, {0, -20});
    ui->bestScore = kit::CreateText(&header->transform(), "BestScore", "0", palette.text, 48, {400, 70}, {-330, 90},
                                    {0.5f, 0.5f}, TextAnchor::MiddleLeft);
    ui->coinText = kit::CreateText(&header->transform(), "CoinText", "0", palette.accent, 56, {300, 70}, {360, 90},
                                   {0.5f, 0.5f}, TextAnchor::MiddleRight);

    ui->characterSelectBtn = &Bind(kit::CreateButton(root, "CharacterSelectBtn", "CHARACTERS", palette, {520, 140},
                                                     {0, -300}),
                                   "ShowCharacterSelectionScene", ui, [ui] { ui->ShowCharacterSelectionScene(); })
                                  ->sceneObject();
    Button* reward = Bind(kit::CreateButton(root, "DailyRewardBtn", "GRAB YOUR REWARD!", palette, {760, 130}, {0, -470}),
                          "GrabDailyReward", ui, [ui] { ui->GrabDailyReward(); });
    ui->dailyRewardBtn = &reward->sceneObject();
    ui->dailyRewardBtnText = reward->GetComponentInChildren<Text>();

    Image* menu = kit::CreatePanel(root, "MenuButtons", palette, {820, 520}, {0, 80});
    Transform* m = &menu->transform();
    kit::CreateText(m, "GameOverText", "GAME OVER", palette.onSecondary, 80, {760, 110}, {0, 170});
    Bind(kit::CreateButton(m, "RestartButton", "RESTART", palette, {600, 130}, {0, 30}), "RestartGame", ui,
         [ui] { ui->RestartGame(); });
    Bind(kit::CreateButton(m, "HomeButton", "MENU", palette, {290, 120}, {-155, -140}), "menu", ui, [ui] { ui->menu(); });
    Bind(kit::CreateButton(m, "SettingsButton", "SOUND", palette, {290, 120}, {155, -140}), "ShowSettingsUI", ui,
         [ui] { ui->ShowSettingsUI(); });
    ui->menuButtons = &menu->sceneObject();

    Image* settings = kit::CreatePanel(root, "SettingsUI", palette, {700, 420}, {0, 80});
    Transform* s = &settings->transform();
    kit::CreateText(s, "SettingsTitle", "SOUND", palette.onSecondary, 70, {600, 100}, {0, 130});
    ui->soundOnBtn = &Bind(kit::CreateIconButton(s, "SoundOnBtn", Icon::SoundOn, palette, 150, {-120, -40}),
                           "ToggleSound", ui, [ui] { ui->ToggleSound(); })->sceneObject();
    ui->soundOffBtn = &Bind(kit::CreateIconButton(s, "SoundOffBtn", Icon::SoundOff, palette, 150, {-120, -40}),
                            "ToggleSound", ui, [ui] { ui->ToggleSound(); })->sceneObject();
    Bind(kit::CreateIconButton(s, "CloseSettings", Icon::Close, palette, 150, {120, -40}), "HideSettingsUI", ui,
         [ui] { ui->HideSettingsUI(); });
    ui->settingsUI = &settings->sceneObject();

    Image* rewardPanel = kit::CreatePanel(root, "RewardUI", palette, {800, 800}, {0, 0});
    Transform* r = &rewardPanel->transform();
    auto* panel = rewardPanel->sceneObject().AddComponent<RewardUIControllerbran>();
    Image* sunburst = kit::CreatePanel(r, "Sunburst", palette, {600, 600}, {0, 60});
    sunburst->color = Color(colors::gold.r, colors::gold.g, colors::gold.b, 0.35f);
    panel->sunburst = &sunburst->sceneObject();
    Image* gift = kit::CreatePanel(r, "GiftBox", palette, {220, 220}, {0, 60});
    gift->color = Rgb255(230, 80, 80);
    panel->animatedGiftBox = &gift->sceneObject();
    SceneObject* rewardObject = CreateObject("Reward", r);
    rewardObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {600, 200}, {0, 60});
    panel->reward = rewardObject;
    panel->rewardText = kit::CreateText(&rewardObject->transform(), "RewardText", "0", palette.accent, 160, {600, 200});
    panel->congratsText =
        &kit::CreateText(r, "CongratsText", "COINS!", palette.onSecondary, 80, {700, 110}, {0, -170})->sceneObject();
    Bind(kit::CreateButton(r, "CloseReward", "OK", palette, {300, 120}, {0, -310}), "HideRewardUI", ui,
         [ui] { ui->HideRewardUI(); });
    ui->rewardUI = &rewardPanel->sceneObject();
    ui->rewardPanel = panel;
}

void BuildDidireri() {
    BuildFrameworkObjects();
    BuildLighting();
    Palette palette = UiPalette();

    // The column: the manager's transform is the trunk's axis.
    SceneObject* managerObject = CreateObject("GameManager");
    managerObject->tag = "TrunkManager";
    auto* manager = managerObject->AddComponent<GameManagerbran>();
    manager->trunkTemplate = TrunkTemplate();
    manager->branchTemplate = BranchTemplate();
    manager->coin = CoinTemplate();
    manager->coinFrequency = 0.6f;
    manager->threeBranchFrequency = 0.25f;
    manager->twoBranchFrequency = 0.45f;
    manager->oneBranchFrequency = 0.7f;
    manager->firstTrunk = Instantiate(manager->trunkTemplate, Vec3(-2, 0, 0), IdentityRotation, &managerObject->transform());

    // The runner on top of the trunk, carried by its parent.
    SceneObject* parentObject = CreateObject("ParentPlayer");
    parentObject->transform().SetPosition({0, 0.5f, 0});
    auto* parent = parentObject->AddComponent<ParentPlayerControllerbran>();
    SceneObject* playerObject = CreateObject("Player", &parentObject->transform());
    playerObject->tag = "Player";
    auto* player = playerObject->AddComponent<PlayerControllerbran>();
    auto* body = playerObject->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = playerObject->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.25f;
    trigger->center = {0, 0.4f, 0};
    player->model = Instantiate(CharacterTemplate(kLooks[0]), &playerObject->transform());
    player->parentPlayerController = parent;
    player->gameManager = manager;
    parent->gameManager = manager;
    parent->playerController = player;
    manager->playerController = player;
    manager->parentPlayer = parentObject;

    SceneObject* cameraObject = CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({-1.2f, 3.4f, -7.0f});
    cameraObject->transform().SetLocalEulerAngles({22, 22, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = colors::sky;
    auto* follow = cameraObject->AddComponent<CameraControllerbran>();
    follow->gameManager = manager;
    follow->parentPlayerController = parent;
    follow->playerController = player;
    follow->colors = {colors::sky, colors::skyAlt1, colors::skyAlt2};

    auto* ui = CreateObject("UIManager")->AddComponent<UIManagerbran>();
    ui->gameManager = manager;
    BuildUi(ui, palette);
}

// ---- the character selection ------------------------------------------------------------

void BuildSelection() {
    BuildFrameworkObjects();
    BuildLighting();
    RenderSettings::fog = false;
    Palette palette = UiPalette();

    SceneObject* cameraObject = CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0, 1.2f, -7});
    cameraObject->transform().SetLocalEulerAngles({6, 0, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = colors::skyAlt1;

    Part(nullptr, "Stage", art().cylinder, colors::moss, {0, -0.15f, 0}, {3.2f, 0.1f, 3.2f});

    Canvas* canvas = kit::CreateScreenCanvas("Canvas", 10);
    Transform* root = &canvas->transform();
    kit::CreateTitle(root, "Title", "CHARACTERS", palette, {0, -260});

    // The swipe area: an invisible carousel with one slot per character.
    ScrollRect* view = kit::CreateScrollView(root, "Carousel", palette, {1080, 900}, true, {0, 80});
    view->snapToItems = true;
    view->movementType = MovementType::Clamped;
    if (auto* image = view->GetComponent<Image>()) image->color = {0, 0, 0, 0};
    constexpr float kSlot = 300;
    RectTransform* content = view->content.Get();
    int count = int(std::size(kLooks));
    content->SetSize({kSlot * float(count) + 1080 - kSlot, 900});
    for (int i = 0; i < count; ++i) {
        SceneObject* slot = CreateObject("Slot" + std::to_string(i), &content->transform());
        auto* rect = slot->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->sizeDelta = {kSlot, 900};
        rect->SetAnchoredPosition({(1080 - kSlot) / 2 + kSlot * (float(i) + 0.5f), 0});
    }

    auto* scroller = CreateObject("CharacterScroller")->AddComponent<CharacterScrollerbran>();
    scroller->scrollView = view;
    scroller->slotWidth = kSlot;
    scroller->characterSpace = 2.2f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 1.2f;
    scroller->maxScale = 2.0f;
    scroller->originalRotation = {0, 180, 0};
    scroller->totalCoins = kit::CreateText(root, "TotalCoins", "0", palette.accent, 70, {500, 90}, {0, -420});
    scroller->priceText = kit::CreateText(root, "PriceText", "0", palette.text, 70, {500, 90}, {0, 470}, {0.5f, 0});
    scroller->priceImg = &kit::CreateText(root, "PriceImg", "PRICE", palette.text, 40, {300, 60}, {0, 540}, {0.5f, 0})
                              ->sceneObject();
    Button* select = kit::CreateButton(root, "SelectButon", "SELECT", palette, {520, 150}, {0, 300}, {0.5f, 0});
    select->onClick.Add("SelectButton", scroller, [scroller] { scroller->SelectButton(); });
    Button* unlock = kit::CreateButton(root, "UnlockButton", "UNLOCK", palette, {520, 150}, {0, 300}, {0.5f, 0});
    unlock->onClick.Add("UnlockButton", scroller, [scroller] { scroller->UnlockButton(); });
    Button* locked = kit::CreateButton(root, "LockButton", "LOCKED", palette, {520, 150}, {0, 300}, {0.5f, 0});
    scroller->selectButon = &select->sceneObject();
    scroller->unlockButton = &unlock->sceneObject();
    scroller->lockButton = &locked->sceneObject();
    Button* back = kit::CreateIconButton(root, "BackButton", Icon::Back, palette, 130, {110, -110}, {0, 1});
    back->onClick.Add("Exit", scroller, [scroller] { scroller->Exit(); });
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add(kSceneName, kBuildIndex, BuildDidireri);
    catalogue.Add(kSelectionSceneName, kSelectionBuildIndex, BuildSelection);
}

}  // namespace games::branches
