// The title "HomeDunk" and the shop "ShopDunk", and the registration of the three Dunk
// scenes; the play scene is in MainScene.cpp. Palette, sprites and sounds: Art.cpp.
#include "games/dunk/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeys.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "games/dunk/Art.h"
#include "games/dunk/HOME.h"
#include "games/dunk/MainScene.h"
#include "games/dunk/Movers.h"
#include "games/dunk/Templates.h"
#include "games/dunk/ball.h"
#include "games/dunk/shop.h"

namespace games::dunk {

using namespace engine;

namespace {

SceneObject* Screen(Transform* canvas, const char* name) {
    SceneObject* o = CreateObject(name, canvas);
    EnsureRectTransform(*o).Stretch();
    return o;
}

// The night court behind both screens, and a ball resting in the middle.
void BuildBackdrop() {
    CreateCamera({.orthographic = true, .orthographicSize = 8, .backgroundColor = colors.sky});
    SceneObject* sky = CreateObject("Sky");
    SpriteRef gradient = ProceduralSprites::Gradient(colors.sky, colors.skyTop);
    sky->AddComponent<SpriteRenderer>(gradient)->sortingOrder = -100;
    Vec2 size = gradient->WorldSize();
    sky->transform().SetLocalScale({10 / size.x, 17 / size.y, 1});
    Transform* stars = &CreateObject("Stars")->transform();
    SpriteRef dot = ProceduralSprites::Circle(32);
    // The stars are scattered by modulo and not at random, so the sky is the same at each visit:
    // star 1 is at x = 53 / 10 - 4.3 = 1.0, star 2 at (106 % 86) / 10 - 4.3 = -2.3. The results
    // stay within -4.3 to 4.2 across and -7.5 to 7.4 up, inside the view.
    for (int i = 0; i < 14; ++i)
        Draw(stars, "Star", dot, {1, 1, 1, 0.2f + 0.05f * float(i % 4)}, -99,
             {float((i * 53) % 86) / 10 - 4.3f, float((i * 71) % 150) / 10 - 7.5f, 0}, Vec3(0.1f + 0.04f * float(i % 3)));
}

void BuildHome() {
    BuildBackdrop();
    SceneObject* ballArt = CreateObject("HomeBall");
    // Begins above the view, whose top is at 8, and animate brings it down to 1.4. animate runs on
    // the app's clock, so a visit to the title after the first second or so shows the ball already
    // in place.
    ballArt->transform().SetPosition({0, 9, 0});
    Draw(&ballArt->transform(), "Art", BallSprite(BallKinds()[0]), Colors::White, 10, {0, 0, 0}, Vec3(2.2f));
    ballArt->AddComponent<animate>()->position = {0, 1.4f, 0};
    ballArt->AddComponent<rotation>()->speed = -40;

    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();
    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    // Made before the buttons, which hold a pointer to it. Its text and panel fields are filled as
    // the pieces are built and must be set before Start, which skips those that are not.
    auto* home = CreateObject("HOME")->AddComponent<HOME>();

    SceneObject* title = Screen(root, "Title");
    kit.Title(title, {.name = "Title", .text = "DUNK", .color = ui.primary, .maxSize = 240, .position = {0, -180}});
    kit.Text(title, {.name = "Tagline", .text = "TAP TO KICK, DUNK FROM ABOVE", .color = ui.secondary,
                     .fontSize = 44, .bold = true, .size = Vec2{980, 80}, .position = {0, -430}, .anchor = {0.5f, 1}});
    home->best = kit.Text(title, {.name = "Best", .text = "BEST 0", .color = Colors::White, .fontSize = 64,
                                  .bold = true, .size = Vec2{600, 90}, .position = {0, -520}, .anchor = {0.5f, 1}});
    // Positions run from the anchored corner of the screen to the element's own matching corner.
    // The text is 90 high from -90 and the icon 56 high from -107, so both centre on -135, and the
    // right-aligned number ends 14 left of the icon.
    home->coins = kit.Text(title, {.name = "Coins", .text = "0", .color = ui.accent, .fontSize = 56, .bold = true,
                                   .alignment = TextAnchor::MiddleRight, .size = Vec2{260, 90},
                                   .position = {-110, -90}, .anchor = {1, 1}});
    kit.Image(title, {.name = "CoinIcon", .sprite = ProceduralSprites::Circle(64), .color = ui.accent,
                      .size = {56, 56}, .position = {-40, -107}, .anchor = {1, 1}});
    kit.Button(title, {.name = "PlayButton", .label = "PLAY", .size = {600, 180}, .position = {0, 620},
                       .anchor = {0.5f, 0}, .onClick = {home, "play"}});
    kit.Button(title, {.name = "ShopButton", .label = "BALLS", .style = kit::ButtonStyle::Secondary,
                       .size = {600, 150}, .position = {0, 430}, .anchor = {0.5f, 0}, .onClick = {home, "shop"}});
    // MENU and INFO together fill the 600 width of the buttons above: 290 each, centred at -155
    // and 155, with 20 between them.
    kit.Button(title, {.name = "MenuButton", .label = "MENU", .style = kit::ButtonStyle::Secondary,
                       .size = {290, 130}, .position = {-155, 250}, .anchor = {0.5f, 0}, .onClick = {home, "menu"}});
    kit.Button(title, {.name = "InfoButton", .label = "INFO", .style = kit::ButtonStyle::Secondary,
                       .size = {290, 130}, .position = {155, 250}, .anchor = {0.5f, 0}, .onClick = {home, "infos"}});

    SceneObject* info = Screen(root, "Info");
    // Built after the title, so it lies over it and takes the taps meant for the buttons beneath.
    kit.Image(info, {.name = "Dim", .color = colors.dim, .raycastTarget = true, .stretch = true});
    auto card = kit.Panel(info, {.name = "Card", .size = {920, 900}, .position = {0, 60}});
    kit.Text(card, {.name = "InfoTitle", .text = "HOW TO PLAY", .color = ui.accent, .fontSize = 72, .bold = true,
                    .size = Vec2{860, 100}, .position = {0, 340}});
    // The 40% here is only wording: the coins are not worked out from it, so a change of the
    // payout needs a change of this text too.
    kit.Text(card, {.name = "InfoText",
                    .text = "Tap to kick the ball up, left and right in turn.\n\nDrop through the hoops from above: "
                            "clean passes build a combo.\n\nTouching a rim breaks it.\nSpikes end the run.\n\n"
                            "40% of your score becomes coins for new balls.",
                    .color = Colors::White, .fontSize = 44, .size = Vec2{840, 620}, .position = {0, -40}});
    // The method called home hides this panel and loads no scene.
    kit.Button(info, {.name = "CloseButton", .label = "CLOSE", .size = {480, 150}, .position = {0, -520},
                      .onClick = {home, "home"}});
    // This builder leaves the panel active; HOME::Start hides it through this field, and without
    // it the panel would cover the title from the start.
    home->info = info;

    // Space taps PLAY.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, 690.0f / 1920}}};
}

void BuildShop() {
    BuildBackdrop();
    const kit::Kit kit(UiPalette());
    const Palette& ui = kit.palette();

    // The displays: the shop object's children, in catalogue order.
    SceneObject* shopObject = CreateObject("shop");
    auto* store = shopObject->AddComponent<shop>();
    store->addBall = true;
    int number = 0;
    for (const BallKind& kind : BallKinds()) {
        SceneObject* display = CreateObject(kind.name, &shopObject->transform());
        // All displays stand on the same spot, so they overlap unless all but one are hidden.
        display->transform().SetPosition({0, 1.6f, 0});
        auto* b = display->AddComponent<ball>();
        b->price = kind.price;
        // The catalogue index, counted from 0. It has to agree with BallsFolder, which counts the
        // same list: the third kind is 2 here, and a stored kBallKey of 2 makes BallManager spawn
        // balls[2].
        b->number = number++;
        b->ads = kind.ads;
        b->numberAds = kind.numberAds;
        Draw(&display->transform(), "Glow", ProceduralSprites::SoftDot(128), {1, 1, 1, 0.18f}, 5, {0, 0, 0}, Vec3(6));
        Draw(&display->transform(), "Art", BallSprite(kind), Colors::White, 10, {0, 0, 0}, Vec3(3));
        display->AddComponent<rotation>()->speed = 30;
    }

    Transform* root = &kit::CreateScreenCanvas("Canvas")->transform();
    SceneObject* screen = Screen(root, "Shop");
    kit.Title(screen, {.name = "Title", .text = "BALLS", .color = ui.primary, .maxSize = 180, .position = {0, -160}});
    store->credit = kit.Text(screen, {.name = "Credit", .text = "0", .color = ui.accent, .fontSize = 56, .bold = true,
                                      .alignment = TextAnchor::MiddleRight, .size = Vec2{260, 90},
                                      .position = {-110, -90}, .anchor = {1, 1}});
    kit.Image(screen, {.name = "CoinIcon", .sprite = ProceduralSprites::Circle(64), .color = ui.accent,
                       .size = {56, 56}, .position = {-40, -107}, .anchor = {1, 1}});
    store->price = kit.Text(screen, {.name = "Price", .text = "owned", .color = Colors::White, .fontSize = 80,
                                     .bold = true, .size = Vec2{700, 110}, .position = {0, 700}, .anchor = {0.5f, 0}});
    // The arrows are pinned to opposite edges, so each stays 110 from its side whatever the
    // screen's width.
    store->prevs = kit.Button(screen, {.name = "PrevButton", .label = "<", .style = kit::ButtonStyle::Secondary,
                                       .size = {150, 150}, .position = {110, 1150}, .anchor = {0, 0},
                                       .onClick = {store, "prev"}})
                       .object;
    store->nextb = kit.Button(screen, {.name = "NextButton", .label = ">", .style = kit::ButtonStyle::Secondary,
                                       .size = {150, 150}, .position = {-110, 1150}, .anchor = {1, 0},
                                       .onClick = {store, "next"}})
                       .object;
    // BUY, PLAY and WATCH share one rectangle, 560 by 170 with its bottom edge at 480, so only one
    // of them should be active at a time. The Space tap at 565 is 480 + 170 / 2, the middle of
    // that rectangle; moving the buttons means moving the tap point as well.
    store->buy = kit.Button(screen, {.name = "BuyButton", .label = "BUY", .size = {560, 170}, .position = {0, 480},
                                     .anchor = {0.5f, 0}, .onClick = {store, "buying"}})
                     .object;
    store->play = kit.Button(screen, {.name = "PlayButton", .label = "PLAY", .size = {560, 170}, .position = {0, 480},
                                      .anchor = {0.5f, 0}, .onClick = {store, "playing"}})
                      .object;
    auto watch = kit.Button(screen, {.name = "WatchButton", .label = "WATCH", .faceColor = ui.accent,
                                     .labelColor = ui.onSecondary, .size = {560, 170}, .position = {0, 480},
                                     .anchor = {0.5f, 0}, .onClick = {store, "watch"}});
    store->watchb = watch.object;
    // A child of the WATCH button, so the count of presses appears and vanishes with it.
    store->adst = kit.Text(watch.object, {.name = "Presses", .text = "X 5", .color = ui.onSecondary, .fontSize = 44,
                                          .bold = true, .size = Vec2{200, 80}, .position = {190, 0}});
    watch.object->SetActive(false);
    kit.Button(screen, {.name = "BackButton", .label = "BACK", .style = kit::ButtonStyle::Secondary,
                        .size = {400, 130}, .position = {0, 290}, .anchor = {0.5f, 0}, .onClick = {store, "back"}});

    // Space taps the button under the ball: PLAY, BUY or WATCH.
    CreateObject("TouchKeys")->AddComponent<TouchKeys>()->taps = {{.key = Key::Space, .point = {0.5f, 565.0f / 1920}}};
}

}  // namespace

// Hands over the builders as functions, to be run when a scene is loaded. The names are the
// constants that LoadScene is given, so a scene is found only if both sides use the same one.
void RegisterScenes(SceneCatalogue& catalogue) {
    catalogue.Add(kHomeScene, kHomeBuildIndex, BuildHome);
    catalogue.Add(kMainScene, kMainBuildIndex, BuildMain);
    catalogue.Add(kShopScene, kShopBuildIndex, BuildShop);
}

}  // namespace games::dunk
