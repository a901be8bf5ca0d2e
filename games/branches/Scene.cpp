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
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/PersistentObjects.h"
#include "framework/Share.h"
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

// ---- palette: a warm trunk under a sky that fades into a soft horizon ------------------

namespace colors {
// Horizons (also the fog) and the zeniths above them; one pair is drawn per run.
const Color sky = Rgb255(255, 206, 160);
const Color skyTop = Rgb255(92, 132, 206);
const Color skyAlt1 = Rgb255(196, 232, 240);
const Color skyAlt1Top = Rgb255(64, 150, 214);
const Color skyAlt2 = Rgb255(246, 196, 214);
const Color skyAlt2Top = Rgb255(118, 104, 196);
const Color bark = Rgb255(150, 96, 56);
const Color barkAlt = Rgb255(128, 80, 46);
const Color moss = Rgb255(112, 168, 70);
// Pale rings on the bark, kept well apart from the branches' greens.
const Color ring = Rgb255(210, 170, 118);
// Branches stand out from the bark in a deep leafy green with a bright tip.
const Color branch = Rgb255(46, 120, 64);
const Color leaf = Rgb255(140, 214, 88);
const Color gold = Rgb255(255, 200, 30);
const Color goldFace = Rgb255(255, 232, 120);
const Color ambient = Rgb255(140, 130, 150);
const Color locked = Rgb255(118, 118, 128);
const Color padlock = Rgb255(250, 200, 60);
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
            Part(&root.transform(), "Ring", art().cylinder, colors::ring, Vec3(0), {1.04f, 0.08f, 1.04f}, {0, 0, 90});
    });
}

Prefab BranchTemplate() {
    return Prefab("Branch", [](SceneObject& root) {
        // Grown along local +Z by BranchController; the stub reaches 0.7 units out at first.
        root.transform().SetLocalScale({0.3f, 0.3f, 0.7f});
        SceneObject* stub = Part(&root.transform(), "Stub", art().box, colors::branch, {0, 0, 0.5f}, Vec3(1));
        // A bright tip so a branch reads from far down the trunk (grows with it).
        Part(&root.transform(), "Tip", art().box, colors::leaf, {0, 0, 0.97f}, {1.25f, 1.25f, 0.12f});
        stub->tag = "Branch";
        stub->AddComponent<BoxCollider>();
        stub->AddComponent<BranchController>();
    });
}

Prefab CoinTemplate() {
    return Prefab("Coin", [](SceneObject& root) {
        root.tag = "Gold";
        Part(&root.transform(), "Disc", art().cylinder, colors::gold, Vec3(0), {0.62f, 0.07f, 0.62f}, {90, 0, 0});
        Part(&root.transform(), "Face", art().cylinder, colors::goldFace, Vec3(0), {0.4f, 0.085f, 0.4f}, {90, 0, 0});
        // A coin on top of the trunk hangs 1.5 units out from its axis and bounces
        // half a unit higher; the trigger reaches down to a runner passing under it.
        auto* trigger = root.AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(0.8f);
        root.AddComponent<CoinControllerbran>();
    });
}

