#pragma once
// Ready builders for the framework's standard panels, in a game's palette (the kit's)
// and with its texts: settings, the daily reward, the share panel and the character
// selection screen. Each makes the panel under a parent, binds its buttons to the
// framework's handlers by name and fills the UI manager's (or scroller's) references,
// so a game scene says only where a panel goes and what it reads:
//
//   framework::BuildSettingsPanel(*ui, kit, root, {.position = {0, 250}});
//   framework::BuildRewardPanel(*ui, kit, root, {.giftColor = Rgb255(230, 80, 80)});
#include <optional>
#include <string>
#include <type_traits>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "framework/CharacterScroller.h"
#include "framework/DailyReward.h"
#include "framework/Share.h"

namespace framework {

// The score label's animations: resting, and "NewScore", a short pop the UI manager
// plays on every score update.
engine::ControllerPtr ScoreLabelAnimator();
// The daily reward button's: "Ready" (a slow pulse, on the trigger "activate") and
// "Waiting" (still, on "deactivate").
engine::ControllerPtr RewardButtonAnimator();

// A small round coin in `color`: the header's wallet, the price's coin.
engine::Image* CoinIcon(const engine::kit::Kit& kit, engine::kit::Parent parent, std::string name, engine::Color color,
                        float size, engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f});
// An empty placeholder under a parent, the size of its box (a group of widgets).
engine::SceneObject* Group(engine::kit::Parent parent, std::string name, engine::Vec2 size,
                           engine::Vec2 position = {0, 0}, engine::Vec2 anchor = {0.5f, 0.5f});

// ---- settings ---------------------------------------------------------------------------

struct SettingsPanelDef {
    std::string title = "SOUND";
    // With music switches beside the sound switch.
    bool music = false;
    engine::Vec2 size{820, 560};
    engine::Vec2 position{0, 0};
};

// "SettingsUI": a title, the sound switch (on and off buttons in one place, one shown
// at a time by the UI manager), the music switch when asked, and a close button.
template <class UI>
void BuildSettingsPanel(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent,
                        const SettingsPanelDef& def = {}) {
    using namespace engine;
    auto panel = kit.Panel(parent, {.name = "SettingsUI", .size = def.size, .position = def.position});
    kit.Text(panel, {.name = "SettingsTitle", .text = def.title, .color = kit.palette().onSecondary, .fontSize = 70,
                     .bold = true, .size = Vec2{600, 100}, .position = {0, def.size.y / 2 - 170}});
    float row = def.music ? 60 : -70;
    float x = def.music ? -200 : -120;
    auto toggle = [&](const char* name, Icon icon, Vec2 at, const char* handler) {
        return kit.IconButton(panel, {.name = name, .icon = icon, .size = 150, .position = at,
                                      .onClick = {&ui, handler}}).object;
    };
    ui.soundOnBtn = toggle("SoundOnBtn", Icon::SoundOn, {x, row}, "ToggleSound");
    ui.soundOffBtn = toggle("SoundOffBtn", Icon::SoundOff, {x, row}, "ToggleSound");
    if (def.music) {
        ui.musicOnBtn = toggle("MusicOnBtn", Icon::Play, {0, row}, "ToggleMusic");
        ui.musicOffBtn = toggle("MusicOffBtn", Icon::Pause, {0, row}, "ToggleMusic");
    }
    kit.IconButton(panel, {.name = "CloseSettings", .icon = Icon::Close, .size = 150,
                           .position = {def.music ? 200.0f : 120.0f, row}, .onClick = {&ui, "HideSettingsUI"}});
    ui.settingsUI = panel.object;
}

// ---- the daily reward ---------------------------------------------------------------------

struct RewardPanelDef {
    std::string congrats = "COINS!";
    std::string close = "OK";
    // The gift box; the sunburst behind it (unset: the palette's accent, see-through).
    engine::Color giftColor = engine::Rgb255(230, 80, 80);
    std::optional<engine::Color> sunburstColor;
    engine::Vec2 size{800, 800};
    engine::Vec2 position{0, 0};
};

