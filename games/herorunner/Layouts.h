#pragma once
// The text layouts of the road's content blocks (scene content): forty rows of ten
// comma-separated codes each (see ParseLayout).
#include <string>
#include <vector>

namespace games::herorunner {

// The first stretch of road: coins and a few trees, nothing that kills.
std::string StartLayout();
// The blocks the road is built from after it (one with Windows line ends).
std::vector<std::string> BlockLayouts();

}  // namespace games::herorunner
