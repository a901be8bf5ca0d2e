/*
 * Lays out a title card from kit widgets and leaves no state behind. The title, the panel and the
 * button hang on the canvas itself, while the icon and both texts are children of the panel and so
 * are positioned relative to it. The button's click handler is the only code that runs later; it
 * captures nothing, so it doesn't depend on the arguments of this call.
 */
#include "shell/TanksWar.h"

#include "engine/core/Scene.h"
#include "engine/ui/Kit.h"
#include "shell/GameIcons.h"

namespace shell {

using namespace engine;

void BuildTanksWarCard(const kit::Kit& ui, Transform& canvasRoot, Color mutedText) {
    ui.Title(canvasRoot, {.text = "TANKS WAR", .maxSize = 150, .wrap = false, .position = {0, -200}});
    auto card = ui.Panel(canvasRoot, {.name = "Card", .size = {860, 900}, .position = {0, 20}});
    // Drawn with the icon key "tanks", the same word as the handler of the launcher's tile.
    CreateGameIcon(&card.object->transform(), "tanks", 380, {0, 170});
    ui.Text(card.object, {.name = "ComingSoon",
                          .text = "COMING SOON",
                          .color = ui.palette().accent,
                          .fontSize = 84,
                          .bold = true,
                          .size = {800, 110},
                          .position = {0, -130}});
    ui.Text(card.object, {.name = "Note",
                          .text = "Tank battles roll in soon.\nCheck back after the next update!",
                          .color = mutedText,
                          .fontSize = 42,
                          .size = {780, 140},
                          .position = {0, -290}});
    ui.Button(canvasRoot, {.name = "MenuButton",
                           .label = "MENU",
                           .size = {560, 160},
                           .position = {0, 330},
                           .anchor = {0.5f, 0},
                           .onClick = {"menu", [] { SceneManager::LoadScene("Menu"); }}});
}

}  // namespace shell
