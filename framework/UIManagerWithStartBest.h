#pragma once
// A framework game's UI manager that also shows "BEST n" under the title, updated with
// the game-over panel's best. BuildTitle builds it as "StartBest" for a UI manager that
// has this member.
#include <string>

#include "engine/ui/Text.h"
#include "framework/UIManager.h"

namespace framework {

template <class Game>
class UIManagerWithStartBest : public UIManager<Game> {
public:
    // Set in the scene: "BEST n" on the start panel, shown with the panel it sits on.
    engine::Ref<engine::Text> startBest;

protected:
    void ShowBest(const std::string& text) override {
        UIManager<Game>::ShowBest(text);
        if (startBest) startBest->SetText(text);
    }
};

}  // namespace framework
