#pragma once
// Ready builders for the framework games' standard screen: the tap-to-start layer, the
// title with the best score, the header with the score and the wallet, the character
// and daily-reward buttons, and the game-over panel. Each makes its widgets under the
// screen canvas, binds them to the UI manager's handlers by name and fills the UI
// manager's references; what differs between games is data in the call:
//
//   framework::BuildTapToStart(*ui, kit, root, {.sub = "tap to turn the trunk", .y = -330});
//   framework::BuildGameOverPanel(*ui, kit, root, {.newBest = framework::NewBestDef{.color = colors::fire}});
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Kit.h"
#include "framework/Panels.h"

namespace framework {

// ---- the start screen ---------------------------------------------------------------------

struct TapToStartDef {
    std::string hint = "TAP TO START";
    // The line under the hint: how the game is played.
    std::string sub;
    float subFontSize = 40;
    // The soft pill behind both lines.
    engine::Color backColor{0, 0, 0, 0.3f};
    engine::Vec2 backSize{700, 200};
    // The hint's height; the pill and the line under it sit just below.
    float y = -350;
};

// "TapToStart": the whole screen, a button bound to StartGame, with the hint on its pill.
template <class UI>
void BuildTapToStart(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent, const TapToStartDef& def) {
    using namespace engine;
    const Palette& p = kit.palette();
    SceneObject* tap =
        &kit.Image(parent, {.name = "TapToStart", .color = Colors::Clear, .raycastTarget = true, .stretch = true})
             ->sceneObject();
    tap->AddComponent<Button>()->onClick.AddMethod("StartGame", &ui);
    kit.Panel(tap, {.name = "HintBack", .color = def.backColor, .raycastTarget = false, .size = def.backSize,
                    .position = {0, def.y - 35}});
    kit.Text(tap, {.name = "Hint", .text = def.hint, .color = p.onPrimary, .fontSize = 64, .bold = true,
                   .size = Vec2{900, 100}, .position = {0, def.y}});
    kit.Text(tap, {.name = "HintSub", .text = def.sub, .color = p.onPrimary, .fontSize = def.subFontSize,
                   .size = Vec2{900, 70}, .position = {0, def.y - 80}});
    ui.tapToStart = tap;
}

struct TitleDef {
    std::string text;
    // Unset: the palette's text colour (each of the three).
    engine::kit::OptionalColor color, bestColor, bestNumberColor;
    float y = -330;
    // The best's distance under the title's top.
    float bestOffset = 120;
    // The best's number, when it has a label of its own.
    float bestNumberWidth = 300;
};

// "Title" and the best under it, as the UI manager shows it: "BEST 0" in one line
// ("StartBest") when the manager has a startBest, else a "BEST" label ("BestLabel")
// over the number ("BestScore").
template <class UI>
engine::Text* BuildTitle(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent, const TitleDef& def) {
    using namespace engine;
    Text* title = kit.Title(parent, {.name = "Title", .text = def.text, .color = def.color, .position = {0, def.y}});
    ui.title = &title->sceneObject();
    if constexpr (requires { ui.startBest; }) {
        ui.startBest = kit.Text(title, {.name = "StartBest", .text = "BEST 0", .color = def.bestColor, .fontSize = 56,
                                        .bold = true, .size = Vec2{600, 80}, .position = {0, -def.bestOffset}});
    } else {
        kit.Text(title, {.name = "BestLabel", .text = "BEST", .color = def.bestColor, .fontSize = 44, .bold = true,
                         .size = Vec2{300, 60}, .position = {0, -def.bestOffset}});
        ui.bestScore = kit.Text(title, {.name = "BestScore", .text = "0", .color = def.bestNumberColor,
                                        .fontSize = 72, .bold = true, .size = Vec2{def.bestNumberWidth, 90},
                                        .position = {0, -def.bestOffset - 70}});
    }
    return title;
}

struct HeaderDef {
    // Unset: the palette's text colour.
    engine::kit::OptionalColor textColor;
    float scoreY = -20;
    engine::TextEffect scoreEffect = engine::TextEffect::None;
    // The score pops on every update ("NewScore").
    bool scorePop = true;
    engine::Color coinColor = engine::Rgb255(255, 200, 30);
    // The wallet's number grows to the left of the coin.
    float coinTextWidth = 160;
};

// "Header" at the top of the screen: the run's score ("Score") in the middle and the
// wallet ("CoinText" and its "CoinIcon") top right.
template <class UI>
engine::SceneObject* BuildHeader(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent,
                                 const HeaderDef& def = {}) {
    using namespace engine;
    SceneObject* header = Group(parent, "Header", {1080, 300}, {0, -150}, {0.5f, 1});
    ui.header = header;
    ui.score = kit.Text(header, {.name = "Score", .text = "0", .color = def.textColor, .fontSize = 150, .bold = true,
                                 .effect = def.scoreEffect, .size = Vec2{600, 180}, .position = {0, def.scoreY}});
    if (def.scorePop) ui.score->sceneObject().template AddComponent<Animator>()->SetController(ScoreLabelAnimator());
    ui.coinText = kit.Text(header, {.name = "CoinText", .text = "0", .color = def.textColor, .fontSize = 60,
                                    .bold = true, .alignment = TextAnchor::MiddleRight,
                                    .size = Vec2{def.coinTextWidth, 70}, .position = {430 - def.coinTextWidth / 2, 70}});
    CoinIcon(kit, header, "CoinIcon", def.coinColor, 60, {480, 70});
    return header;
}

struct CharacterButtonDef {
    std::string label = "CHARACTERS";
    engine::kit::ButtonStyle style = engine::kit::ButtonStyle::Primary;
    engine::Vec2 size{520, 140};
    engine::Vec2 position{0, -600};
    // The UI manager's handler that opens the selection.
    std::string handler = "ShowCharacterSelectionScene";
};

// "CharacterSelectBtn", the way to the character selection.
template <class UI>
engine::SceneObject* BuildCharacterButton(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent,
                                          const CharacterButtonDef& def = {}) {
    engine::SceneObject* button = kit.Button(parent, {.name = "CharacterSelectBtn", .label = def.label,
                                                      .style = def.style, .size = def.size,
                                                      .position = def.position, .onClick = {&ui, def.handler}})
                                      .object;
    ui.characterSelectBtn = button;
    return button;
}

struct DailyRewardButtonDef {
    engine::Vec2 position{0, -770};
};

// "DailyRewardBtn": grabs the daily reward, pulsing while it is ready; its label is the
// manager's to change (the countdown).
template <class UI>
void BuildDailyRewardButton(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent,
                            const DailyRewardButtonDef& def = {}) {
    auto reward = kit.Button(parent, {.name = "DailyRewardBtn", .label = "GRAB YOUR REWARD!", .size = {760, 130},
                                      .position = def.position, .onClick = {&ui, "GrabDailyReward"}});
    ui.dailyRewardBtn = reward.object;
    reward.object->template AddComponent<engine::Animator>()->SetController(RewardButtonAnimator());
    ui.dailyRewardBtnText = reward.label;
}

// ---- game over ----------------------------------------------------------------------------

struct NewBestDef {
    engine::Color color = engine::Rgb255(255, 200, 30);
    float fontSize = 48;
    engine::Vec2 size{400, 60};
    engine::Vec2 position{0, -100};
};

struct GameOverPanelDef {
    engine::Vec2 size{820, 560};
    engine::Vec2 position{0, 250};
    // "GAME OVER"'s height; the score's label, the score and the best follow under it.
    float top = 210;
    // "NEW BEST!", shown by the UI manager after a record run; unset: none.
    std::optional<NewBestDef> newBest;
    // The buttons' row: MENU, RESTART and SOUND; with the share button, two rows of two
    // (MENU RESTART over SOUND SHARE).
    float buttonsY = -190;
    bool shareButton = false;
};

// "MenuButtons": the run's score big, the best under it, then the buttons bound to the
// UI manager's menu, RestartGame, ShowSettingsUI (and ShowShareUI).
template <class UI>
engine::kit::PanelWidget BuildGameOverPanel(UI& ui, const engine::kit::Kit& kit, engine::kit::Parent parent,
                                            const GameOverPanelDef& def = {}) {
    using namespace engine;
    const Palette& p = kit.palette();
    auto menu = kit.Panel(parent, {.name = "MenuButtons", .size = def.size, .position = def.position});
    kit.Text(menu, {.name = "GameOverText", .text = "GAME OVER", .color = p.onSecondary, .fontSize = 80, .bold = true,
                    .size = Vec2{760, 110}, .position = {0, def.top}});
    kit.Text(menu, {.name = "ScoreLabel", .text = "SCORE", .color = p.onSecondary, .fontSize = 44, .bold = true,
                    .size = Vec2{400, 60}, .position = {0, def.top - 80}});
    ui.finalScore = kit.Text(menu, {.name = "FinalScore", .text = "0", .color = p.primary, .fontSize = 130,
                                    .bold = true, .size = Vec2{600, 140}, .position = {0, def.top - 165}});
    ui.finalBest = kit.Text(menu, {.name = "FinalBest", .text = "BEST 0", .color = p.onSecondary, .fontSize = 52,
                                   .bold = true, .size = Vec2{600, 70}, .position = {0, def.top - 270}});
    if (def.newBest) {
        const NewBestDef& n = *def.newBest;
        ui.newBestScore = &kit.Text(menu, {.name = "NewBestScore", .text = "NEW BEST!", .color = n.color,
                                           .fontSize = n.fontSize, .bold = true, .size = n.size,
                                           .position = n.position})
                               ->sceneObject();
    }
    auto button = [&](const char* name, const char* label, Vec2 size, Vec2 at, const char* handler) {
        kit.Button(menu, {.name = name, .label = label, .size = size, .position = at, .onClick = {&ui, handler}});
    };
    const float y = def.buttonsY;
    if (def.shareButton) {
        button("HomeButton", "MENU", {340, 120}, {-185, y}, "menu");
        button("RestartButton", "RESTART", {340, 120}, {185, y}, "RestartGame");
        button("SettingsButton", "SOUND", {340, 120}, {-185, y - 135}, "ShowSettingsUI");
        button("ShowShareButton", "SHARE", {340, 120}, {185, y - 135}, "ShowShareUI");
    } else {
        button("HomeButton", "MENU", {230, 120}, {-260, y}, "menu");
        button("RestartButton", "RESTART", {260, 120}, {0, y}, "RestartGame");
        button("SettingsButton", "SOUND", {230, 120}, {260, y}, "ShowSettingsUI");
    }
    ui.menuButtons = menu.object;
    return menu;
}

}  // namespace framework
