#pragma once
// One scripted wave: its slots are spawned one per tick, 0 for an empty slot and
// k > 0 for the spawner's enemy template k (counted from 1); it plays 1 + repeats times.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace games::pixelbounce {

class PB_SpawnerWave final : public engine::Component {
public:
    std::string name;
    int level = 0;
    int repeats = 0;
    std::vector<int> enemies;
};

}  // namespace games::pixelbounce