// "RewardUI": the gift that shakes and bursts, the coins counted up, the congratulation
// and the close button (the UI manager's HideRewardUI).
template <class UI>
void BuildRewardPanel(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent, const RewardPanelDef& def = {}) {
    using namespace engine;
    using Controller = std::remove_pointer_t<decltype(ui.rewardPanel.Get())>;
    const Palette& p = kit.palette();
    auto card = kit.Panel(parent, {.name = "RewardUI", .size = def.size, .position = def.position});
    auto* panel = card.object->AddComponent<Controller>();
    Color sun = def.sunburstColor.value_or(Color(p.accent.r, p.accent.g, p.accent.b, 0.35f));
    panel->sunburst =
        kit.Panel(card, {.name = "Sunburst", .color = sun, .size = {600, 600}, .position = {0, 60}}).object;
    panel->animatedGiftBox =
        kit.Panel(card, {.name = "GiftBox", .color = def.giftColor, .size = {220, 220}, .position = {0, 60}}).object;
    SceneObject* reward = Group(card, "Reward", {600, 200}, {0, 60});
    panel->reward = reward;
    panel->rewardText = kit.Text(reward, {.name = "RewardText", .text = "0", .color = p.accent, .fontSize = 160,
                                          .bold = true, .size = Vec2{600, 200}});
    panel->congratsText = &kit.Text(card, {.name = "CongratsText", .text = def.congrats, .color = p.onSecondary,
                                           .fontSize = 80, .bold = true, .size = Vec2{700, 110},
                                           .position = {0, -170}})
                               ->sceneObject();
    panel->closeButton = kit.Button(card, {.name = "CloseReward", .label = def.close, .size = {300, 120},
                                           .position = {0, -310}, .onClick = {&ui, "HideRewardUI"}})
                             .object;
    ui.rewardUI = card.object;
    ui.rewardPanel = panel;
}

// ---- sharing ------------------------------------------------------------------------------

struct SharePanelDef {
    std::string title = "SHARE YOUR RUN";
    std::string noPicture = "NO PICTURE\nYET";
    std::string noClip = "NO CLIP\nRECORDED";
    std::string photo = "PHOTO", clip = "CLIP", share = "SHARE";
    // The frame around the picture and the messages on it.
    engine::Color frameColor = engine::Rgb255(40, 34, 30);
    engine::Color frameTextColor = engine::Rgb255(255, 246, 232);
    ScaleMode scaleMode = ScaleMode::AutoWidth;
    engine::Vec2 position{0, 0};
};

struct SharePanelParts {
    engine::SceneObject* panel = nullptr;
    ShareUIPanel* controller = nullptr;
};
// "ShareUI" without a UI manager: the picture on the left, the format switch and the
// share button on the right, a status bar, and a close button bound to `closeHandler`
// of `owner` (HideShareUI of a UI manager).
SharePanelParts BuildSharePanelParts(const engine::kit::Kit& kit, engine::kit::Parent parent, const SharePanelDef& def,
                                     engine::Component* owner);

template <class UI>
void BuildSharePanel(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent, const SharePanelDef& def = {}) {
    SharePanelParts parts = BuildSharePanelParts(kit, parent, def, &ui);
    ui.shareUI = parts.panel;
    ui.shareUIController = parts.controller;
}

// ---- the character selection screen ----------------------------------------------------------

struct SelectionScreenDef {
    std::string title = "CHARACTERS";
    std::string select = "SELECT", unlock = "UNLOCK", locked = "LOCKED", price = "PRICE";
    // The coins' colour; the grey of a locked character and of the button that stands
    // for it (a character one cannot afford).
    engine::Color coinColor = engine::Rgb255(255, 200, 30);
    engine::Color lockedColor = engine::Rgb255(118, 118, 128);
};

// The screen around a scroller on a screen canvas: the title, the wallet top right, the
// centre character's price, Select / Unlock / Locked (bound to the scroller's handlers)
// and the back button (Exit); `refs` are the scroller's.
void BuildSelectionScreenParts(const engine::kit::Kit& kit, engine::kit::Parent canvas, const SelectionScreenDef& def,
                               engine::Component* scroller, SelectionPanelRefs& refs);

// The object "CharacterScroller" with the game's scroller, and its screen; the scene
// sets the row's numbers on the scroller it gets back (the locked tint is the def's).
template <class Game>
CharacterScroller<Game>* BuildSelectionScreen(const engine::kit::Kit& kit, engine::kit::Parent canvas,
                                              const SelectionScreenDef& def = {}) {
    auto* scroller = engine::CreateObject("CharacterScroller")->AddComponent<CharacterScroller<Game>>();
    BuildSelectionScreenParts(kit, canvas, def, scroller, *scroller);
    scroller->lockColor = def.lockedColor;
    return scroller;
}

}  // namespace framework
