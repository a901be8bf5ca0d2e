#pragma once
// A game's UI colours, from its start panel to its game-over panel: the kit draws
// every widget in them.
#include "engine/core/Math.h"

namespace engine {

struct Palette {
    Color background = Rgb255(34, 40, 49);
    Color panel = Rgb255(57, 62, 70);
    Color primary = Rgb255(0, 173, 181);
    Color onPrimary = Colors::White;
    Color secondary = Rgb255(238, 238, 238);
    Color onSecondary = Rgb255(34, 40, 49);
    Color accent = Rgb255(255, 200, 87);
    Color text = Colors::White;
    Color shadow{0, 0, 0, 0.35f};
    // Corner radius of buttons and panels, canvas units.
    float cornerRadius = 36;
};

}  // namespace engine