// The coin pickup: a golden burst that flies outward, rises and fades. Its burst
// sits at 0.45 s so that the runner's half second of prewarm lands on it.
Prefab CoinBurstTemplate() {
    return Prefab("CoinBurst", [](SceneObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->main.duration = 1;
        ps->main.looping = false;
        ps->main.playOnAwake = false;
        ps->main.startLifetime = {0.35f, 0.5f};
        ps->main.startSpeed = {2.5f, 4.5f};
        ps->main.startSize = {0.12f, 0.22f};
        ps->main.startColor = colors::goldFace;
        ps->main.gravityModifier = 0.4f;
        ps->main.simulationSpace = ParticleSimulationSpace::World;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0.45f, 24}};
        ps->shape.shape = ParticleShape::Sphere;
        ps->shape.radius = 0.15f;
        ps->overLifetime.endColor = {1, 0.8f, 0.3f, 0};
        ps->overLifetime.endSize = 0.3f;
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

// A padlock hung in front of a locked character: a golden body with a keyhole under
// a grey shackle.
Prefab PadlockTemplate() {
    return Prefab("Padlock", [](SceneObject& root) {
        Transform* t = &root.transform();
        t->SetLocalPosition({0, 0.34f, 0.3f});
        Part(t, "ShackleL", art().box, colors::locked, {-0.07f, 0.1f, 0}, {0.035f, 0.14f, 0.035f});
        Part(t, "ShackleR", art().box, colors::locked, {0.07f, 0.1f, 0}, {0.035f, 0.14f, 0.035f});
        Part(t, "ShackleTop", art().box, colors::locked, {0, 0.17f, 0}, {0.175f, 0.035f, 0.035f});
        Part(t, "LockBody", art().box, colors::padlock, Vec3(0), {0.24f, 0.2f, 0.08f});
        Part(t, "Keyhole", art().sphere, Rgb255(60, 40, 20), {0, 0.01f, 0.04f}, {0.05f, 0.05f, 0.02f});
    });
}

// ---- sounds ------------------------------------------------------------------------

framework::Sound Tone(const char* name, float frequency, float endFrequency, float seconds) {
    return {AudioClip::Tone(name, {.wave = Waveform::Triangle, .frequency = frequency, .endFrequency = endFrequency,
                                   .seconds = seconds, .amplitude = 0.4f})};
}

// ---- the framework's persistent objects (a reloaded scene's copies give way) ---------

void BuildFrameworkObjects() {
    std::vector<Prefab> characters;
    for (const Look& look : kLooks) characters.push_back(CharacterTemplate(look));
    framework::BuildPersistentObjects<Branches>({
        .sounds =
            [](SoundManagerbran& sound) {
                sound.button = {AudioClip::Preset("click")};
                sound.coin = {AudioClip::Preset("coin")};
                sound.rotateTrunk = Tone("rotateTrunk", 520, 780, 0.08f);
                sound.hitTrunk = {AudioClip::Preset("hit")};
                sound.gameOver = {AudioClip::Preset("gameover")};
                sound.tick = Tone("tick", 1400, 1400, 0.02f);
                sound.rewarded = Tone("rewarded", 660, 1320, 0.4f);
            },
        .characters = std::move(characters),
    });
}

void BuildLighting() {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = colors::sky;
    RenderSettings::fogStartDistance = 14;
    RenderSettings::fogEndDistance = 46;
    RenderSettings::ambientLight = colors::ambient;
    // A low sun from behind the viewer's left shoulder.
    SceneObject* sun = CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({42, 30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Rgb255(255, 240, 220);
    light->intensity = 1.05f;
}

// ---- the game scene -------------------------------------------------------------------

Button* Bind(Button* button, const char* handler, Component* owner, std::function<void()> call) {
    button->onClick.Add(handler, owner, std::move(call));
    return button;
}

// The share panel: the picture of the death on the left, the format switch and the
// share button on the right.
void BuildSharePanel(UIManagerbran* ui, Transform* root, const Palette& palette) {
    Image* card = kit::CreatePanel(root, "ShareUI", palette, {820, 540}, {0, -320});
    Transform* c = &card->transform();
    auto* panel = card->sceneObject().AddComponent<ShareUIControllerbran>();
    panel->scaleMode = framework::ScaleMode::AutoWidth;
    const Color dark = Rgb255(40, 34, 30);
    const Color light = Rgb255(255, 246, 232);

    // The frame keeps its height and takes the picture's width, growing to the right.
    Image* frame = kit::CreatePanel(c, "Container", palette, {270, 480}, {30, 0}, {0, 0.5f});
    frame->color = dark;
    Transform* f = &frame->transform();
    SceneObject* picture = CreateObject("StaticImage", f);
    picture->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {270, 480});
    panel->staticImage = picture->AddComponent<Image>();
    panel->noImageMsg =
        &kit::CreateText(f, "NoImageMsg", "NO PICTURE\nYET", light, 40, {250, 200})->sceneObject();
    Image* clip = kit::CreatePanel(f, "ClipPlayer", palette, {270, 480});
    clip->color = dark;
    panel->clipPlayer = &clip->sceneObject();
    panel->noClipMsg = &kit::CreateText(f, "NoClipMsg", "NO CLIP\nRECORDED", light, 40, {250, 200})->sceneObject();
    panel->container = &frame->sceneObject();

    SceneObject* toolbar = CreateObject("Toolbar", c);
    toolbar->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {480, 480}, {150, 0});
    Transform* t = &toolbar->transform();
    kit::CreateText(t, "ShareTitle", "SHARE YOUR RUN", palette.onSecondary, 42, {400, 60}, {0, 130});
    // The format buttons light up for the format shown; each picks its own.
    auto formatButton = [&](const char* name, const char* label, float x, framework::ImageFormat format) {
        Button* b = kit::CreateButton(t, name, label, palette, {210, 110}, {x, 10});
        if (auto* text = b->GetComponentInChildren<Text>()) text->color = palette.text;
        b->onClick.Add("SwitchFormat", panel, [panel, format] {
            if (panel->ImageType != format) panel->SwitchFormat();
        });
        return b->GetComponent<Image>();
    };
    panel->pngButton = formatButton("PngButton", "PHOTO", -112, framework::ImageFormat::PNG);
    panel->gifButton = formatButton("GifButton", "CLIP", 112, framework::ImageFormat::GIF);
    Bind(kit::CreateButton(t, "ShareButton", "SHARE", palette, {434, 130}, {0, -140}), "Share", panel,
         [panel] { panel->Share(); });
    panel->toolbar = toolbar;

    SceneObject* status = CreateObject("Statusbar", c);
    status->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {480, 480}, {150, 0});
    panel->statusText = kit::CreateText(&status->transform(), "StatusText", "", palette.onSecondary, 46, {440, 300});
    panel->statusbar = status;

    Bind(kit::CreateIconButton(c, "CloseShare", Icon::Close, palette, 96, {-30, -30}, {1, 1}), "HideShareUI", ui,
         [ui] { ui->HideShareUI(); });
    ui->shareUI = &card->sceneObject();
    ui->shareUIController = panel;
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
    // Low on the screen, under the runner and clear of the title, on a soft pill.
    Image* pill = kit::CreatePanel(&tap->transform(), "HintBack", palette, {660, 200}, {0, -365});
    pill->color = {0.1f, 0.12f, 0.2f, 0.28f};
    pill->raycastTarget = false;
    kit::CreateText(&tap->transform(), "Hint", "TAP TO START", palette.onPrimary, 64, {900, 100}, {0, -330});
    kit::CreateText(&tap->transform(), "HintSub", "tap to turn the trunk", palette.onPrimary, 40, {900, 70}, {0, -410});
    ui->tapToStart = tap;

    Text* title = kit::CreateTitle(root, "Title", "DIDIRERI", palette, {0, -330});
    ui->title = &title->sceneObject();
    ui->startBest = kit::CreateText(&title->transform(), "StartBest", "BEST 0", palette.text, 56, {600, 80}, {0, -120});

    SceneObject* header = CreateObject("Header", root);
    header->AddComponent<RectTransform>()->Place({0.5f, 1}, {1080, 300}, {0, -150});
    ui->header = header;
    ui->score = kit::CreateText(&header->transform(), "Score", "0", palette.onPrimary, 150, {600, 180}, {0, -20});
    ui->coinText = kit::CreateText(&header->transform(), "CoinText", "0", palette.onPrimary, 60, {160, 70}, {350, 70},
                                   {0.5f, 0.5f}, TextAnchor::MiddleRight);
    Image* coinIcon = kit::CreatePanel(&header->transform(), "CoinIcon", palette, {60, 60}, {480, 70});
    coinIcon->sprite = kit::CircleSprite();
    coinIcon->type = ImageType::Simple;
    coinIcon->color = colors::gold;

    ui->characterSelectBtn = &Bind(kit::CreateButton(root, "CharacterSelectBtn", "CHARACTERS", palette, {520, 140},
                                                     {0, -560}),
                                   "ShowCharacterSelectionScene", ui, [ui] { ui->ShowCharacterSelectionScene(); })
                                  ->sceneObject();
    Button* reward = Bind(kit::CreateButton(root, "DailyRewardBtn", "GRAB YOUR REWARD!", palette, {760, 130}, {0, -730}),
                          "GrabDailyReward", ui, [ui] { ui->GrabDailyReward(); });
    ui->dailyRewardBtn = &reward->sceneObject();
    ui->dailyRewardBtnText = reward->GetComponentInChildren<Text>();

    // Game over: the run's score big, the best under it, then one row of buttons; the
    // share panel comes in below.
    Image* menu = kit::CreatePanel(root, "MenuButtons", palette, {820, 560}, {0, 250});
    Transform* m = &menu->transform();
    kit::CreateText(m, "GameOverText", "GAME OVER", palette.onSecondary, 80, {760, 110}, {0, 210});
    kit::CreateText(m, "ScoreLabel", "SCORE", palette.onSecondary, 44, {400, 60}, {0, 130});
    ui->finalScore = kit::CreateText(m, "FinalScore", "0", palette.primary, 130, {600, 140}, {0, 45});
    ui->finalBest = kit::CreateText(m, "FinalBest", "BEST 0", palette.onSecondary, 52, {600, 70}, {0, -60});
    Bind(kit::CreateButton(m, "HomeButton", "MENU", palette, {230, 120}, {-260, -190}), "menu", ui, [ui] { ui->menu(); });
    Bind(kit::CreateButton(m, "RestartButton", "RESTART", palette, {260, 120}, {0, -190}), "RestartGame", ui,
         [ui] { ui->RestartGame(); });
    Bind(kit::CreateButton(m, "SettingsButton", "SOUND", palette, {230, 120}, {260, -190}), "ShowSettingsUI", ui,
         [ui] { ui->ShowSettingsUI(); });
    ui->menuButtons = &menu->sceneObject();
    BuildSharePanel(ui, root, palette);

    Image* settings = kit::CreatePanel(root, "SettingsUI", palette, {820, 560}, {0, 250});
    Transform* s = &settings->transform();
    kit::CreateText(s, "SettingsTitle", "SOUND", palette.onSecondary, 70, {600, 100}, {0, 110});
    ui->soundOnBtn = &Bind(kit::CreateIconButton(s, "SoundOnBtn", Icon::SoundOn, palette, 150, {-120, -70}),
                           "ToggleSound", ui, [ui] { ui->ToggleSound(); })->sceneObject();
    ui->soundOffBtn = &Bind(kit::CreateIconButton(s, "SoundOffBtn", Icon::SoundOff, palette, 150, {-120, -70}),
                            "ToggleSound", ui, [ui] { ui->ToggleSound(); })->sceneObject();
    Bind(kit::CreateIconButton(s, "CloseSettings", Icon::Close, palette, 150, {120, -70}), "HideSettingsUI", ui,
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
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = playerObject->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.25f);
    trigger->SetCenter({0, 0.4f, 0});
    player->model = Instantiate(CharacterTemplate(kLooks[0]), &playerObject->transform());
    player->coinParticle = CoinBurstTemplate();
    player->parentPlayerController = parent;
    player->gameManager = manager;
    parent->gameManager = manager;
    parent->playerController = player;
    manager->playerController = player;
    manager->parentPlayer = parentObject;

    SceneObject* cameraObject = CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    // Behind and above the runner's left, looking down the trunk: the runner sits in
    // the lower left third and the column runs up to the hazy horizon, while a runner
    // that falls behind still drifts off the left edge.
    cameraObject->transform().SetPosition({-5.5f, 3.2f, -3.0f});
    cameraObject->transform().SetLocalEulerAngles({18, 68, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 80;
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->backgroundColor = colors::sky;
    camera->skyBottom = colors::sky;
    camera->skyTop = colors::skyTop;
    auto* follow = cameraObject->AddComponent<CameraControllerbran>();
    follow->gameManager = manager;
    follow->parentPlayerController = parent;
    follow->playerController = player;
    follow->colors = {colors::sky, colors::skyAlt1, colors::skyAlt2};
    follow->skyTops = {colors::skyTop, colors::skyAlt1Top, colors::skyAlt2Top};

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
    cameraObject->transform().SetPosition({0, 1.5f, -7.5f});
    cameraObject->transform().SetLocalEulerAngles({8, 0, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->backgroundColor = colors::skyAlt1;
    camera->skyBottom = colors::skyAlt1;
    camera->skyTop = colors::skyAlt1Top;

    // A tree stump for the centre character to stand on.
    Part(nullptr, "Stump", art().cylinder, colors::bark, {0, -0.2f, -1.2f}, {2.0f, 0.3f, 2.0f});
    Part(nullptr, "StumpTop", art().cylinder, Rgb255(226, 178, 120), {0, 0.1f, -1.2f}, {1.92f, 0.02f, 1.92f});
    Part(nullptr, "StumpRing", art().cylinder, Rgb255(196, 146, 92), {0, 0.115f, -1.2f}, {1.1f, 0.02f, 1.1f});

    Canvas* canvas = kit::CreateScreenCanvas("Canvas", 10);
    Transform* root = &canvas->transform();
    kit::CreateTitle(root, "Title", "CHARACTERS", palette, {0, -260});

    auto* scroller = CreateObject("CharacterScroller")->AddComponent<CharacterScrollerbran>();
    scroller->characterSpace = 1.7f;
    // A swipe moves the row its length in pixels x factor / 10 units: about 300 px a character.
    scroller->scrollSpeedFactor = 0.06f;
    scroller->moveForwardAmount = 1.2f;
    scroller->minScale = 1.2f;
    scroller->maxScale = 2.0f;
    scroller->originalRotation = {0, 180, 0};
    scroller->lockColor = colors::locked;
    auto* badges = scroller->sceneObject().AddComponent<LockBadgesbran>();
    badges->scroller = scroller;
    badges->badge = PadlockTemplate();
    // The wallet top right; the centre character's price above the buttons.
    scroller->totalCoins = kit::CreateText(root, "TotalCoins", "0", palette.onPrimary, 64, {160, 90}, {-170, -110},
                                           {1, 1}, TextAnchor::MiddleRight);
    Image* wallet = kit::CreatePanel(root, "CoinIcon", palette, {64, 64}, {-60, -110}, {1, 1});
    wallet->sprite = kit::CircleSprite();
    wallet->type = ImageType::Simple;
    wallet->color = colors::gold;
    scroller->priceText = kit::CreateText(root, "PriceText", "0", palette.text, 76, {500, 90}, {0, 380}, {0.5f, 0});
    Image* priceCoin = kit::CreatePanel(&scroller->priceText->transform(), "PriceCoin", palette, {60, 60}, {-110, 0});
    priceCoin->sprite = kit::CircleSprite();
    priceCoin->type = ImageType::Simple;
    priceCoin->color = colors::gold;
    scroller->priceImg = &kit::CreateText(root, "PriceImg", "PRICE", palette.text, 44, {400, 60}, {0, 450},
                                          {0.5f, 0})->sceneObject();
    Button* select = kit::CreateButton(root, "SelectButon", "SELECT", palette, {520, 150}, {0, 220}, {0.5f, 0});
    select->onClick.Add("SelectButton", scroller, [scroller] { scroller->SelectButton(); });
    Button* unlock = kit::CreateButton(root, "UnlockButton", "UNLOCK", palette, {520, 150}, {0, 220}, {0.5f, 0});
    unlock->onClick.Add("UnlockButton", scroller, [scroller] { scroller->UnlockButton(); });
    Button* locked = kit::CreateButton(root, "LockButton", "LOCKED", palette, {520, 150}, {0, 220}, {0.5f, 0});
    // Not enough coins: the button greys like the character it stands for.
    if (auto* face = locked->GetComponent<Image>()) face->color = colors::locked;
    scroller->selectButon = &select->sceneObject();
    scroller->unlockButton = &unlock->sceneObject();
    scroller->lockButton = &locked->sceneObject();
    Button* back = kit::CreateIconButton(root, "BackButton", Icon::Back, palette, 130, {110, -110}, {0, 1});
    back->onClick.Add("Exit", scroller, [scroller] { scroller->Exit(); });
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    const framework::GameConfig& c = Branches::config;
    catalogue.Add(std::string(c.gameScene), c.gameSceneIndex, BuildDidireri);
    catalogue.Add(std::string(c.characterScene), c.characterSceneIndex, BuildSelection);
}

}  // namespace games::branches
