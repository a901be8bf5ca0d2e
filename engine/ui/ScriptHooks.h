#pragma once
// What input scripts and the monkey need from the UI: click a button by name, and
// list the buttons a player could press now.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Clicks an active, interactable button (or toggle) found by object name, else by
// the name of one of its onClick handlers ("click PlayGame" in a script). False
// when none is found or it is not interactable (logged as a warning).
bool UiClickByName(std::string_view name);

struct ClickableWidget {
    std::string name;
    // "Canvas/Panel/PlayButton".
    std::string path;
    // The widget's centre, screen pixels.
    Vec2 screenCenter{0};
    // Handler names (buttons), empty for toggles.
    std::vector<std::string> handlers;
};

// Active, interactable buttons and toggles, in creation order.
std::vector<ClickableWidget> ListClickableButtons();

}  // namespace engine
