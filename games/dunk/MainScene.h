#pragma once
// The play scene "MainDunk".
namespace games::dunk {

void BuildMain();

}  // namespace games::dunk
