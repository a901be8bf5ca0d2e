#pragma once
// The title screen of "HomeDunk": play, the shop, the info panel, and the way back to
// the launcher (its MENU button and the back key).
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace games::dunk {

class HOME final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> info;
    // The best score and the coins, shown at start.
    engine::Ref<engine::Text> best, coins;

    void Start() override;
    void Update() override;

    void play();
    void shop();
    void infos();
    void home();
    void menu();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::dunk
