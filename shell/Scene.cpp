#include "shell/Scene.h"

#include <string>

#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Text.h"
#include "engine/services/ServicesSystem.h"
#include "shell/AdOverlay.h"
#include "shell/AdsController.h"
#include "shell/ButtonAnimationContoller.h"
#include "shell/CheckOnline.h"
#include "shell/DownloadGames.h"
#include "shell/GIF.h"
#include "shell/GameIcons.h"
#include "shell/OnlineGamesList.h"
#include "shell/Randon.h"
#include "shell/SmallControls.h"
#include "shell/menu.h"

namespace shell {

namespace {

using namespace engine;

// The launcher's palette: a night-blue hub with white cards and a gold accent.
Palette LauncherPalette() {
    Palette p;
    p.background = Rgb255(24, 28, 58);
    p.panel = Rgb255(44, 50, 96);
    p.primary = Rgb255(255, 196, 72);
    p.onPrimary = Rgb255(30, 32, 60);
    p.secondary = Rgb255(236, 238, 250);
    p.onSecondary = Rgb255(30, 32, 60);
    p.accent = Rgb255(255, 196, 72);
    p.text = Colors::White;
    p.cornerRadius = 40;
    return p;
}
const Color kSkyTop = Rgb255(58, 54, 140), kSkyBottom = Rgb255(16, 20, 44);
const Color kMutedText = Rgb255(176, 182, 220);

// The launcher scenes' camera: orthographic, cleared to the palette's background.
Camera* CreateLauncherCamera(const Palette& palette) {
    SceneObject* cam = CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = palette.background;
    return camera;
}

// The launcher's night-sky gradient behind a canvas, letting taps through.
void AddSkyBackground(Transform& canvasRoot) {
    SceneObject* background = CreateObject("Background", &canvasRoot);
    EnsureRectTransform(*background).Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->sprite = ProceduralSprites::Gradient(kSkyBottom, kSkyTop);
    sky->raycastTarget = false;
}

// Canvas layout, reference units (1080 x 1920): the top edges of the rows, measured
// down from the top of the screen. The bottom 150 units stay clear for the banner.
constexpr float kTileWidth = 300, kTileHeight = 320, kTileGapX = 40, kTileGapY = 28;
constexpr float kGridTop = 414;
constexpr float kNavRowY = -1444, kLinksRowY = -1590, kOnlineSectionY = -1110;
constexpr int kColumns = 3, kTilesPerPage = 9;

// Calls a method of the launcher by its name; the button is bound under that name.
void Bind(Button* button, menu* launcher, const char* handler) {
    const Method* method = launcher->Methods()->Find(handler);
    button->onClick.Add(handler, launcher, [l = Ref<menu>(launcher), method] {
        if (l && method) method->Invoke(*l, {});
    });
}

// The press and release animation shared by every tile: a quick dip and a spring back.
ControllerPtr TilePressController() {
    static ControllerPtr controller = [] {
        auto idle = AnimationClip::Create("Idle", 0.1f);
        idle->Scale("", 0, 1.0f);
        auto pressed = AnimationClip::Create("Pressed", 0.08f);
        pressed->Scale("", 0, 1.0f).Scale("", 0.08f, 0.93f, Interpolation::Smooth);
        auto released = AnimationClip::Create("Released", 0.16f);
        released->Scale("", 0, 0.93f).Scale("", 0.1f, 1.03f, Interpolation::Smooth).Scale("", 0.16f, 1.0f);
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Pressed").AddTrigger("Release");
        c->AddState("Idle", idle).AddState("Pressed", pressed).AddState("Released", released);
        c->AddAnyStateTransition("Pressed").When("Pressed").CanTransitionToSelf(false);
        c->AddAnyStateTransition("Released").When("Release");
        c->AddTransition("Released", "Idle").AfterExitTime(1);
        return ControllerPtr(c);
    }();
    return controller;
}

// A game tile: a card with the game's icon and name; the object is named by its
// handler so a script can `click fly`.
Button* CreateTile(Transform* page, const TileRow& row, Vec2 position, const Palette& palette) {
    SceneObject* tile = CreateObject(row.handler, page);
    EnsureRectTransform(*tile).Place({0.5f, 1}, {kTileWidth, kTileHeight}, position);
    auto* card = tile->AddComponent<Image>();
    card->sprite = kit::RoundedRectSprite(palette.cornerRadius);
    card->type = ImageType::Sliced;
    card->color = palette.panel;
    auto* button = tile->AddComponent<Button>();
    button->targetGraphic = card;
    button->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
    tile->AddComponent<Animator>()->SetController(TilePressController());
    tile->AddComponent<ButtonAnimationContoller>();

    CreateGameIcon(&tile->transform(), row.handler, 216, {0, -32}, {0.5f, 1});
    Text* name = kit::CreateText(&tile->transform(), "Name", row.title, palette.text, 40, {kTileWidth - 24, 64},
                                 {0, 24}, {0.5f, 0});
    name->fontStyle = FontStyle::Bold;
    name->bestFit = true;
    name->minSize = 24;
    name->maxSize = 40;
    return button;
}

Vec2 GridPosition(int slot) {
    int column = slot % kColumns, line = slot / kColumns;
    float x = (column - 1) * (kTileWidth + kTileGapX);
    float y = -(kGridTop + line * (kTileHeight + kTileGapY));
    return {x, y};
}

// One page of the launcher: a full-screen layer holding its tiles and its arrows.
SceneObject* CreatePage(Transform* root, const char* name) {
    SceneObject* page = CreateObject(name, root);
    EnsureRectTransform(*page).Stretch();
    return page;
}

// The row under the grid: back and next arrows around three dots, the current lit.
void CreatePageNav(Transform* page, menu* launcher, int current, const char* backHandler, const char* nextHandler,
                   const Palette& palette) {
    SceneObject* row = CreateObject("Nav", page);
    EnsureRectTransform(*row).Place({0.5f, 1}, {980, 120}, {0, kNavRowY});
    for (int i = 0; i < 3; ++i) {
        SceneObject* dot = CreateObject(fmt::format("Dot{}", i + 1), &row->transform());
        float size = i == current ? 30 : 22;
        EnsureRectTransform(*dot).Place({0.5f, 0.5f}, {size, size}, {(i - 1) * 56.0f, 0});
        auto* image = dot->AddComponent<Image>();
        image->sprite = kit::CircleSprite();
        image->color = i == current ? palette.accent : Color{1, 1, 1, 0.3f};
        image->raycastTarget = false;
    }
    Text* label = kit::CreateText(&row->transform(), "PageLabel", fmt::format("Page {} of 3", current + 1), kMutedText,
                                  32, {300, 50}, {0, -52});
    label->alignment = TextAnchor::MiddleCenter;
    if (backHandler) {
        Button* back = kit::CreateButton(&row->transform(), backHandler, "<  Back", palette, {260, 104}, {0, 0},
                                         {0, 0.5f});
        back->GetComponent<Image>()->color = palette.secondary;
        back->GetComponentInChildren<Text>()->color = palette.onSecondary;
        Bind(back, launcher, backHandler);
    }
    if (nextHandler) {
        Button* next = kit::CreateButton(&row->transform(), nextHandler, "Next  >", palette, {260, 104}, {0, 0},
                                         {1, 0.5f});
        Bind(next, launcher, nextHandler);
    }
}

// A round link button with a short caption under it.
Button* CreateLink(Transform* row, const char* handler, const char* caption, SpriteRef art, Color colour, float x,
                   menu* launcher, const Palette& palette) {
    SceneObject* o = CreateObject(handler, row);
    EnsureRectTransform(*o).Place({0.5f, 0.5f}, {112, 112}, {x, 14});
    auto* disc = o->AddComponent<Image>();
    disc->sprite = kit::CircleSprite();
    disc->color = colour;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = disc;
    o->AddComponent<PressScale>();
    SceneObject* glyph = CreateObject("Art", &o->transform());
    EnsureRectTransform(*glyph).Place({0.5f, 0.5f}, {56, 56});
    auto* glyphImage = glyph->AddComponent<Image>();
    glyphImage->sprite = std::move(art);
    glyphImage->color = Colors::White;
    glyphImage->raycastTarget = false;
    kit::CreateText(&o->transform(), "Caption", caption, kMutedText, 28, {180, 40}, {0, -86});
    Bind(button, launcher, handler);
    return button;
}

// A round button with a little house: reloads the launcher.
Button* CreateHomeButton(Transform* root, const Palette& palette) {
    SceneObject* o = CreateObject("menu1", root);
    EnsureRectTransform(*o).Place({0, 1}, {100, 100}, {60, -66});
    auto* disc = o->AddComponent<Image>();
    disc->sprite = kit::CircleSprite();
    disc->color = palette.secondary;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = disc;
    o->AddComponent<PressScale>();
    struct Part { const char* name; SpriteRef sprite; Vec2 size, position; } parts[] = {
        {"Roof", ProceduralSprites::Triangle(128), {60, 34}, {0, 12}},
        {"Walls", kit::RoundedRectSprite(4), {40, 28}, {0, -16}},
    };
    for (const Part& p : parts) {
        SceneObject* part = CreateObject(p.name, &o->transform());
        EnsureRectTransform(*part).Place({0.5f, 0.5f}, p.size, p.position);
        auto* image = part->AddComponent<Image>();
        image->sprite = p.sprite;
        image->type = p.sprite == parts[1].sprite ? ImageType::Sliced : ImageType::Simple;
        image->color = palette.onSecondary;
        image->raycastTarget = false;
    }
    return button;
}

// An empty slot on the last page: where the next game will go.
void CreateComingSoonTile(Transform* page, Vec2 position) {
    SceneObject* slot = CreateObject("ComingSoon", page);
    EnsureRectTransform(*slot).Place({0.5f, 1}, {kTileWidth, kTileHeight}, position);
    auto* card = slot->AddComponent<Image>();
    card->sprite = kit::RoundedRectSprite(40);
    card->type = ImageType::Sliced;
    card->color = {1, 1, 1, 0.05f};
    card->raycastTarget = false;
    SceneObject* plus = CreateObject("Plus", &slot->transform());
    EnsureRectTransform(*plus).Place({0.5f, 0.5f}, {110, 110}, {0, 30});
    auto* ring = plus->AddComponent<Image>();
    ring->sprite = ProceduralSprites::Ring(128, 0.12f);
    ring->color = {1, 1, 1, 0.25f};
    ring->raycastTarget = false;
    kit::CreateText(&slot->transform(), "Label", "Coming soon", {1, 1, 1, 0.4f}, 34, {kTileWidth - 24, 60}, {0, 30},
                    {0.5f, 0});
}

// Three dots that blink in turn (a frame animation of filled and hollow dots).
void CreateLoadingDots(Transform* parent, Vec2 position) {
    SpriteRef on = ProceduralSprites::Circle(64), off = ProceduralSprites::Ring(64, 0.3f);
    for (int i = 0; i < 3; ++i) {
        SceneObject* dot = CreateObject(fmt::format("Dot{}", i + 1), parent);
        EnsureRectTransform(*dot).Place({0.5f, 0.5f}, {44, 44}, position + Vec2((i - 1) * 80.0f, 0));
        auto* image = dot->AddComponent<Image>();
        image->color = Rgb255(255, 196, 72);
        image->raycastTarget = false;
        auto* gif = dot->AddComponent<GIF>();
        gif->fps = 4;
        for (int f = 0; f < 3; ++f) gif->frames.push_back(f == i ? on : off);
        image->sprite = gif->frames[0];
    }
}

SceneObject* CreateLoadingOverlay(Transform* root, const Palette& palette) {
    SceneObject* loading = CreateObject("Loading", root);
    EnsureRectTransform(*loading).Stretch();
    loading->AddComponent<Image>()->color = {0.04f, 0.05f, 0.12f, 0.92f};  // takes every touch while up
    Text* title = kit::CreateText(&loading->transform(), "Label", "Loading", palette.text, 84, {900, 140}, {0, 60});
    title->fontStyle = FontStyle::Bold;
    kit::CreateText(&loading->transform(), "Hint", "Get ready to play!", kMutedText, 44, {900, 80}, {0, -40});
    CreateLoadingDots(&loading->transform(), {0, -160});
    loading->SetActive(false);
    return loading;
}

SceneObject* CreatePromoPanel(Transform* root, menu* launcher, const Palette& palette) {
    SceneObject* promo = CreateObject("PromoPanel", root);
    EnsureRectTransform(*promo).Stretch();
    promo->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    Image* card = kit::CreatePanel(&promo->transform(), "Card", palette, {880, 1000});
    card->color = Rgb255(52, 58, 112);
    Transform* c = &card->transform();
    Text* heading = kit::CreateText(c, "Title", "Our other app", palette.text, 72, {800, 110}, {0, -90}, {0.5f, 1});
    heading->fontStyle = FontStyle::Bold;
    Image* art = kit::CreatePanel(c, "Art", palette, {300, 300}, {0, -250}, {0.5f, 1});
    art->color = Rgb255(236, 88, 120);
    SceneObject* star = CreateObject("Star", &art->transform());
    EnsureRectTransform(*star).Place({0.5f, 0.5f}, {200, 200});
    auto* starImage = star->AddComponent<Image>();
    starImage->sprite = ProceduralSprites::Star(256, 5, 0.48f);
    starImage->color = Rgb255(255, 214, 90);
    starImage->raycastTarget = false;
    Text* blurb = kit::CreateText(c, "Blurb", "More puzzles, more fun: free on the store.", kMutedText, 44,
                                  {760, 130}, {0, -575}, {0.5f, 1});
    blurb->alignment = TextAnchor::MiddleCenter;
    Button* get = kit::CreateButton(c, "promogamedown", "Get it", palette, {560, 140}, {0, 100}, {0.5f, 0});
    Bind(get, launcher, "promogamedown");
    Button* close = kit::CreateIconButton(c, "promogameclose", Icon::Close, palette, 110, {-30, -30}, {1, 1});
    Bind(close, launcher, "promogameclose");
    promo->SetActive(false);
    return promo;
}

// Page 3's online section: four tiles that appear once their page has loaded.
void CreateOnlineSection(Transform* page, CheckOnline* online, menu* launcher, const Palette& palette) {
    Image* panel = kit::CreatePanel(page, "OnlineGames", palette, {980, 320}, {0, kOnlineSectionY}, {0.5f, 1});
    panel->color = Rgb255(34, 40, 82);
    Text* caption = kit::CreateText(&panel->transform(), "Caption", "ONLINE GAMES", palette.accent, 36, {600, 56},
                                    {30, -16}, {0, 1}, TextAnchor::MiddleLeft);
    caption->fontStyle = FontStyle::Bold;
    kit::CreateText(&panel->transform(), "Hint", "Unlocked after your first time online", kMutedText, 30, {940, 46},
                    {0, 18}, {0.5f, 0});
    struct Slot { const char* name; Ref<SceneObject> CheckOnline::*field; Color colour; } slots[] = {
        {"Game1", &CheckOnline::Game1, Rgb255(0, 176, 200)},
        {"Game", &CheckOnline::Game, Rgb255(236, 96, 120)},
        {"Game2", &CheckOnline::Game2, Rgb255(120, 200, 80)},
        {"Game3", &CheckOnline::Game3, Rgb255(160, 110, 240)},
    };
    int i = 0;
    for (const Slot& s : slots) {
        SceneObject* tile = CreateObject(s.name, &panel->transform());
        EnsureRectTransform(*tile).Place({0.5f, 0.5f}, {200, 180}, {(i - 1.5f) * 228.0f, -6});
        auto* plate = tile->AddComponent<Image>();
        plate->sprite = kit::RoundedRectSprite(30);
        plate->type = ImageType::Sliced;
        plate->color = s.colour;
        auto* button = tile->AddComponent<Button>();
        button->targetGraphic = plate;
        tile->AddComponent<PressScale>();
        SceneObject* globe = CreateObject("Globe", &tile->transform());
        EnsureRectTransform(*globe).Place({0.5f, 0.5f}, {84, 84}, {0, 22});
        auto* globeImage = globe->AddComponent<Image>();
        globeImage->sprite = ProceduralSprites::Ring(128, 0.2f);
        globeImage->raycastTarget = false;
        Text* label = kit::CreateText(&tile->transform(), "Name", fmt::format("Online {}", i + 1), Colors::White, 32,
                                      {190, 44}, {0, 14}, {0.5f, 0});
        label->fontStyle = FontStyle::Bold;
        // Every online game plays in the web view scene.
        button->onClick.Add("SceneNameLoad", launcher, [l = Ref<menu>(launcher)] {
            if (l) l->SceneNameLoad("WebView");
        });
        online->*s.field = tile;
        tile->SetActive(false);
        ++i;
    }
}

void BuildMenu() {
    Palette palette = LauncherPalette();

    // The ad service comes first: it starts before the launcher looks it up.
    SceneObject* ads = CreateObject("AdsController");
    ads->AddComponent<AdsController>();
    AdOverlay::Create(&ads->transform());

    CreateLauncherCamera(palette);

    CreateObject("Fcm")->AddComponent<Fcm>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    AddSkyBackground(*root);

    SceneObject* launcherObject = CreateObject("UIMain");
    auto* launcher = launcherObject->AddComponent<menu>();
    const Settings& links = Services().settings();
    launcher->storePageLink = links.storePageLink;
    launcher->promoStorePageLink = links.promoStorePageLink;
    launcher->socialPageLink = links.socialPageLink;
    launcher->chatChannelLink = links.chatChannelLink;

    // Header: the hub's name, a strap line, and a home button that reloads the launcher.
    Text* title = kit::CreateTitle(root, "Title", "FUNFAIR", palette, {0, -60});
    title->color = palette.text;
    kit::CreateText(root, "Subtitle", "Arcade hub  -  22 games, one tap away", kMutedText, 40, {960, 60}, {0, -300},
                    {0.5f, 1});
    Bind(CreateHomeButton(root, palette), launcher, "menu1");
    Button* promoOpen = kit::CreateButton(root, "promogameopen", "NEW", palette, {150, 84}, {-50, -76}, {1, 1});
    Bind(promoOpen, launcher, "promogameopen");

    // Three pages of tiles, in the tile table's order.
    SceneObject* pages[3] = {CreatePage(root, "Menu1"), CreatePage(root, "Menu2"), CreatePage(root, "Menu3")};
    int index = 0;
    for (const TileRow& row : TileTable()) {
        if (std::string_view(row.handler) == "menu1") continue;  // the header's home button
        int page = std::min(index / kTilesPerPage, 2), slot = index - page * kTilesPerPage;
        Button* tile = CreateTile(&pages[page]->transform(), row, GridPosition(slot), palette);
        Bind(tile, launcher, row.handler);
        ++index;
    }
    for (int slot = index - 2 * kTilesPerPage; slot % kColumns != 0; ++slot)
        CreateComingSoonTile(&pages[2]->transform(), GridPosition(slot));
    CreatePageNav(&pages[0]->transform(), launcher, 0, nullptr, "menu2", palette);
    CreatePageNav(&pages[1]->transform(), launcher, 1, "menu2active", "menu3", palette);
    CreatePageNav(&pages[2]->transform(), launcher, 2, "menu4", nullptr, palette);

    auto* online = CreateObject("CheckOnline")->AddComponent<CheckOnline>();
    CreateOnlineSection(&pages[2]->transform(), online, launcher, palette);

    // Links to the store, the maker's other app, the social page and the chat channel.
    SceneObject* linksRow = CreateObject("Links", root);
    EnsureRectTransform(*linksRow).Place({0.5f, 1}, {1000, 170}, {0, kLinksRowY});
    CreateLink(&linksRow->transform(), "RateApp", "Rate us", ProceduralSprites::Star(128, 5, 0.45f),
               Rgb255(255, 176, 40), -400, launcher, palette);
    CreateLink(&linksRow->transform(), "facebook", "Follow", ProceduralSprites::Circle(128), Rgb255(66, 103, 178),
               -200, launcher, palette);
    CreateLink(&linksRow->transform(), "Telegram", "Chat", ProceduralSprites::Triangle(128), Rgb255(40, 160, 220),
               0, launcher, palette);
    CreateLink(&linksRow->transform(), "promogamedown", "Our app", ProceduralSprites::Ring(128, 0.3f),
               Rgb255(236, 88, 120), 200, launcher, palette);
    CreateLink(&linksRow->transform(), "Salir", "Exit", kit::IconSprite(Icon::Close), Rgb255(120, 126, 160), 400,
               launcher, palette);

    SceneObject* promo = CreatePromoPanel(root, launcher, palette);
    SceneObject* loading = CreateLoadingOverlay(root, palette);

    launcher->Menu1 = pages[0];
    launcher->Menu2 = pages[1];
    launcher->Menu3 = pages[2];
    launcher->loading = loading;
    launcher->promogamepanel = promo;
    pages[1]->SetActive(false);
    pages[2]->SetActive(false);
}

// ---- the intro ----------------------------------------------------------------

void BuildIntro() {
    Palette palette = LauncherPalette();
    CreateLauncherCamera(palette)->orthographicSize = 9.6f;

    // One of three skies, picked at random; sized to cover a 9:16 view 19.2 units high.
    SceneObject* backdrop = CreateObject("Background");
    backdrop->transform().SetLocalScale({11.0f / 0.04f, 19.6f / 1.28f, 1});
    backdrop->AddComponent<SpriteRenderer>();
    auto* pictures = backdrop->AddComponent<Randon>();
    pictures->Backgrounds = {ProceduralSprites::Gradient(kSkyBottom, kSkyTop),
                             ProceduralSprites::Gradient(Rgb255(20, 16, 40), Rgb255(150, 60, 130)),
                             ProceduralSprites::Gradient(Rgb255(10, 30, 50), Rgb255(30, 130, 150))};

    SceneObject* intro = CreateObject("Intro");
    intro->AddComponent<video1>();
    intro->AddComponent<SceneOneControl>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    Image* card = kit::CreatePanel(root, "TitleCard", palette, {860, 620}, {0, 120});
    card->color = Rgb255(44, 50, 96, 235);
    Text* title = kit::CreateTitle(&card->transform(), "Title", "FUNFAIR", palette, {0, -40});
    title->color = palette.accent;
    kit::CreateText(&card->transform(), "Strap", "22 arcade games in your pocket", palette.text, 46, {800, 80},
                    {0, -330}, {0.5f, 1});
    Image* track = kit::CreatePanel(&card->transform(), "Progress", palette, {600, 28}, {0, 90}, {0.5f, 0});
    track->color = {1, 1, 1, 0.15f};
    track->sprite = kit::RoundedRectSprite(14);
    Image* fill = kit::CreatePanel(&track->transform(), "Fill", palette, {588, 16});
    fill->sprite = nullptr;
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->color = palette.accent;

    // The card springs in and fades up; the bar fills over the intro's six seconds.
    card->transform().SetLocalScale(Vec3(0.6f, 0.6f, 1));
    Tween::Scale(card->transform(), Vec3(1), 0.8f).SetEase(Ease::OutBack);
    if (auto* group = card->sceneObject().GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        Tween::Fade(*group, 1, 0.6f);
    }
    Tween::To(
        fill, [f = Ref<Image>(fill)] { return f ? f->fillAmount : 0.0f; },
        [f = Ref<Image>(fill)](float v) {
            if (f) f->fillAmount = v;
        },
        1.0f, 6.0f);
}

// ---- the online games list ----------------------------------------------------

void BuildWebView() {
    Palette palette = LauncherPalette();
    CreateLauncherCamera(palette);

    SceneObject* controls = CreateObject("WebView");
    controls->AddComponent<SceneTwoControl>();
    auto* list = controls->AddComponent<OnlineGamesList>();
    auto* downloads = controls->AddComponent<DownloadGames>();
    controls->AddComponent<DownloadGames1>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    AddSkyBackground(*root);

    Text* title = kit::CreateTitle(root, "Title", "Online Games", palette, {40, -60});
    title->rectTransform().SetSize({780, 260});
    title->maxSize = 104;
    title->wrap = false;
    kit::CreateText(root, "Subtitle", "Tap a game to play it in your browser", kMutedText, 40, {960, 60}, {0, -300},
                    {0.5f, 1});
    Button* back = kit::CreateIconButton(root, "Back", Icon::Back, palette, 110, {80, -80}, {0, 1});
    back->onClick.Add("Menu", [] { SceneManager::LoadScene("Menu"); });

    const Color colours[] = {Rgb255(0, 176, 200), Rgb255(236, 96, 120), Rgb255(120, 200, 80), Rgb255(160, 110, 240)};
    const char* blurbs[] = {"Puzzle game", "Racing game", "Arcade game", "Adventure game"};
    for (int i = 0; i < 4; ++i) {
        Image* rowPanel = kit::CreatePanel(root, fmt::format("Game{}", i + 1), palette, {980, 250},
                                           {0, -380 - i * 290.0f}, {0.5f, 1});
        Transform* r = &rowPanel->transform();
        Image* badge = kit::CreatePanel(r, "Badge", palette, {170, 170}, {40, 0}, {0, 0.5f});
        badge->color = colours[i];
        SceneObject* globe = CreateObject("Globe", &badge->transform());
        EnsureRectTransform(*globe).Place({0.5f, 0.5f}, {96, 96});
        globe->AddComponent<Image>()->sprite = ProceduralSprites::Ring(128, 0.2f);
        Text* name = kit::CreateText(r, "Name", fmt::format("Online game {}", i + 1), palette.text, 48, {350, 70},
                                     {236, 36}, {0, 0.5f}, TextAnchor::MiddleLeft);
        name->fontStyle = FontStyle::Bold;
        name->bestFit = true;
        name->minSize = 28;
        name->maxSize = 48;
        kit::CreateText(r, "Blurb", blurbs[i], kMutedText, 30, {350, 50}, {236, -30}, {0, 0.5f}, TextAnchor::MiddleLeft);
        const char* handler[] = {"OpenGame1", "OpenGame2", "OpenGame3", "OpenGame4"};
        Button* play = kit::CreateButton(r, handler[i], "Play", palette, {180, 110}, {-30, 0}, {1, 0.5f});
        play->onClick.Add(handler[i], list, [l = Ref<OnlineGamesList>(list), n = i + 1] {
            if (l) l->Open(n);
        });
    }
    // The first two games can be saved for later: a save button and the load's progress.
    struct Save { const char* handler; Ref<SceneObject> DownloadGames::*ready; Ref<Text> DownloadGames::*text; } saves[] = {
        {"LoadGameOnline", &DownloadGames::Ready1, &DownloadGames::text1},
        {"LoadGameOnline1", &DownloadGames::Ready, &DownloadGames::text},
    };
    for (int i = 0; i < 2; ++i) {
        Transform* r = root->Find(fmt::format("Game{}", i + 1));
        Button* save = kit::CreateButton(r, saves[i].handler, "Save", palette, {150, 80}, {-226, 14}, {1, 0.5f});
        save->GetComponent<Image>()->color = palette.secondary;
        Text* progress = kit::CreateText(r, "Progress", "", palette.accent, 28, {150, 40}, {-226, -56}, {1, 0.5f});
        downloads->*saves[i].ready = &save->sceneObject();
        downloads->*saves[i].text = progress;
        const Method* method = downloads->Methods()->Find(saves[i].handler);
        save->onClick.Add(saves[i].handler, downloads, [d = Ref<DownloadGames>(downloads), method] {
            if (d && method) method->Invoke(*d, {});
        });
    }
}

}  // namespace

void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add("Menu", 0, BuildMenu);
    catalogue.AddAlias("menu", "Menu");
    catalogue.Add("Intro", 1, BuildIntro);
    catalogue.Add("WebView", 2, BuildWebView);
}

}  // namespace shell
