/*
 * Builds the share panel and the character selection screen out of kit widgets, along with the two
 * small animator controllers, the coin and the empty group that the panel builders share. A
 * builder creates widgets under the given parent and stores pointers to them in the controller or
 * `refs` object that drives them later. Buttons mostly name their target's method as a string, so
 * a renamed handler has to be renamed here too. Widgets that take turns are stacked in one place
 * and none is hidden here; that is left to whoever holds the references.
 */
#include "framework/Panels.h"

#include <memory>

#include "engine/anim/AnimationClip.h"

namespace framework {

using namespace engine;

// The label jumps to 1.25 times its size and eases back to 1 within 0.2 seconds. No transition
// leads from Idle to NewScore, so a caller has to play that state by name; the exit-time
// transition then brings it back to Idle.
ControllerPtr ScoreLabelAnimator() {
    auto pop = AnimationClip::Create("NewScore", 0.2f);
    pop->Scale("", 0, 1.25f, Interpolation::Smooth).Scale("", 0.2f, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", nullptr).AddState("NewScore", pop);
    c->AddTransition("NewScore", "Idle").AfterExitTime(1);
    return c;
}

// The pulse runs from 1 up to 1.06 at 0.6 seconds and back to 1 at 1.2, so the loop joins without
// a jump. The still clip holds one key at scale 1 so that a button stopped in mid-pulse, say at
// 1.04, returns to its normal size.
ControllerPtr RewardButtonAnimator() {
    auto pulse = AnimationClip::Create("Ready", 1.2f, true);
    pulse->Scale("", 0, 1, Interpolation::Smooth).Scale("", 0.6f, 1.06f, Interpolation::Smooth).Scale("", 1.2f, 1);
    auto still = AnimationClip::Create("Waiting", 0.1f);
    still->Scale("", 0, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Waiting", still).AddState("Ready", pulse);
    c->AddTransition("Waiting", "Ready").When("activate");
    c->AddTransition("Ready", "Waiting").When("deactivate");
    return c;
}

Image* CoinIcon(const kit::Kit& kit, kit::Parent parent, std::string name, Color color, float size, Vec2 position,
                Vec2 anchor) {
    // One `size` serves as both width and height, which keeps the circle round.
    return kit.Image(parent, {.name = std::move(name), .sprite = kit::CircleSprite(), .color = color,
                              .size = {size, size}, .position = position, .anchor = anchor});
}

SceneObject* Group(kit::Parent parent, std::string name, Vec2 size, Vec2 position, Vec2 anchor) {
    SceneObject* o = CreateObject(std::move(name), parent.transform());
    // Place takes the anchor first, while this function takes it last.
    o->AddComponent<RectTransform>()->Place(anchor, size, position);
    return o;
}

// The controller is added to the card first, because the widgets below are stored in it and the
// format and share buttons call it. Only the close button goes to `owner`, which therefore needs a
// HideShareUI handler.
SharePanelParts BuildSharePanelParts(const kit::Kit& kit, kit::Parent parent, const SharePanelDef& def,
                                     Component* owner) {
    const Palette& p = kit.palette();
    auto card = kit.Panel(parent, {.name = "ShareUI", .size = {820, 540}, .position = def.position});
    auto* panel = card.object->AddComponent<ShareUIController>();
    panel->scaleMode = def.scaleMode;

    // The frame keeps its height and takes the picture's width, growing to the right.
    auto frame = kit.Panel(card, {.name = "Container", .color = def.frameColor, .size = {270, 480},
                                  .position = {30, 0}, .anchor = {0, 0.5f}});
    // The picture, the clip player and the two messages are given no position, so they lie over
    // one another in the frame.
    panel->staticImage = kit.Image(frame, {.name = "StaticImage", .size = {270, 480}});
    auto message = [&](const char* name, const std::string& text) {
        return &kit.Text(frame, {.name = name, .text = text, .color = def.frameTextColor, .fontSize = 40,
                                 .bold = true, .size = Vec2{250, 200}})
                    ->sceneObject();
    };
    panel->noImageMsg = message("NoImageMsg", def.noPicture);
    panel->clipPlayer = kit.Panel(frame, {.name = "ClipPlayer", .color = def.frameColor, .size = {270, 480}}).object;
    panel->noClipMsg = message("NoClipMsg", def.noClip);
    panel->container = frame.object;

    // Toolbar and status bar take the same box, 480 wide around x = 150, so it spans -90 to 390
    // and stays inside the card's half width of 410. Move or resize both together.
    SceneObject* toolbar = Group(card, "Toolbar", {480, 480}, {150, 0});
    kit.Text(toolbar, {.name = "ShareTitle", .text = def.title, .color = p.onSecondary, .fontSize = 36, .bold = true,
                       .size = Vec2{400, 60}, .position = {0, 130}});
    // The format buttons light up for the format shown; each picks its own, so pressing
    // the lit one keeps it.
    auto formatButton = [&](const char* name, const std::string& label, float x, ImageFormat format) {
        return kit
            .Button(toolbar, {.name = name, .label = label, .labelColor = p.text, .size = {210, 110},
                              .position = {x, 10},
                              .onClick = {"SwitchFormat", panel, [panel, format] {
                                              // The shown format is read when the button is
                                              // pressed, not when it is built. SwitchFormat takes
                                              // no argument, so this test is what turns a toggle
                                              // into a choice.
                                              if (panel->ImageType != format) panel->SwitchFormat();
                                          }}})
            .face;
    };
    // At 210 wide and 112 off centre the two buttons span -217 to -7 and 7 to 217, together the
    // 434 of the share button below.
    panel->pngButton = formatButton("PngButton", def.photo, -112, ImageFormat::PNG);
    panel->gifButton = formatButton("GifButton", def.clip, 112, ImageFormat::GIF);
    kit.Button(toolbar, {.name = "ShareButton", .label = def.share, .size = {434, 130}, .position = {0, -140},
                         .onClick = {panel, "Share"}});
    panel->toolbar = toolbar;

    SceneObject* status = Group(card, "Statusbar", {480, 480}, {150, 0});
    // Starts without text; the controller holds the reference for filling it in.
    panel->statusText = kit.Text(status, {.name = "StatusText", .color = p.onSecondary, .fontSize = 46, .bold = true,
                                          .size = Vec2{440, 300}});
    panel->statusbar = status;

    kit.IconButton(card, {.name = "CloseShare", .icon = Icon::Close, .size = 96, .position = {-30, -30},
                          .anchor = {1, 1}, .onClick = {owner, "HideShareUI"}});
    return {card.object, panel};
}

// `scroller` receives the button presses and `refs` the widgets; BuildSelectionScreen passes the
// same object for both.
void BuildSelectionScreenParts(const kit::Kit& kit, kit::Parent canvas, const SelectionScreenDef& def,
                               Component* scroller, SelectionPanelRefs& refs) {
    const Palette& p = kit.palette();
    kit.Title(canvas, {.name = "Title", .text = def.title});
    // The wallet top right; the centre character's price above the buttons.
    refs.totalCoins = kit.Text(canvas, {.name = "TotalCoins", .text = "0", .color = p.onPrimary, .fontSize = 64,
                                         .bold = true, .alignment = TextAnchor::MiddleRight, .size = Vec2{160, 90},
                                         .position = {-170, -110}, .anchor = {1, 1}});
    // The amount beside the coin is right-aligned, so more digits grow away from the icon.
    CoinIcon(kit, canvas, "CoinIcon", def.coinColor, 64, {-60, -110}, {1, 1});
    refs.priceText = kit.Text(canvas, {.name = "PriceText", .text = "0", .color = p.text, .fontSize = 76,
                                        .bold = true, .size = Vec2{500, 90}, .position = {0, 380},
                                        .anchor = {0.5f, 0}});
    // A child of the price text rather than of the canvas, so it moves with the price; -110 counts
    // from the text's middle.
    CoinIcon(kit, refs.priceText.Get(), "PriceCoin", def.coinColor, 60, {-110, 0});
    // Despite its name this is a text label, and `refs` keeps its scene object rather than the
    // text.
    refs.priceImg = &kit.Text(canvas, {.name = "PriceImg", .text = def.price, .color = p.text, .fontSize = 44,
                                        .bold = true, .size = Vec2{400, 60}, .position = {0, 450},
                                        .anchor = {0.5f, 0}})
                          ->sceneObject();
    // All three buttons get the same size and position, so they cover each other and just one
    // should be active at a time.
    auto button = [&](const char* name, const std::string& label, kit::Handler onClick,
                      kit::OptionalColor face = {}) {
        return kit.Button(canvas, {.name = name, .label = label, .faceColor = face, .size = {520, 150},
                                   .position = {0, 220}, .anchor = {0.5f, 0}, .onClick = std::move(onClick)})
            .object;
    };
    refs.selectButon = button("SelectButon", def.select, {scroller, "SelectButton"});
    refs.unlockButton = button("UnlockButton", def.unlock, {scroller, "UnlockButton"});
    // Not enough coins: the button greys like the character it stands for.
    refs.lockButton = button("LockButton", def.locked, {}, def.lockedColor);
    kit.IconButton(canvas, {.name = "BackButton", .icon = Icon::Back, .size = 130, .position = {110, -110},
                            .anchor = {0, 1}, .onClick = {scroller, "Exit"}});
}

}  // namespace framework
