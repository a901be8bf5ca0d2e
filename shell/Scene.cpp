/*
 * Builds the launcher's scenes in code: RegisterScenes gives the catalogue one builder function
 * per scene, and each builder creates its camera, canvas and component objects. The small Create
 * helpers share a kit made from one palette, so colours and corners agree between scenes. In the
 * menu, buttons reach the menu component by method name, so that component is created before them,
 * and it receives the pages and overlays once they exist. Parts that start out of sight are first
 * built in full and then switched off.
 */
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
#include "shell/TanksWar.h"
#include "shell/menu.h"

namespace shell {

namespace {

using namespace engine;

// The launcher's palette: a night-blue hub with white cards and a gold accent.
Palette LauncherPalette() {
    // primary and accent hold the same gold, and both on-colours the same dark ink.
    // CreateComingSoonTile writes the corner radius 40 as a literal and CreateLoadingDots the
    // gold, so a change here has to be repeated there.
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
    // The view size is left at its default. BuildIntro sets its own because its backdrop is a
    // sprite measured in world units and not a canvas image.
    return CreateCamera({.orthographic = true, .backgroundColor = palette.background});
}

// The launcher's night-sky gradient behind a canvas, letting taps through.
void AddSkyBackground(const kit::Kit& ui, Transform& canvasRoot) {
    // The bottom colour goes first. Callers add this straight after creating the canvas, so that
    // it is the first child and whatever follows is drawn over it.
    ui.Image(canvasRoot, {.name = "Background", .sprite = ProceduralSprites::Gradient(kSkyBottom, kSkyTop),
                          .stretch = true});
}

// Canvas layout, reference units (1080 x 1920): the top edges of the rows, measured
// down from the top of the screen. The bottom 150 units stay clear for the banner.
constexpr float kTileWidth = 300, kTileHeight = 320, kTileGapX = 40, kTileGapY = 28;
// The grid has to end above the arrows: three lines of 320 with two gaps of 28, starting at 414,
// end at 1430, and the arrow row starts at 1444.
constexpr float kGridTop = 414;
// The link row is 170 high, so it ends at 1760, just above 1770 where the banner's strip begins.
// The online section starts exactly where the third grid line would, 414 + 2 x 348 = 1110, and
// takes that line's place on page 3.
constexpr float kNavRowY = -1444, kLinksRowY = -1590, kOnlineSectionY = -1110;
// A page is three full lines of kColumns. Page 3 has room for only six tiles, as its third line
// belongs to the online section.
constexpr int kColumns = 3, kTilesPerPage = 9;

// The press and release animation shared by every tile: a quick dip and a spring back.
ControllerPtr TilePressController() {
    // Built on the first call and kept by the static pointer for the whole run, so tiles of a menu
    // that is built again reuse the same controller and clips.
    static ControllerPtr controller = [] {
        auto idle = AnimationClip::Create("Idle", 0.1f);
        idle->Scale("", 0, 1.0f);
        auto pressed = AnimationClip::Create("Pressed", 0.08f);
        // Each key is a time and a scale: the tile shrinks from 1 to 0.93 in 0.08 seconds.
        pressed->Scale("", 0, 1.0f).Scale("", 0.08f, 0.93f, Interpolation::Smooth);
        auto released = AnimationClip::Create("Released", 0.16f);
        // Starts from the 0.93 on which the pressed clip ends, so the scale does not jump after a
        // full press. It then overshoots to 1.03 at 0.1 seconds and settles at 1 at 0.16.
        released->Scale("", 0, 0.93f).Scale("", 0.1f, 1.03f, Interpolation::Smooth).Scale("", 0.16f, 1.0f);
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Pressed").AddTrigger("Release");
        c->AddState("Idle", idle).AddState("Pressed", pressed).AddState("Released", released);
        // Starting from any state lets a new press cut into a release that is still running. The
        // transition to itself is ruled out so that a repeated trigger does not start the dip
        // again from full size.
        c->AddAnyStateTransition("Pressed").When("Pressed").CanTransitionToSelf(false);
        c->AddAnyStateTransition("Released").When("Release");
        // Exit time is a fraction of the clip, so 1 lets the whole release play. Idle then takes
        // over at the same scale of 1, without a visible step.
        c->AddTransition("Released", "Idle").AfterExitTime(1);
        return ControllerPtr(c);
    }();
    return controller;
}

// A game tile: a card with the game's icon and name, pressed with the tile animation
// and opening the game through the launcher's handler of the same name; the object
// is named by its handler so a script can `click fly`.
void CreateTile(const kit::Kit& ui, Transform* page, const TileRow& row, Vec2 position, menu* launcher) {
    // The top-centre anchor belongs with GridPosition, which gives x from the middle of the page
    // and y down from its top. The card has to be a raycast target because the icon drawn on it is
    // not one.
    Image* card = ui.Image(page, {.name = row.handler,
                                  .sprite = kit::RoundedRectSprite(ui.palette().cornerRadius),
                                  .color = ui.palette().panel,
                                  .type = ImageType::Sliced,
                                  .raycastTarget = true,
                                  .size = {kTileWidth, kTileHeight},
                                  .position = position,
                                  .anchor = {0.5f, 1}});
    SceneObject* tile = &card->sceneObject();
    auto* button = tile->AddComponent<Button>();
    button->targetGraphic = card;
    button->colors.pressedColor = {0.85f, 0.85f, 0.85f, 1};
    // The method is found by its text, so renaming it in menu without changing the tile table
    // breaks the tile without a compile error. The same text also selects the icon below.
    button->onClick.AddMethod(row.handler, launcher);
    tile->AddComponent<Animator>()->SetController(TilePressController());
    tile->AddComponent<ButtonAnimationContoller>();

    CreateGameIcon(&tile->transform(), row.handler, 216, {0, -32}, {0.5f, 1});
    // Long titles shrink from 40 towards 24 to fit 276 units, the tile's width less 12 on each
    // side.
    ui.Text(tile, {.name = "Name",
                   .text = row.title,
                   .fontSize = 40,
                   .bold = true,
                   .bestFit = true,
                   .minSize = 24,
                   .size = {kTileWidth - 24, 64},
                   .position = {0, 24},
                   .anchor = {0.5f, 0}});
}

Vec2 GridPosition(int slot) {
    int column = slot % kColumns, line = slot / kColumns;
    float x = (column - 1) * (kTileWidth + kTileGapX);
    float y = -(kGridTop + line * (kTileHeight + kTileGapY));
    return {x, y};
}

// One page of the launcher: a full-screen layer holding its tiles and its arrows.
SceneObject* CreatePage(Transform* root, const char* name) {
    // Pages fill the same area on top of one another, so slot positions mean the same on each of
    // them and only one should be active at a time.
    SceneObject* page = CreateObject(name, root);
    EnsureRectTransform(*page).Stretch();
    return page;
}

// The row under the grid: back and next arrows around three dots, the current lit.
void CreatePageNav(const kit::Kit& ui, Transform* page, menu* launcher, int current, const char* backHandler,
                   const char* nextHandler) {
    SceneObject* row = CreateObject("Nav", page);
    EnsureRectTransform(*row).Place({0.5f, 1}, {980, 120}, {0, kNavRowY});
    // The dots sit at -56, 0 and 56. Each page has its own row, so the lit dot is fixed when the
    // row is built and changes with the page; nothing has to update it later.
    for (int i = 0; i < 3; ++i) {
        float size = i == current ? 30 : 22;
        ui.Image(row, {.name = fmt::format("Dot{}", i + 1),
                       .sprite = kit::CircleSprite(),
                       .color = i == current ? ui.palette().accent : Color{1, 1, 1, 0.3f},
                       .size = {size, size},
                       .position = {(i - 1) * 56.0f, 0}});
    }
    // current counts from 0, while the label and the dot names count from 1.
    ui.Text(row, {.name = "PageLabel",
                  .text = fmt::format("Page {} of 3", current + 1),
                  .color = kMutedText,
                  .fontSize = 32,
                  .size = {300, 50},
                  .position = {0, -52}});
    // Null leaves this side empty, as on the first page. The test is also needed because the
    // handler becomes the button's name, and a null pointer is not valid text.
    if (backHandler) {
        ui.Button(row, {.name = backHandler,
                        .label = "<  Back",
                        .style = kit::ButtonStyle::Secondary,
                        .size = {260, 104},
                        .anchor = {0, 0.5f},
                        .onClick = {launcher, backHandler}});
    }
    if (nextHandler) {
        ui.Button(row, {.name = nextHandler,
                        .label = "Next  >",
                        .size = {260, 104},
                        .anchor = {1, 0.5f},
                        .onClick = {launcher, nextHandler}});
    }
}

// A round link button with its art and a short caption under it.
void CreateLink(const kit::Kit& ui, Transform* row, const char* handler, const char* caption, SpriteRef art,
                Color colour, float x, menu* launcher) {
    // The handler is both the object's name and the method looked up on the launcher.
    // promogamedown is also the name of a button in the promo panel, so that name alone does not
    // tell the two apart.
    auto link = ui.IconButton(row, {.name = handler,
                                    .faceColor = colour,
                                    .size = 112,
                                    .position = {x, 14},
                                    .onClick = {launcher, handler}});
    ui.Image(link, {.name = "Art", .sprite = std::move(art), .size = {56, 56}});
    ui.Text(link, {.name = "Caption",
                   .text = caption,
                   .color = kMutedText,
                   .fontSize = 28,
                   .size = {180, 40},
                   .position = {0, -86}});
}

// A round button with a little house: reloads the launcher.
void CreateHomeButton(const kit::Kit& ui, Transform* root, menu* launcher) {
    auto home = ui.IconButton(root, {.name = "menu1",
                                     .size = 100,
                                     .position = {60, -66},
                                     .anchor = {0, 1},
                                     .onClick = {launcher, "menu1"}});
    // The roof reaches from -5 to 29 and the walls from -30 to -2, so the two shapes overlap by 3
    // units and show no gap between them.
    ui.Image(home, {.name = "Roof",
                    .sprite = ProceduralSprites::Triangle(128),
                    .color = ui.palette().onSecondary,
                    .size = {60, 34},
                    .position = {0, 12}});
    ui.Image(home, {.name = "Walls",
                    .sprite = kit::RoundedRectSprite(4),
                    .color = ui.palette().onSecondary,
                    .type = ImageType::Sliced,
                    .size = {40, 28},
                    .position = {0, -16}});
}

// An empty slot on the last page: where the next game will go.
void CreateComingSoonTile(const kit::Kit& ui, Transform* page, Vec2 position) {
    // Has a tile's size and anchor, so GridPosition serves it too, but no Button, so there is
    // nothing to press.
    Image* slot = ui.Image(page, {.name = "ComingSoon",
                                  .sprite = kit::RoundedRectSprite(40),
                                  .color = {1, 1, 1, 0.05f},
                                  .type = ImageType::Sliced,
                                  .size = {kTileWidth, kTileHeight},
                                  .position = position,
                                  .anchor = {0.5f, 1}});
    ui.Image(slot, {.name = "Plus",
                    .sprite = ProceduralSprites::Ring(128, 0.12f),
                    .color = {1, 1, 1, 0.25f},
                    .size = {110, 110},
                    .position = {0, 30}});
    ui.Text(slot, {.name = "Label",
                   .text = "Coming soon",
                   .color = {1, 1, 1, 0.4f},
                   .fontSize = 34,
                   .size = {kTileWidth - 24, 60},
                   .position = {0, 30},
                   .anchor = {0.5f, 0}});
}

// Three dots that blink in turn (a frame animation of filled and hollow dots).
void CreateLoadingDots(const kit::Kit& ui, Transform* parent, Vec2 position) {
    // The three dots share these two sprites; what differs between them is the order in their
    // frame lists.
    SpriteRef on = ProceduralSprites::Circle(64), off = ProceduralSprites::Ring(64, 0.3f);
    for (int i = 0; i < 3; ++i) {
        Image* dot = ui.Image(parent, {.name = fmt::format("Dot{}", i + 1),
                                       .sprite = i == 0 ? on : off,
                                       .color = Rgb255(255, 196, 72),
                                       .size = {44, 44},
                                       .position = position + Vec2((i - 1) * 80.0f, 0)});
        auto* gif = dot->sceneObject().AddComponent<GIF>();
        // Three frames at four a second make a round of 0.75 seconds, with each dot lit for 0.25.
        // The GIF components all read the same app clock, so the dots keep step without knowing of
        // one another: at 0.6 seconds floor(2.4) = 2 lights the third.
        gif->fps = 4;
        // Dot i is filled only in frame i, so the second dot gets hollow, filled, hollow. GIF
        // changes the sprite and nothing else, so the gold set above stays.
        for (int f = 0; f < 3; ++f) gif->frames.push_back(f == i ? on : off);
    }
}

SceneObject* CreateLoadingOverlay(const kit::Kit& ui, Transform* root) {
    // It takes every touch while up.
    Image* loading = ui.Image(root, {.name = "Loading",
                                     .color = {0.04f, 0.05f, 0.12f, 0.92f},
                                     .raycastTarget = true,
                                     .stretch = true});
    ui.Text(loading, {.name = "Label",
                      .text = "Loading",
                      .fontSize = 84,
                      .bold = true,
                      .size = {900, 140},
                      .position = {0, 60}});
    ui.Text(loading, {.name = "Hint",
                      .text = "Get ready to play!",
                      .color = kMutedText,
                      .fontSize = 44,
                      .size = {900, 80},
                      .position = {0, -40}});
    CreateLoadingDots(ui, &loading->transform(), {0, -160});
    // Hidden until something shows it through launcher->loading. The dots need no restart then, as
    // their frame follows from the clock and not from when the overlay appeared.
    loading->sceneObject().SetActive(false);
    return &loading->sceneObject();
}

SceneObject* CreatePromoPanel(const kit::Kit& ui, Transform* root, menu* launcher) {
    // The dim sheet covers the whole screen and takes touches, so the tiles behind it cannot be
    // pressed while the panel is open.
    Image* promo = ui.Image(root, {.name = "PromoPanel", .color = {0, 0, 0, 0.6f}, .raycastTarget = true,
                                   .stretch = true});
    auto card = ui.Panel(promo, {.name = "Card", .color = Rgb255(52, 58, 112), .size = {880, 1000}});
    ui.Text(card, {.name = "Title",
                   .text = "Our other app",
                   .fontSize = 72,
                   .bold = true,
                   .size = {800, 110},
                   .position = {0, -90},
                   .anchor = {0.5f, 1}});
    auto art = ui.Panel(card, {.name = "Art",
                               .color = Rgb255(236, 88, 120),
                               .size = {300, 300},
                               .position = {0, -250},
                               .anchor = {0.5f, 1}});
    ui.Image(art, {.name = "Star",
                   .sprite = ProceduralSprites::Star(256, 5, 0.48f),
                   .color = Rgb255(255, 214, 90),
                   .size = {200, 200}});
    ui.Text(card, {.name = "Blurb",
                   .text = "More puzzles, more fun: free on the store.",
                   .color = kMutedText,
                   .fontSize = 44,
                   .size = {760, 130},
                   .position = {0, -575},
                   .anchor = {0.5f, 1}});
    ui.Button(card, {.name = "promogamedown",
                     .label = "Get it",
                     .size = {560, 140},
                     .position = {0, 100},
                     .anchor = {0.5f, 0},
                     .onClick = {launcher, "promogamedown"}});
    ui.IconButton(card, {.name = "promogameclose",
                         .icon = Icon::Close,
                         .size = 110,
                         .position = {-30, -30},
                         .anchor = {1, 1},
                         .onClick = {launcher, "promogameclose"}});
    // Starts closed. The NEW button in the header is bound to promogameopen, and the cross on the
    // card to promogameclose.
    promo->sceneObject().SetActive(false);
    return &promo->sceneObject();
}

// Page 3's online section: four tiles that appear once their page has loaded.
void CreateOnlineSection(const kit::Kit& ui, Transform* page, CheckOnline* online, menu* launcher) {
    // The panel and its hint show whenever page 3 does; only the four tiles inside start hidden.
    auto panel = ui.Panel(page, {.name = "OnlineGames",
                                 .color = Rgb255(34, 40, 82),
                                 .size = {980, 320},
                                 .position = {0, kOnlineSectionY},
                                 .anchor = {0.5f, 1}});
    ui.Text(panel, {.name = "Caption",
                    .text = "ONLINE GAMES",
                    .color = ui.palette().accent,
                    .fontSize = 36,
                    .bold = true,
                    .alignment = TextAnchor::MiddleLeft,
                    .size = {600, 56},
                    .position = {30, -16},
                    .anchor = {0, 1}});
    ui.Text(panel, {.name = "Hint",
                    .text = "Unlocked after your first time online",
                    .color = kMutedText,
                    .fontSize = 30,
                    .size = {940, 46},
                    .position = {0, 18},
                    .anchor = {0.5f, 0}});
    // Pairs each tile with the CheckOnline field that will refer to it. Pointers to members let
    // one loop fill four separate fields. The order is left to right on screen and differs from
    // the numbers in the names: Game comes second and is labelled Online 2, while Game2 is
    // labelled Online 3.
    struct Slot { const char* name; Ref<SceneObject> CheckOnline::*field; Color colour; } slots[] = {
        {"Game1", &CheckOnline::Game1, Rgb255(0, 176, 200)},
        {"Game", &CheckOnline::Game, Rgb255(236, 96, 120)},
        {"Game2", &CheckOnline::Game2, Rgb255(120, 200, 80)},
        {"Game3", &CheckOnline::Game3, Rgb255(160, 110, 240)},
    };
    int i = 0;
    for (const Slot& s : slots) {
        // The centres fall at -342, -114, 114 and 342. At 200 wide that leaves 28 between tiles,
        // and the outer edges at 442 stay inside the panel's half width of 490.
        Image* plate = ui.Image(panel, {.name = s.name,
                                        .sprite = kit::RoundedRectSprite(30),
                                        .color = s.colour,
                                        .type = ImageType::Sliced,
                                        .raycastTarget = true,
                                        .size = {200, 180},
                                        .position = {(i - 1.5f) * 228.0f, -6}});
        SceneObject* tile = &plate->sceneObject();
        auto* button = tile->AddComponent<Button>();
        button->targetGraphic = plate;
        tile->AddComponent<PressScale>();
        ui.Image(tile, {.name = "Globe", .sprite = ProceduralSprites::Ring(128, 0.2f), .size = {84, 84},
                        .position = {0, 22}});
        ui.Text(tile, {.name = "Name",
                       .text = fmt::format("Online {}", i + 1),
                       .color = Colors::White,
                       .fontSize = 32,
                       .bold = true,
                       .size = {190, 44},
                       .position = {0, 14},
                       .anchor = {0.5f, 0}});
        // Every online game plays in the web view scene.
        button->onClick.Add("SceneNameLoad", launcher, [l = Ref<menu>(launcher)] {
            // The launcher is held as a Ref and tested first, so a tap with no launcher left does
            // nothing.
            if (l) l->SceneNameLoad("WebView");
        });
        // CheckOnline gets its reference here, which is how it can reach the tile once the next
        // line has hidden it.
        online->*s.field = tile;
        tile->SetActive(false);
        ++i;
    }
}

// Works in order of dependence: the ad objects, the launcher component, the controls bound to it,
// and last the references from the launcher back to pages and panels. Under the canvas the order
// of creation is also the order of children: sky, header, pages, links, promo panel, loading
// overlay. Later ones lie over earlier ones, so moving a call can change what covers what.
void BuildMenu() {
    const kit::Kit ui{LauncherPalette()};

    // The ad service comes first: it starts before the launcher looks it up.
    SceneObject* ads = CreateObject(kAdsControllerObject);
    ads->AddComponent<AdsController>();
    AdOverlay::Create(&ads->transform());

    CreateLauncherCamera(ui.palette());

    CreateObject("Fcm")->AddComponent<Fcm>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    AddSkyBackground(ui, *root);

    SceneObject* launcherObject = CreateObject("UIMain");
    // Has to exist before the header, tiles and links, since their buttons are bound to this
    // pointer. Its page and panel fields are filled only at the end of this function.
    auto* launcher = launcherObject->AddComponent<menu>();
    const Settings& links = Services().settings();
    launcher->storePageLink = links.storePageLink;
    launcher->promoStorePageLink = links.promoStorePageLink;
    launcher->socialPageLink = links.socialPageLink;
    launcher->chatChannelLink = links.chatChannelLink;

    // Header: the hub's name, a strap line, and a home button that reloads the launcher.
    ui.Title(root, {.text = "FUNFAIR", .position = {0, -60}});
    ui.Text(root, {.name = "Subtitle",
                   .text = "Arcade hub  -  22 games, one tap away",
                   .color = kMutedText,
                   .fontSize = 40,
                   .size = {960, 60},
                   .position = {0, -300},
                   .anchor = {0.5f, 1}});
    CreateHomeButton(ui, root, launcher);
    ui.Button(root, {.name = "promogameopen",
                     .label = "NEW",
                     .size = {150, 84},
                     .position = {-50, -76},
                     .anchor = {1, 1},
                     .onClick = {launcher, "promogameopen"}});

    // Three pages of tiles, in the tile table's order.
    SceneObject* pages[3] = {CreatePage(root, "Menu1"), CreatePage(root, "Menu2"), CreatePage(root, "Menu3")};
    // Counts tiles made and not table rows, so the skipped menu1 row leaves no hole in the grid
    // wherever it stands.
    int index = 0;
    for (const TileRow& row : TileTable()) {
        if (std::string_view(row.handler) == "menu1") continue;  // the header's home button
        // Slots start again at 0 on each page: index 20 gives page 2, slot 2. The cap sends any
        // surplus to the third page, and slot is worked out from the capped page, so page must be
        // declared first.
        int page = std::min(index / kTilesPerPage, 2), slot = index - page * kTilesPerPage;
        CreateTile(ui, &pages[page]->transform(), row, GridPosition(slot), launcher);
        ++index;
    }
    // Fills up the last line begun and no more. With 22 tiles the first free slot is 4, so slots 4
    // and 5 get placeholders and 6 ends the loop; a line that is already full adds none. The
    // subtraction relies on the first two pages being full.
    for (int slot = index - 2 * kTilesPerPage; slot % kColumns != 0; ++slot)
        CreateComingSoonTile(ui, &pages[2]->transform(), GridPosition(slot));
    // The handler names do not follow the page numbers: menu2 and menu3 lead forward, from the
    // first and second page, while menu2active and menu4 lead back, from the second and third.
    CreatePageNav(ui, &pages[0]->transform(), launcher, 0, nullptr, "menu2");
    CreatePageNav(ui, &pages[1]->transform(), launcher, 1, "menu2active", "menu3");
    CreatePageNav(ui, &pages[2]->transform(), launcher, 2, "menu4", nullptr);

    // Placed on an object of its own and not on page 3, because that page starts inactive and this
    // component has to work while another page is showing.
    auto* online = CreateObject("CheckOnline")->AddComponent<CheckOnline>();
    CreateOnlineSection(ui, &pages[2]->transform(), online, launcher);

    // Links to the store, the maker's other app, the social page and the chat channel.
    SceneObject* linksRow = CreateObject("Links", root);
    EnsureRectTransform(*linksRow).Place({0.5f, 1}, {1000, 170}, {0, kLinksRowY});
    Transform* l = &linksRow->transform();
    // The five links stand 200 apart, from -400 to 400. Captions are 180 wide, so neighbours keep
    // 20 units between them; a sixth link needs a smaller step.
    CreateLink(ui, l, "RateApp", "Rate us", ProceduralSprites::Star(128, 5, 0.45f), Rgb255(255, 176, 40), -400,
               launcher);
    CreateLink(ui, l, "facebook", "Follow", ProceduralSprites::Circle(128), Rgb255(66, 103, 178), -200, launcher);
    CreateLink(ui, l, "Telegram", "Chat", ProceduralSprites::Triangle(128), Rgb255(40, 160, 220), 0, launcher);
    CreateLink(ui, l, "promogamedown", "Our app", ProceduralSprites::Ring(128, 0.3f), Rgb255(236, 88, 120), 200,
               launcher);
    CreateLink(ui, l, "Salir", "Exit", kit::IconSprite(Icon::Close), Rgb255(120, 126, 160), 400, launcher);

    // Both overlays come after the pages and links so that they cover them, and the loading
    // overlay comes last so that it covers an open promo panel as well.
    SceneObject* promo = CreatePromoPanel(ui, root, launcher);
    SceneObject* loading = CreateLoadingOverlay(ui, root);

    launcher->Menu1 = pages[0];
    launcher->Menu2 = pages[1];
    launcher->Menu3 = pages[2];
    launcher->loading = loading;
    launcher->promogamepanel = promo;
    // Only the first page stays on. The other two are switched off last, when their contents are
    // complete and the launcher already holds the references it needs to turn them on.
    pages[1]->SetActive(false);
    pages[2]->SetActive(false);
}

// ---- the intro ----------------------------------------------------------------

void BuildIntro() {
    const kit::Kit ui{LauncherPalette()};
    const Palette& palette = ui.palette();
    // This is half the height of the view, which is therefore 19.2 units high and, at 9:16, 10.8
    // wide.
    CreateLauncherCamera(palette)->orthographicSize = 9.6f;

    // One of three skies, picked at random; sized to cover a 9:16 view 19.2 units high.
    SceneObject* backdrop = CreateObject("Background");
    // Each scale is the wanted size divided by the sprite's own: 11 / 0.04 = 275 across and 19.6 /
    // 1.28 = 15.3125 down, slightly more than the view needs. This holds only while the gradient
    // sprites measure 0.04 by 1.28 units.
    backdrop->transform().SetLocalScale({11.0f / 0.04f, 19.6f / 1.28f, 1});
    // Has to be on the same object as Randon, whose Start looks for the renderer there and gives
    // up without one.
    backdrop->AddComponent<SpriteRenderer>();
    auto* pictures = backdrop->AddComponent<Randon>();
    // Must be filled before Randon::Start runs: it picks once, and an empty list leaves the
    // renderer without a picture.
    pictures->Backgrounds = {ProceduralSprites::Gradient(kSkyBottom, kSkyTop),
                             ProceduralSprites::Gradient(Rgb255(20, 16, 40), Rgb255(150, 60, 130)),
                             ProceduralSprites::Gradient(Rgb255(10, 30, 50), Rgb255(30, 130, 150))};

    SceneObject* intro = CreateObject("Intro");
    intro->AddComponent<video1>();
    intro->AddComponent<SceneOneControl>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    auto card = ui.Panel(root, {.name = "TitleCard", .color = Rgb255(44, 50, 96, 235), .size = {860, 620},
                                .position = {0, 120}});
    ui.Title(card, {.text = "FUNFAIR", .color = palette.accent, .position = {0, -40}});
    ui.Text(card, {.name = "Strap",
                   .text = "22 arcade games in your pocket",
                   .fontSize = 46,
                   .size = {800, 80},
                   .position = {0, -330},
                   .anchor = {0.5f, 1}});
    auto track = ui.Panel(card, {.name = "Progress",
                                 .color = {1, 1, 1, 0.15f},
                                 .cornerRadius = 14,
                                 .size = {600, 28},
                                 .position = {0, 90},
                                 .anchor = {0.5f, 0}});
    // At 588 by 16 inside a track of 600 by 28, the bar keeps a rim of 6 units all round. It
    // starts empty, and only its fill amount changes as the intro runs, not its size.
    Image* fill = ui.Image(track, {.name = "Fill",
                                   .color = palette.accent,
                                   .type = ImageType::Filled,
                                   .fillMethod = FillMethod::Horizontal,
                                   .fillAmount = 0,
                                   .size = {588, 16}});

    // The card springs in and fades up; the bar fills over the intro's six seconds.
    card.object->transform().SetLocalScale(Vec3(0.6f, 0.6f, 1));
    // The starting scale is set beforehand because the tween is given only its end value; the same
    // goes for the alpha below. OutBack runs a little past 1 before it settles, and the fade is
    // over 0.2 seconds before the scaling.
    Tween::Scale(card.object->transform(), Vec3(1), 0.8f).SetEase(Ease::OutBack);
    card.group->SetAlpha(0);
    Tween::Fade(*card.group, 1, 0.6f);
    // Both callbacks hold the image as a Ref and test it. Without an image the read gives 0 and
    // the write does nothing, so the tween does not depend on the bar lasting the full six
    // seconds.
    Tween::To(
        fill, [f = Ref<Image>(fill)] { return f ? f->fillAmount : 0.0f; },
        [f = Ref<Image>(fill)](float v) {
            if (f) f->fillAmount = v;
        },
        1.0f, 6.0f);
}

// ---- the online games list ----------------------------------------------------

void BuildWebView() {
    const kit::Kit ui{LauncherPalette()};
    CreateLauncherCamera(ui.palette());

    SceneObject* controls = CreateObject("WebView");
    controls->AddComponent<SceneTwoControl>();
    auto* list = controls->AddComponent<OnlineGamesList>();
    auto* downloads = controls->AddComponent<DownloadGames>();
    controls->AddComponent<DownloadGames1>();

    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    Transform* root = &canvas->transform();
    AddSkyBackground(ui, *root);

    ui.Title(root, {.text = "Online Games", .maxSize = 104, .wrap = false, .size = {780, 260}, .position = {40, -60}});
    ui.Text(root, {.name = "Subtitle",
                   .text = "Tap a game to play it in your browser",
                   .color = kMutedText,
                   .fontSize = 40,
                   .size = {960, 60},
                   .position = {0, -300},
                   .anchor = {0.5f, 1}});
    // Loads the menu scene directly by name, since this scene creates no menu component that a
    // button could be bound to.
    ui.IconButton(root, {.name = "Back",
                         .icon = Icon::Back,
                         .size = 110,
                         .position = {80, -80},
                         .anchor = {0, 1},
                         .onClick = {"Menu", [] { SceneManager::LoadScene("Menu"); }}});

    const Color colours[] = {Rgb255(0, 176, 200), Rgb255(236, 96, 120), Rgb255(120, 200, 80), Rgb255(160, 110, 240)};
    const char* blurbs[] = {"Puzzle game", "Racing game", "Arcade game", "Adventure game"};
    const char* handlers[] = {"OpenGame1", "OpenGame2", "OpenGame3", "OpenGame4"};
    // Kept outside the loop because the save buttons are added to the first two rows afterwards.
    kit::PanelWidget rows[4];
    for (int i = 0; i < 4; ++i) {
        // Rows repeat every 290 units, with their tops at 380, 670, 960 and 1250. At 250 high that
        // leaves 40 between them, and the last one ends at 1500.
        rows[i] = ui.Panel(root, {.name = fmt::format("Game{}", i + 1), .size = {980, 250},
                                  .position = {0, -380 - i * 290.0f}, .anchor = {0.5f, 1}});
        auto badge = ui.Panel(rows[i], {.name = "Badge", .color = colours[i], .size = {170, 170}, .position = {40, 0},
                                        .anchor = {0, 0.5f}});
        ui.Image(badge, {.name = "Globe", .sprite = ProceduralSprites::Ring(128, 0.2f), .size = {96, 96}});
        // Space across the row is tight: the name ends at 236 + 350 = 586, the save button covers
        // 604 to 754 and Play covers 770 to 950. A wider name would run under the save button.
        ui.Text(rows[i], {.name = "Name",
                          .text = fmt::format("Online game {}", i + 1),
                          .fontSize = 48,
                          .bold = true,
                          .alignment = TextAnchor::MiddleLeft,
                          .bestFit = true,
                          .minSize = 28,
                          .size = {350, 70},
                          .position = {236, 36},
                          .anchor = {0, 0.5f}});
        ui.Text(rows[i], {.name = "Blurb",
                          .text = blurbs[i],
                          .color = kMutedText,
                          .fontSize = 30,
                          .alignment = TextAnchor::MiddleLeft,
                          .size = {350, 50},
                          .position = {236, -30},
                          .anchor = {0, 0.5f}});
        // The list opens a game by its number.
        ui.Button(rows[i], {.name = handlers[i],
                            .label = "Play",
                            .size = {180, 110},
                            .position = {-30, 0},
                            .anchor = {1, 0.5f},
                            .onClick = {handlers[i], list, [l = Ref<OnlineGamesList>(list), n = i + 1] {
                                            // n is i + 1 copied into the lambda, because Open
                                            // counts from 1 and the loop variable is gone by the
                                            // time of a tap.
                                            if (l) l->Open(n);
                                        }}});
    }
    // The first two games can be saved for later: a save button and the load's progress.
    struct Save { const char* handler; Ref<SceneObject> DownloadGames::*ready; Ref<Text> DownloadGames::*text; } saves[] = {
        {"LoadGameOnline", &DownloadGames::Ready1, &DownloadGames::text1},
        {"LoadGameOnline1", &DownloadGames::Ready, &DownloadGames::text},
    };
    // The entries are not numbered alike: LoadGameOnline on the first row goes with Ready1 and
    // text1, and LoadGameOnline1 on the second with Ready and text. Go by the table and not by the
    // suffixes, and move an entry as a whole.
    for (int i = 0; i < 2; ++i) {
        auto save = ui.Button(rows[i], {.name = saves[i].handler,
                                        .label = "Save",
                                        .style = kit::ButtonStyle::Secondary,
                                        .size = {150, 80},
                                        .position = {-226, 14},
                                        .anchor = {1, 0.5f},
                                        .onClick = {downloads, saves[i].handler}});
        // Created without any text of its own; the component that receives it below is the one to
        // fill it.
        Text* progress = ui.Text(rows[i], {.name = "Progress",
                                           .color = ui.palette().accent,
                                           .fontSize = 28,
                                           .size = {150, 40},
                                           .position = {-226, -56},
                                           .anchor = {1, 0.5f}});
        // Gives the component the button's object and, on the next line, the progress text, each
        // through the field named in the table. The button in turn calls back into the same
        // component by method name.
        downloads->*saves[i].ready = save.object;
        downloads->*saves[i].text = progress;
    }
}

// The "tanks war" tile's scene: a card saying the game is coming; the back key, like
// MENU, returns to the launcher.
void BuildTanksWar() {
    const kit::Kit ui{LauncherPalette()};
    CreateLauncherCamera(ui.palette());
    // Uses the same control component as the online games scene, so a change to that component
    // affects both.
    CreateObject("TanksWar")->AddComponent<SceneTwoControl>();
    Canvas* canvas = kit::CreateScreenCanvas("Canvas");
    AddSkyBackground(ui, canvas->transform());
    BuildTanksWarCard(ui, canvas->transform(), kMutedText);
}

}  // namespace

// Each builder is passed as a function along with the scene's name and number, so a new scene
// needs both a builder above and a line here.
void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add("Menu", 0, BuildMenu);
    // Lets code that asks for the scene in lower case reach the same builder.
    catalogue.AddAlias("menu", "Menu");
    catalogue.Add("Intro", 1, BuildIntro);
    catalogue.Add("WebView", 2, BuildWebView);
    catalogue.Add(kTanksWarScene, kTanksWarBuildIndex, BuildTanksWar);
}

}  // namespace shell
