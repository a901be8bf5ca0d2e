#pragma once
// Button actions that leave the scene: open an outside link, load a scene by name, or
// start this one again.
#include <string>

#include "engine/core/Component.h"

namespace games::lanedash {

class LDGLoadLevel final : public engine::Component {
public:
    // Hands the link to the app's opener (only web, mail and store links are opened).
    void LoadURL(std::string url);
    void LoadLevel(std::string levelName);
    void RestartLevel();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::lanedash
