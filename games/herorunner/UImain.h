#pragma once
// The in-run screen: the left and right buttons, the step and coin counters, the
// countdowns, the skill button, the revival offer (panel 0) and the lost-game panel
// (panel 1), with their buttons found by name when it starts.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/standalone/LiveComponent.h"

namespace games::herorunner {

class UImain final : public framework::standalone::LiveComponent<UImain> {
public:
    engine::Ref<engine::Text> CountMeter, Coin, CountDonwText, AgainCountDonwText;
    std::vector<engine::Ref<engine::SceneObject>> UIGo;  // set in the scene: the panels

    void Awake() override { instance = this; }
    void Start() override;

    void ShowPanel(int index, bool shown);
    bool PanelShown(int index) const;
    // Leaves for the launcher.
    void menu();

    const engine::MethodTable* Methods() const override;

private:
    // Binds a click of the named button (a kit button) to a handler of the same name.
    void OnClick(const char* button, std::function<void()> handler);
};

}  // namespace games::herorunner
