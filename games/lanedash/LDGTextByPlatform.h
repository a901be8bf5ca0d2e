#pragma once
// The start hint in the words of the device it runs on: a click on the desktop, a tap
// on a phone (and in headless runs, which stand in for one).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace games::lanedash {

class LDGTextByPlatform final : public engine::Component {
public:
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";  // for a console build; none exists yet

    void Start() override;
};

}  // namespace games::lanedash
