#pragma once
// The recycling trigger behind the runner: every passed piece that enters it goes back
// to its pool, and each path piece among them (tile, corner, stair, trap) brings one new
// path step. Anything else (the runner, the fireball, bullets, effects) is left alone.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace games::temple {

class ObjectReseterrun final : public engine::Component {
public:
    // Pieces that only go back to their pools.
    std::vector<std::string> listNotCreatePath;
    // Pieces that also make a new path step.
    std::vector<std::string> listCreatePath;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetObject(engine::SceneObject& object, bool createPath);
};

}  // namespace games::temple
