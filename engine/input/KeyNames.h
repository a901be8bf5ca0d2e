#pragma once
// Key names as input scripts and logs write them: "Space", "Return", "Escape",
// "Left", "A", "Alpha1", "LeftControl", ...
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The name of a key ("Space", "A", "Alpha1"); "None" for Key::None and out-of-range values.
std::string_view KeyName(Key key);
// The key with this name, any letter case; also "Enter" for Return, "Esc" for Escape,
// "Ctrl" for LeftControl, "Shift" for LeftShift and a bare digit "1" for Alpha1.
// Key::None when the name is unknown.
Key KeyFromName(std::string_view name);

}  // namespace engine
