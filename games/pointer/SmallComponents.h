#pragma once
// The Pointer scene's small components: a link button, the leaderboard and replay
// buttons (which only log), a hider for phones, and the exit dialog's texts.
#include <string>

#include "engine/core/Component.h"

namespace games::pointer {

// Opens its link (a configuration value of the build) when its button is clicked.
class ButtonOpenUrl final : public engine::Component {
public:
    std::string url;
    void OnClicked();
    const engine::MethodTable* Methods() const override;
};

class ButtonLeaderboard final : public engine::Component {
public:
    void OnClicked();
    const engine::MethodTable* Methods() const override;
};

// Hidden unless a replay video exists ("_HAVE_VODEO_" is 1).
class ButtonReplay final : public engine::Component {
public:
    void Awake() override;
    void OnClicked();
    const engine::MethodTable* Methods() const override;
};

// Deactivates its object on a phone or tablet.
class DesactivateIfWeb final : public engine::Component {
public:
    void OnEnable() override;
};

// The texts of the exit dialog; the back key leaves through GameManager1.
class AndroidBackButtonHandler final : public engine::Component {
public:
    std::string title = "Exit Game";
    std::string question = "Are you sure you want to exit?";
    std::string yes = "Yes";
    std::string no = "No";
};

}  // namespace games::pointer
